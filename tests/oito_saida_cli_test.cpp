// The file of `oito lote --saida` as a shared machine meets it: two runs
// writing it at once, a disk that fills up, a line cut by a power cut, and
// input that never ends. Every run is a real process; the first of two is
// held still by SIGSTOP while the second runs, so that nothing hangs on how
// fast either is.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "lote_longo.h"
#include "oito_processo.h"

namespace {

// A batch long enough (seconds) to be held while it writes.
constexpr std::size_t TRABALHOS = TABULEIROS_DO_LOTE;
const std::string LOTE =
    "lote --metodo busca --tabuleiros aleatorios:" + std::to_string(TRABALHOS) + " --semente 3 -j2";
// 800 lines of about that size in a fraction of a second, for the tests that
// only read back what a run left.
constexpr std::size_t TRABALHOS_LIGEIROS = 800;
const std::string LOTE_LIGEIRO =
    "lote --metodo otimo --tabuleiros aleatorios:" + std::to_string(TRABALHOS_LIGEIROS) +
    " --semente 3 -j2";

// The batch run to its end, once, to standard output: its lines as written.
const std::string& inteiro(const std::string& lote = LOTE) {
    static std::map<std::string, std::string> feitos;
    auto [onde, novo] = feitos.try_emplace(lote);
    if (novo) {
        const Execucao r = executar_shell(OITO_PATH, "", R"("$PROG" )" + lote + R"( > "$OUT")");
        EXPECT_EQ(r.status, 0);
        onde->second = r.saida;
    }
    return onde->second;
}

std::vector<std::string> ordenadas(std::vector<std::string> ls) {
    std::sort(ls.begin(), ls.end());
    return ls;
}

// A name of its own in /tmp for a test's file, removed with what ends in
// .err beside it.
struct Nome {
    std::string nome;
    explicit Nome(const std::string& parte)
        : nome("/tmp/oito-saida-" + parte + "-" + std::to_string(getpid()) + ".jsonl") {
        std::remove(nome.c_str());
    }
    ~Nome() {
        std::remove(nome.c_str());
        std::remove((nome + ".err").c_str());
    }
};

// `oito ARGUMENTOS`, started in the background, standard output to
// /dev/null and standard error to `erros`.
pid_t comecar(const std::string& argumentos, const std::string& erros) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulo = open("/dev/null", O_RDWR);
        const int err = open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(nulo, 0);
        dup2(nulo, 1);
        dup2(err, 2);
        execl("/bin/sh", "sh", "-c", ("exec \"$0\" " + argumentos).c_str(), OITO_PATH, nullptr);
        _exit(127);
    }
    return pid;
}

// Holds the child still and returns once it is: kill() only sends the
// signal, and a line may still go out until the child has stopped.
void segurar(pid_t pid) {
    kill(pid, SIGSTOP);
    int status = 0;
    while (waitpid(pid, &status, WUNTRACED) == pid && !WIFSTOPPED(status) && !WIFEXITED(status) &&
           !WIFSIGNALED(status)) {
    }
}

// Waits, with a generous bound, until `arquivo` holds more than `linhas` lines.
bool ate_ter_mais_que(const std::string& arquivo, std::size_t linhas) {
    const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (linhas_de(ler_arquivo(arquivo)).size() <= linhas) {
        if (std::chrono::steady_clock::now() > ate) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A first run writing the file, held still (SIGSTOP) once it wrote a line,
// then a second run of the batch on the same file: refused at once, status
// 2, naming the file and why, the file left as the first had it; the first,
// let go, completes the batch. Every order of emptying and resuming, of one
// shard and of two.
TEST(OitoSaida, ASecondWriterOfTheSameShardOrOneThatWouldEmptyTheFileIsRefused) {
    ASSERT_EQ(linhas_de(inteiro()).size(), TRABALHOS);
    const std::string PARTE = "outro processo ja escreve esta parte deste lote nele";
    const std::string ESVAZIARIA =
        "outro processo escreve nele, e este o esvaziaria (sem --continuar)";
    struct Caso {
        std::string primeiro, segundo, causa;
    };
    const Caso casos[] = {
        {"", "", PARTE},
        {"", "--continuar", PARTE},
        {"--continuar", "", PARTE},
        {"--continuar", "--continuar", PARTE},
        {"--parte 0/2", "--parte 1/2", ESVAZIARIA},
        {"--parte 0/2 --continuar", "--parte 1/2", ESVAZIARIA},
        {"--parte 1/2", "--parte 0/2", ESVAZIARIA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE("'" + c.primeiro + "' then '" + c.segundo + "'");
        const Nome arquivo("dois");
        const pid_t primeiro =
            comecar(LOTE + " --saida " + arquivo.nome + " " + c.primeiro, arquivo.nome + ".err");
        ASSERT_TRUE(ate_ter_mais_que(arquivo.nome, 0));
        segurar(primeiro);
        const std::string antes = ler_arquivo(arquivo.nome);
        ASSERT_LT(linhas_de(antes).size(), TRABALHOS) << "the first ended before it was held";

        const Execucao segundo = executar_shell(OITO_PATH, "",
                                                R"("$PROG" )" + LOTE + " --saida " + arquivo.nome +
                                                    " " + c.segundo + R"( > "$OUT" 2> "$ERR")");
        EXPECT_EQ(segundo.status, 2);
        EXPECT_EQ(segundo.erros, "Erro: " + arquivo.nome + ": " + c.causa +
                                     " (--esperar espera que termine) (veja: oito lote --help)\n");
        EXPECT_EQ(ler_arquivo(arquivo.nome), antes);

        kill(primeiro, SIGCONT);
        const int status = esperar_fim(primeiro, 120000);
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_EQ(WEXITSTATUS(status), 0) << ler_arquivo(arquivo.nome + ".err");
        const bool metade = c.primeiro.find("--parte") != std::string::npos;
        std::vector<std::string> esperado = sem_tempos(inteiro());
        if (metade) {
            const std::size_t k = c.primeiro.find("1/2") != std::string::npos ? 1 : 0;
            std::vector<std::string> da_parte;
            for (std::size_t i = k; i < esperado.size(); i += 2) da_parte.push_back(esperado[i]);
            esperado = da_parte;
        }
        EXPECT_EQ(sem_tempos(ler_arquivo(arquivo.nome)), esperado);
    }
}

// Asked to wait (--esperar), the second run of the shard waits for the
// first, then finds every job done and adds nothing: the file is the batch
// once.
TEST(OitoSaida, ASecondWriterAskedToWaitAddsOnlyWhatIsMissing) {
    ASSERT_EQ(linhas_de(inteiro()).size(), TRABALHOS);
    {
        const Nome arquivo("espera");
        const pid_t primeiro = comecar(LOTE + " --saida " + arquivo.nome, arquivo.nome + ".err");
        ASSERT_TRUE(ate_ter_mais_que(arquivo.nome, 0));
        segurar(primeiro);
        const pid_t segundo = comecar(LOTE + " --saida " + arquivo.nome + " --continuar --esperar",
                                      arquivo.nome + ".2.err");
        kill(primeiro, SIGCONT);
        const int status1 = esperar_fim(primeiro, 120000);
        const int status2 = esperar_fim(segundo, 120000);
        EXPECT_TRUE(WIFEXITED(status1) && WEXITSTATUS(status1) == 0) << status1;
        EXPECT_TRUE(WIFEXITED(status2) && WEXITSTATUS(status2) == 0)
            << status2 << ler_arquivo(arquivo.nome + ".2.err");
        EXPECT_EQ(sem_tempos(ler_arquivo(arquivo.nome)), sem_tempos(inteiro()));
        std::remove((arquivo.nome + ".2.err").c_str());
    }
}

// A disk that fills up, made by a file size limit (RLIMIT_FSIZE, with
// SIGXFSZ ignored: the write that would pass it fails with EFBIG, after
// taking what fits): status 1 and the cause, the file ends with a whole
// line of the batch, and --continuar, once there is room, completes it.
TEST(OitoSaida, AFullDiskLeavesWholeLinesAndTheResumeCompletesTheBatch) {
    ASSERT_EQ(linhas_de(inteiro(LOTE_LIGEIRO)).size(), TRABALHOS_LIGEIROS);
    for (const int kib : {1, 3, 4, 5, 9, 40}) {
        SCOPED_TRACE(std::to_string(kib) + " KiB");
        const Nome arquivo("cheio");
        const Execucao cheio = executar_shell(
            OITO_PATH, "",
            "bash -c 'trap \"\" XFSZ; ulimit -f " + std::to_string(kib) + R"(; exec "$0" )" +
                LOTE_LIGEIRO + " --saida " + arquivo.nome + R"(' "$PROG" > "$OUT" 2> "$ERR")");
        EXPECT_EQ(cheio.status, 1);
        EXPECT_EQ(cheio.erros,
                  "Erro: nao foi possivel escrever " + arquivo.nome + ": File too large\n");
        const std::string deixado = ler_arquivo(arquivo.nome);
        EXPECT_LE(deixado.size(), static_cast<std::size_t>(kib) * 1024);
        EXPECT_TRUE(deixado.empty() || deixado.back() == '\n') << "a cut last line";
        const std::vector<std::string> ls = sem_tempos(deixado);
        const std::vector<std::string> todas = sem_tempos(inteiro(LOTE_LIGEIRO));
        ASSERT_LE(ls.size(), todas.size());
        EXPECT_TRUE(std::equal(ls.begin(), ls.end(), todas.begin()));

        const Execucao resto =
            executar_shell(OITO_PATH, "",
                           R"("$PROG" )" + LOTE_LIGEIRO + " --continuar --saida " + arquivo.nome +
                               R"( 2> "$ERR")");
        EXPECT_EQ(resto.status, 0) << resto.erros;
        EXPECT_EQ(sem_tempos(ler_arquivo(arquivo.nome)), todas);
    }
}

// The same on a real file system that fills up (a 16 KiB tmpfs), where one
// can be mounted (root, a system that lets it).
TEST(OitoSaida, ASmallFileSystemThatFillsUp) {
    char modelo[] = "/tmp/oito-tmpfs-XXXXXX";
    const std::string pasta = mkdtemp(modelo);
    if (geteuid() != 0 ||
        std::system(("mount -t tmpfs -o size=16k tmpfs " + pasta + " 2> /dev/null").c_str()) != 0) {
        rmdir(pasta.c_str());
        GTEST_SKIP() << "no tmpfs to mount";
    }
    const std::string arquivo = pasta + "/lote.jsonl";
    const Execucao cheio = executar_shell(
        OITO_PATH, "",
        R"("$PROG" )" + LOTE_LIGEIRO + " --saida " + arquivo + R"( > "$OUT" 2> "$ERR")");
    const std::string deixado = ler_arquivo(arquivo);
    EXPECT_EQ(cheio.status, 1);
    EXPECT_EQ(cheio.erros,
              "Erro: nao foi possivel escrever " + arquivo + ": No space left on device\n");
    EXPECT_TRUE(deixado.empty() || deixado.back() == '\n') << "a cut last line";
    const std::string fora = "/tmp/oito-fora-" + std::to_string(getpid()) + ".jsonl";
    std::ofstream(fora) << deixado;
    std::system(("umount " + pasta).c_str());
    rmdir(pasta.c_str());
    const Execucao resto = executar_shell(
        OITO_PATH, "",
        R"("$PROG" )" + LOTE_LIGEIRO + " --continuar --saida " + fora + R"( 2> "$ERR")");
    EXPECT_EQ(resto.status, 0) << resto.erros;
    EXPECT_EQ(sem_tempos(ler_arquivo(fora)), sem_tempos(inteiro(LOTE_LIGEIRO)));
    std::remove(fora.c_str());
}

// A file that ends in a cut line for another reason (a power cut): refused
// with how to drop it; --descartar-cortada drops that last line and only it,
// never a line in the middle, and the batch completes.
TEST(OitoSaida, ACutLastLineIsDroppedOnlyWhenAskedAndNeverOneInTheMiddle) {
    const std::vector<std::string> todas = linhas_de(inteiro(LOTE_LIGEIRO));
    ASSERT_EQ(todas.size(), TRABALHOS_LIGEIROS);
    const std::string duas = todas[0] + "\n" + todas[1] + "\n";
    const std::string cortada = todas[2].substr(0, 40);
    const Nome arquivo("cortada");
    const auto rodar = [&](const std::string& opcoes) {
        return executar_shell(OITO_PATH, "",
                              R"("$PROG" )" + LOTE_LIGEIRO + " --saida " + arquivo.nome + " " +
                                  opcoes + R"( > "$OUT" 2> "$ERR")");
    };
    struct Caso {
        std::string conteudo, opcoes;
        int status;
        std::string erro;  // "F" for the file
    };
    const Caso casos[] = {
        {duas + cortada, "--continuar", 2,
         "Erro: F:3: linha cortada (sem o fim de linha); --descartar-cortada a tira (so ela, a "
         "ultima) e continua o lote (veja: oito lote --help)\n"},
        {todas[0] + "\n" + cortada + "\n" + todas[1] + "\n" + cortada,
         "--continuar --descartar-cortada", 2,
         "Erro: F:2: nao e um trabalho de lote (tabuleiro, metodo, resolvido): nao e JSON "
         "valido"},
        {duas + cortada, "--descartar-cortada", 2,
         "Erro: --descartar-cortada precisa de --continuar: tira a linha cortada do fim das ja "
         "escritas (veja: oito lote --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcoes);
        std::ofstream(arquivo.nome) << c.conteudo;
        const Execucao r = rodar(c.opcoes);
        EXPECT_EQ(r.status, c.status);
        const std::string erro = std::regex_replace(c.erro, std::regex("F"), arquivo.nome,
                                                    std::regex_constants::format_first_only);
        EXPECT_EQ(r.erros.substr(0, erro.size()), erro) << r.erros;
        EXPECT_EQ(ler_arquivo(arquivo.nome), c.conteudo) << "the file must stay as it was";
    }
    for (const std::string& conteudo : {duas + cortada, cortada, duas}) {
        SCOPED_TRACE(conteudo.size());
        std::ofstream(arquivo.nome) << conteudo;
        const Execucao r = rodar("--continuar --descartar-cortada");
        EXPECT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(sem_tempos(ler_arquivo(arquivo.nome)), sem_tempos(inteiro(LOTE_LIGEIRO)));
    }
}

// Input with no end or with a line longer than any that `lote` writes (64
// KiB): refused at once with the file and the line, within a memory limit
// that reading it whole would pass; --continuar reads back only a regular
// file, and says why.
TEST(OitoSaida, EndlessOrHugeInputIsRefusedAtOnce) {
    const std::string boa = linhas_de(inteiro())[0] + "\n";
    const Nome longa("longa");
    std::ofstream(longa.nome) << boa << boa.substr(0, boa.size() - 1) << std::string(70000, ' ')
                              << "\n";
    const Nome no_limite("limite");
    // 65536 bytes and its newline: long, but not too long to be read (and refused as no JSON).
    std::ofstream(no_limite.nome) << std::string(65535, '{') << "}\n";
    const std::string pasta = "/tmp/oito-pasta-" + std::to_string(getpid());
    const std::string fifo = "/tmp/oito-fifo-" + std::to_string(getpid());
    std::filesystem::create_directory(pasta);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
#ifdef OITO_SANITIZE
    const std::string limite;  // the sanitizers reserve more address space than the limit allows
#else
    const std::string limite = "ulimit -v 400000; ";
#endif
    const std::string COMUM =
        "nao um arquivo comum: --continuar le de volta as linhas ja "
        "escritas, e so um arquivo as guarda (veja: oito lote --help)\n";
    struct Caso {
        std::string comando;  // after "$PROG"
        std::string erro;
    };
    const Caso casos[] = {
        {"resumo /dev/zero",
         "Erro: /dev/zero:1: linha com mais de 65536 bytes: nenhum arquivo de lote ou de "
         "tabuleiros as tem (veja: oito resumo --help)\n"},
        {"resumo - < /dev/zero",
         "Erro: (entrada):1: linha com mais de 65536 bytes: nenhum arquivo de lote ou de "
         "tabuleiros as tem (veja: oito resumo --help)\n"},
        {"resumo " + longa.nome,
         "Erro: " + longa.nome +
             ":2: linha com mais de 65536 bytes: nenhum arquivo de lote ou de tabuleiros as tem "
             "(veja: oito resumo --help)\n"},
        {"resumo " + no_limite.nome, "Erro: " + no_limite.nome + ":1: nao e um trabalho de lote"},
        {LOTE + " --continuar --saida " + longa.nome,
         "Erro: " + longa.nome +
             ":2: linha com mais de 65536 bytes: nenhum arquivo de lote ou de tabuleiros as tem "
             "(veja: oito lote --help)\n"},
        {"lote --tabuleiros /dev/zero",
         "Erro: --tabuleiros: /dev/zero:1: linha com mais de 65536 bytes"},
        {LOTE + " --continuar --saida /dev/full", "Erro: /dev/full: e um dispositivo, " + COMUM},
        {LOTE + " --continuar --saida /dev/zero", "Erro: /dev/zero: e um dispositivo, " + COMUM},
        {LOTE + " --continuar --saida " + pasta, "Erro: " + pasta + ": e uma pasta, " + COMUM},
        {LOTE + " --continuar --saida " + fifo, "Erro: " + fifo + ": e um FIFO, " + COMUM},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.comando);
        const Execucao r = executar_shell(
            OITO_PATH, "",
            "bash -c '" + limite + R"(exec "$0" )" + c.comando + R"(' "$PROG" > "$OUT" 2> "$ERR")");
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.erros.substr(0, c.erro.size()), c.erro) << r.erros;
        EXPECT_EQ(r.saida, "");
    }
    std::filesystem::remove(pasta);
    std::remove(fifo.c_str());
}

}  // namespace
