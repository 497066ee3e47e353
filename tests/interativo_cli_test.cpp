// Both programs as a person meets them, watched while they run: what shows
// before they wait, which descriptor the pause reads, what a pipe or a
// terminal left in an odd state does to them, and how they end when output
// or memory fails.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <thread>
#include <vector>

#include "processo.h"
#include "terminal.h"
#include "textos.h"

namespace {

struct Programa {
    const char* caminho;
    const std::string& menu;
    const char* escolha;  // a choice, and the text that shows its search ran
    const char* achado;
};

const Programa PROGRAMAS[] = {
    {SEEKER_PATH, textos::MENU_SEEKER, "4\n", "\nAchei! Com [2] movimentos!!!\n"},
    {EVOLVER_PATH, textos::MENU_EVOLVER, "1\n", "\nMOV: [1] = MOV ->2\n"},
};

const std::string FALHA_NA_SAIDA = "Erro: nao foi possivel escrever a saida: ";

bool saiu_com(int status, int codigo) {
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == codigo;
}

// The menu, and each refusal with its prompt, are there to be read before
// the next line is typed: a person answers what is on the screen.
TEST(InterativoCli, EachRefusalShowsBeforeTheNextLine) {
    for (const Programa& programa : PROGRAMAS) {
        SCOPED_TRACE(programa.caminho);
        const Filho filho = iniciar(programa.caminho);
        std::string visto;
        ASSERT_TRUE(ler_ate(filho.saida, visto, programa.menu)) << "no menu before the input";
        std::string esperado = programa.menu;
        for (const char* linha : {"x\n", "0\n", "9\r\n", "3 4\n"}) {
            SCOPED_TRACE(linha);
            escrever_tudo_em(filho.entrada, linha);
            esperado += textos::RECUSA;
            ASSERT_TRUE(ler_ate(filho.saida, visto, esperado)) << "the refusal did not show";
            EXPECT_EQ(visto, esperado);
        }
        escrever_tudo_em(filho.entrada, programa.escolha);
        visto += ler_tudo(filho.saida);
        EXPECT_NE(visto.find(programa.achado), std::string::npos);
        close(filho.entrada);
        close(filho.saida);
        close(filho.erros);
        EXPECT_TRUE(saiu_com(esperar_fim(filho.pid), 0));
    }
}

// The reader of the output goes away (SIGPIPE ignored): the next refusal
// cannot be written, and the program ends there with the cause, without
// waiting for more input that would never be answered.
TEST(InterativoCli, AClosedOutputEndsTheMenuAtTheNextWrite) {
    for (const Programa& programa : PROGRAMAS) {
        SCOPED_TRACE(programa.caminho);
        Preparo preparo;
        preparo.sigpipe_ignorado = true;
        const Filho filho = iniciar(programa.caminho, preparo);
        std::string visto;
        escrever_tudo_em(filho.entrada, "x\n");
        ASSERT_TRUE(ler_ate(filho.saida, visto, programa.menu + textos::RECUSA));
        close(filho.saida);
        escrever_tudo_em(filho.entrada, "y\n");  // the input stays open
        const int status = esperar_fim(filho.pid);
        EXPECT_TRUE(saiu_com(status, 1)) << "status " << status;
        EXPECT_EQ(ler_tudo(filho.erros), FALHA_NA_SAIDA + "Broken pipe\n");
        close(filho.entrada);
        close(filho.erros);
    }
}

// Output on a full disk and an input that never ends (`yes x | seeker >
// /dev/full`): the program says so at once and ends.
TEST(InterativoCli, EndlessInputAndAFullDiskEndAtOnce) {
    for (const Programa& programa : PROGRAMAS) {
        SCOPED_TRACE(programa.caminho);
        const Execucao r = executar_shell(
            programa.caminho, "",
            R"(yes x | { timeout 20 "$PROG" > /dev/full 2> "$ERR"; echo $? > "$ST"; })");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.erros, FALHA_NA_SAIDA + "No space left on device\n");
    }
}

// A parent that leaves the pipes non-blocking: the program waits for input
// that is slow to come and for room in a small, full output pipe, and the
// whole run comes out as usual.
TEST(InterativoCli, NonBlockingPipesAreWaitedOn) {
    constexpr int RECUSAS = 1500;  // far more output than the pipe holds
    Preparo preparo;
    preparo.nao_bloqueante = true;
    preparo.tamanho_do_cano = 4096;
    const Filho filho = iniciar(SEEKER_PATH, preparo);
    std::string saida;
    std::thread leitor([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));  // let the pipe fill
        saida = ler_tudo(filho.saida);
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // nothing to read yet
    for (int i = 0; i < RECUSAS; i += 100) {
        std::string bloco;
        for (int k = 0; k < 100; ++k) bloco += "x\n";
        escrever_tudo_em(filho.entrada, bloco);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    escrever_tudo_em(filho.entrada, "4\n");
    close(filho.entrada);
    const std::string erros = ler_tudo(filho.erros);
    const int status = esperar_fim(filho.pid);
    leitor.join();
    EXPECT_EQ(erros, "");
    EXPECT_TRUE(saiu_com(status, 0)) << "status " << status;
    std::string inicio = textos::MENU_SEEKER;
    for (int i = 0; i < RECUSAS; ++i) inicio += textos::RECUSA;
    EXPECT_EQ(saida.substr(0, inicio.size()), inicio);
    const std::string fim = "\nAchei! Com [2] movimentos!!!\n\n\nResolvido!\n\n" + textos::PAUSA;
    ASSERT_GE(saida.size(), fim.size());
    EXPECT_EQ(saida.substr(saida.size() - fim.size()), fim);
    close(filho.saida);
    close(filho.erros);
}

// A program in a terminal of its own, its descriptors as `setup` leaves them.
Job programa_no_terminal(const char* caminho, std::function<void()> setup = {}) {
    return Job{[caminho, setup] {
                   if (setup) setup();
                   execl(caminho, caminho, static_cast<char*>(nullptr));
               },
               {},
               {},
               false};
}

void redirecionar(int fd, const char* caminho, int modo) {
    const int aberto = open(caminho, modo);
    dup2(aberto, fd);
    close(aberto);
}

// In a terminal: the choice typed, the pause's prompt shown before it waits
// for one key on standard input, the line ended after the key, the terminal
// as it was and nothing left of the key for the shell.
TEST(InterativoCli, InATerminalThePauseWaitsForOneKeyThenEndsItsLine) {
    for (const Programa& programa : PROGRAMAS) {
        SCOPED_TRACE(programa.caminho);
        Sessao sessao(programa_no_terminal(programa.caminho));
        ASSERT_TRUE(sessao.aberta());
        ASSERT_TRUE(sessao.mostrou("\n----> "));
        sessao.digitar(std::string(1, programa.escolha[0]) + "\r");
        const bool evolver = programa.caminho == std::string(EVOLVER_PATH);
        const std::vector<std::string> antes_das_pausas =
            evolver ? std::vector<std::string>{"inversoes: 1", "acabou"}
                    : std::vector<std::string>{"Resolvido!"};
        for (const std::string& antes : antes_das_pausas) {
            SCOPED_TRACE(antes);
            ASSERT_TRUE(sessao.mostrou(antes));
            ASSERT_TRUE(sessao.em_uma_tecla());
            // Waiting, with the prompt shown and the line not yet ended.
            const std::string prompt = "continuar. . . ";
            ASSERT_TRUE(sessao.mostrou(prompt, PRAZO_MS, sessao.tela().rfind(antes)));
            const std::string& tela = sessao.tela();
            EXPECT_EQ(tela.substr(tela.size() - prompt.size()), prompt);
            sessao.digitar("\x1b[A");  // an arrow: three bytes
        }
        EXPECT_TRUE(saiu_com(sessao.esperar(), 0));
        EXPECT_TRUE(sessao.como_antes());
        EXPECT_TRUE(
            sessao.mostrou("continuar. . . \r\n", PRAZO_MS, sessao.tela().rfind("continuar")));
        const std::string tela = sessao.tela();
        EXPECT_EQ(tela.substr(tela.size() - 17), "continuar. . . \r\n");
        sessao.digitar("fim\n");
        EXPECT_EQ(sessao.linha_pendente(), "fim\n");
    }
}

// Which descriptor the pause waits on: standard input, whatever the output
// is. A terminal on input waits even with the output elsewhere; input from a
// file never waits, even with the output on a terminal.
TEST(InterativoCli, ThePauseWaitsOnStandardInputAlone) {
    {
        SCOPED_TRACE("input a terminal, output a file");
        Sessao sessao(
            programa_no_terminal(SEEKER_PATH, [] { redirecionar(1, "/dev/null", O_WRONLY); }));
        sessao.digitar("4\r");
        ASSERT_TRUE(sessao.em_uma_tecla()) << "the pause did not wait";
        EXPECT_EQ(sessao.esperar(false, 300), -1);
        sessao.digitar("k");
        EXPECT_TRUE(saiu_com(sessao.esperar(), 0));
        EXPECT_TRUE(sessao.como_antes());
    }
    {
        SCOPED_TRACE("input a file, output a terminal");
        char nome[] = "/tmp/oito-XXXXXX";
        const int fd = mkstemp(nome);
        ASSERT_EQ(write(fd, "4\n", 2), 2);
        close(fd);
        const std::string caminho = nome;
        Sessao sessao(programa_no_terminal(
            SEEKER_PATH, [caminho] { redirecionar(0, caminho.c_str(), O_RDONLY); }));
        EXPECT_TRUE(saiu_com(sessao.esperar(), 0)) << "the pause waited on a file";
        EXPECT_TRUE(sessao.mostrou("continuar. . . \r\n"));
        EXPECT_TRUE(sessao.como_antes());
        std::remove(nome);
    }
}

// A terminal left non-blocking by the parent (the flag belongs to the
// terminal's open file, shared by input and output): the menu waits for its
// line and the pause for its key, as on any terminal.
TEST(InterativoCli, ANonBlockingTerminalIsWaitedOn) {
    Sessao sessao(programa_no_terminal(SEEKER_PATH,
                                       [] { fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK); }));
    ASSERT_TRUE(sessao.mostrou("\n----> "));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // nothing typed yet
    sessao.digitar("4\r");
    ASSERT_TRUE(sessao.em_uma_tecla()) << sessao.tela();
    EXPECT_EQ(sessao.esperar(false, 200), -1);
    sessao.digitar("k");
    EXPECT_TRUE(saiu_com(sessao.esperar(), 0));
    EXPECT_TRUE(sessao.mostrou("Achei! Com [2] movimentos!!!"));
    EXPECT_TRUE(sessao.como_antes());
}

// Output on a full disk with a terminal for input: the program says so on
// the terminal and ends, never waiting at a menu or a pause nobody sees.
TEST(InterativoCli, AFullDiskWithATerminalForInputEndsWithoutWaiting) {
    for (const Programa& programa : PROGRAMAS) {
        SCOPED_TRACE(programa.caminho);
        Sessao sessao(
            programa_no_terminal(programa.caminho, [] { redirecionar(1, "/dev/full", O_WRONLY); }));
        EXPECT_TRUE(saiu_com(sessao.esperar(), 1)) << "it waited";
        EXPECT_TRUE(sessao.mostrou(FALHA_NA_SAIDA + "No space left on device\r\n"));
        EXPECT_TRUE(sessao.como_antes());
    }
}

// Ctrl-C at the evolver's first pause: the terminal as it was, the end by
// SIGINT, and no search.
TEST(InterativoCli, CtrlCAtTheFirstPauseRestoresTheTerminal) {
    Sessao sessao(programa_no_terminal(EVOLVER_PATH));
    ASSERT_TRUE(sessao.mostrou("\n----> "));
    sessao.digitar("1\r");
    ASSERT_TRUE(sessao.em_uma_tecla());
    sessao.digitar("\x03");
    const int status = sessao.esperar();
    EXPECT_TRUE(status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_TRUE(sessao.como_antes());
    EXPECT_EQ(sessao.tela().find("resolvendo"), std::string::npos);
}

}  // namespace
