// `oito lote` stopped as users and schedulers stop it: by SIGINT, SIGTERM,
// SIGHUP and SIGKILL at random moments, twice in a row, shards appending to
// one file at once, under a CPU set, a process limit and a memory limit. What
// it leaves is checked against the uninterrupted batch, line by line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "lote_longo.h"
#include "oito_processo.h"

namespace {

constexpr std::size_t TRABALHOS = TABULEIROS_DO_LOTE;
const std::string TABULEIROS = "aleatorios:" + std::to_string(TRABALHOS);
const std::vector<std::string> LOTE = {"lote",     "--metodo",  "busca", "--tabuleiros",
                                       TABULEIROS, "--semente", "3",     "-j2"};
// What a stop says after the lines it wrote.
const std::string DE_TODOS = " de " + std::to_string(TRABALHOS) + " trabalhos escritos ";

// The batch run to its end, once.
const std::vector<std::string>& inteiro() {
    static const std::vector<std::string> ls = [] {
        std::string comando = R"("$PROG")";
        for (const std::string& a : LOTE) comando += " " + a;
        const Execucao r = executar_shell(OITO_PATH, "", comando + R"( > "$OUT" 2> "$ERR")");
        EXPECT_EQ(r.status, 0) << r.erros;
        return sem_tempos(r.saida);
    }();
    return ls;
}

// `oito ARGUMENTOS` started as a child: its standard output to `saida`
// and its standard error to `erros`, each emptied first, and the signals
// `ignorados` ignored, as nohup leaves them.
pid_t comecar(std::vector<std::string> argumentos, const std::string& saida,
              const std::string& erros, const std::vector<int>& ignorados = {}) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(erros.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(err, 2);
        for (const int s : ignorados) signal(s, SIG_IGN);
        std::vector<char*> argv{const_cast<char*>(OITO_PATH)};
        for (std::string& a : argumentos) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(OITO_PATH, argv.data());
        _exit(127);
    }
    return pid;
}

struct Parado {
    int status = 0;  // as waitpid gives it
    std::string saida;
    std::string erros;
};

// Starts the batch with its lines to `saida` (a file, or standard output
// sent there) and the signals `ignorados` ignored, as nohup leaves them;
// sends `sinais` at `ms` milliseconds (or, when negative, once a line is out
// beyond the `ja` it held), the next ones `entre` ms apart, and waits for
// its end.
Parado parar(const std::string& saida, bool com_saida, const std::vector<int>& sinais, int ms,
             int entre = 0, const std::vector<std::string>& lote = LOTE, bool apagar = true,
             const std::vector<int>& ignorados = {}, std::size_t ja = 0) {
    const std::string erros = saida + ".err";
    std::vector<std::string> args = lote;
    if (com_saida) args.insert(args.end(), {"--saida", saida});
    const pid_t pid = comecar(args, com_saida ? "/dev/null" : saida, erros, ignorados);
    if (ms >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    } else {
        // Once a first line is out the threads are inside their next jobs,
        // however slowly the machine started the program.
        const auto ate = std::chrono::steady_clock::now() + std::chrono::milliseconds(PRAZO_MS);
        while (linhas_de(ler_arquivo(saida)).size() <= ja && std::chrono::steady_clock::now() < ate)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    for (std::size_t i = 0; i < sinais.size(); ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(entre));
        kill(pid, sinais[i]);
    }
    Parado p;
    p.status = esperar_fim(pid);
    p.saida = ler_arquivo(saida);
    p.erros = ler_arquivo(erros);
    if (apagar) std::remove(saida.c_str());
    std::remove(erros.c_str());
    return p;
}

// Whole lines, each the uninterrupted batch's line of the same rank: the
// batch's first lines. Returns how many.
std::size_t verificar_inicio(const std::string& saida) {
    EXPECT_TRUE(saida.empty() || saida.back() == '\n') << "a cut last line";
    const std::vector<std::string> ls = linhas_de(saida);
    EXPECT_LE(ls.size(), inteiro().size());
    for (std::size_t i = 0; i < ls.size() && i < inteiro().size(); ++i)
        EXPECT_EQ(sem_tempo(ls[i]), inteiro()[i]) << "line " << i + 1;
    return ls.size();
}

std::string nome_do_sinal(int s) {
    return s == SIGINT ? "SIGINT" : s == SIGTERM ? "SIGTERM" : "SIGHUP";
}

TEST(OitoParada, EachSignalAtRandomMomentsLeavesTheFirstLinesWholeAndSaysHowFar) {
    ASSERT_EQ(inteiro().size(), TRABALHOS);
    std::mt19937 aleatorio(20261215);
    std::uniform_int_distribution<int> momento(0, 500);
    int parados = 0;
    int cedo_demais = 0;
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        for (int vez = 0; vez < 6; ++vez) {
            const bool com_saida = vez % 2 == 0;
            const int ms = momento(aleatorio);
            SCOPED_TRACE(nome_do_sinal(sinal) + " at " + std::to_string(ms) + " ms" +
                         (com_saida ? ", --saida" : ", standard output"));
            const std::string arquivo = "/tmp/oito-parada-" + std::to_string(getpid()) + ".jsonl";
            const Parado p = parar(arquivo, com_saida, {sinal}, ms);
            const std::size_t escritas = verificar_inicio(p.saida);
            if (WIFEXITED(p.status)) {
                // The signal came after the last job began: a whole batch.
                EXPECT_EQ(WEXITSTATUS(p.status), 0) << p.erros;
                EXPECT_EQ(escritas, TRABALHOS);
                continue;
            }
            ASSERT_TRUE(WIFSIGNALED(p.status)) << p.status;
            EXPECT_EQ(WTERMSIG(p.status), sinal);
            if (p.erros.empty() && escritas == 0) {
                // The signal came before the program was ready for it (a slow
                // start, as under the sanitizers): its default action, nothing written.
                ++cedo_demais;
                continue;
            }
            ++parados;
            EXPECT_EQ(p.erros, "Interrompido por " + nome_do_sinal(sinal) + ": " +
                                   std::to_string(escritas) + DE_TODOS +
                                   (com_saida ? "em " + arquivo +
                                                    "; para completa-lo, o mesmo comando com "
                                                    "--continuar\n"
                                              : std::string("na saida; para poder continuar um "
                                                            "lote, de --saida ARQUIVO e, depois "
                                                            "de uma parada, o mesmo comando com "
                                                            "--continuar\n")));
        }
    }
    EXPECT_GT(parados, 9) << "too few runs were stopped midway to tell";
    EXPECT_LE(cedo_demais, 3) << "a signal the program let go by unhandled";
}

// A stop signal the batch was started ignoring (`nohup`, a background job
// of a script) does nothing: the batch ends whole, status 0. One not
// ignored still stops it.
TEST(OitoParada, ASignalIgnoredAtTheStartStaysIgnored) {
    struct Caso {
        std::vector<int> ignorados;
        int sinal;
    };
    for (const Caso& caso : {Caso{{SIGINT}, SIGINT}, Caso{{SIGTERM}, SIGTERM},
                             Caso{{SIGHUP}, SIGHUP}, Caso{{SIGINT, SIGHUP}, SIGHUP},
                             Caso{{SIGHUP}, SIGINT}, Caso{{SIGINT, SIGHUP}, SIGTERM}}) {
        const bool ignorado = std::find(caso.ignorados.begin(), caso.ignorados.end(), caso.sinal) !=
                              caso.ignorados.end();
        SCOPED_TRACE(nome_do_sinal(caso.sinal) + (ignorado ? " ignored" : " not ignored"));
        const std::string arquivo = "/tmp/oito-ignorado-" + std::to_string(getpid()) + ".jsonl";
        const Parado p = parar(arquivo, true, {caso.sinal}, -1, 0, LOTE, true, caso.ignorados);
        const std::size_t escritas = verificar_inicio(p.saida);
        if (ignorado) {
            ASSERT_TRUE(WIFEXITED(p.status)) << p.status;
            EXPECT_EQ(WEXITSTATUS(p.status), 0) << p.erros;
            EXPECT_EQ(escritas, TRABALHOS);
            EXPECT_EQ(p.erros, "");
        } else {
            ASSERT_TRUE(WIFSIGNALED(p.status)) << p.status << p.erros;
            EXPECT_EQ(WTERMSIG(p.status), caso.sinal);
            EXPECT_LT(escritas, TRABALHOS);
            EXPECT_TRUE(p.erros.starts_with("Interrompido por " + nome_do_sinal(caso.sinal)))
                << p.erros;
        }
    }
}

TEST(OitoParada, SigkillLeavesOnlyWholeLines) {
    std::mt19937 aleatorio(7);
    std::uniform_int_distribution<int> momento(0, 500);
    for (int vez = 0; vez < 8; ++vez) {
        const int ms = momento(aleatorio);
        SCOPED_TRACE(std::to_string(ms) + " ms");
        const std::string arquivo = "/tmp/oito-kill-" + std::to_string(getpid()) + ".jsonl";
        const Parado p = parar(arquivo, vez % 2 == 0, {SIGKILL}, ms);
        verificar_inicio(p.saida);
    }
}

// Stopped again and again, each time by one of the four signals at a random
// moment, and resumed with --continuar until it ends: exactly the
// uninterrupted batch's lines, in their order.
TEST(OitoParada, StopsAndResumesGiveExactlyTheUninterruptedLines) {
    std::mt19937 aleatorio(19);
    std::uniform_int_distribution<int> momento(0, 400);
    const int sinais[] = {SIGINT, SIGTERM, SIGHUP, SIGKILL};
    for (int vez = 0; vez < 3; ++vez) {
        const std::string arquivo = "/tmp/oito-continuar-" + std::to_string(getpid()) + ".jsonl";
        std::remove(arquivo.c_str());
        std::vector<std::string> lote = LOTE;
        int paradas = 0;
        for (int rodada = 0; rodada < 12; ++rodada) {
            const int sinal = sinais[(vez + rodada) % 4];
            const int ms = momento(aleatorio);
            SCOPED_TRACE("round " + std::to_string(rodada) + ", signal " + std::to_string(sinal) +
                         " at " + std::to_string(ms) + " ms");
            const Parado p = parar(arquivo, true, {sinal}, ms, 0, lote, false);
            lote = LOTE;
            lote.push_back("--continuar");
            verificar_inicio(p.saida);
            if (WIFEXITED(p.status)) {
                EXPECT_EQ(WEXITSTATUS(p.status), 0) << p.erros;
                break;
            }
            ++paradas;
            EXPECT_EQ(WTERMSIG(p.status), sinal) << p.erros;
        }
        std::string comando = R"("$PROG")";
        for (const std::string& a : lote) comando += " " + a;
        const Execucao r = executar_shell(OITO_PATH, "",
                                          comando + " --saida " + arquivo + R"( 2> "$ERR"; cat )" +
                                              arquivo + R"( > "$OUT"; rm -f )" + arquivo);
        EXPECT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(sem_tempos(r.saida), inteiro());
        EXPECT_GT(paradas, 0);
    }
}

// What --continuar refuses, status 2, naming the file and the line: a cut
// last line, a line of another batch or shard, a job twice; and no file.
TEST(OitoParada, ResumeRefusesLinesThatAreNotItsOwn) {
    const std::string a = inteiro()[0] + "\n", b = inteiro()[1] + "\n";
    const std::string outra =
        std::regex_replace(a, std::regex("\"lote_semente\":3"), "\"lote_semente\":4");
    const std::pair<std::string, std::string> casos[] = {
        {a + b.substr(0, 30), "F:2: linha cortada (sem o fim de linha)"},
        {outra, "F:1: linha de outro lote (busca, semente 4, "},
        {a + a, "F:2: o trabalho 0 repetido"},
        {b, "F:1: o trabalho 1 e de outra parte que 0/2"},
    };
    for (const auto& [conteudo, erro] : casos) {
        SCOPED_TRACE(conteudo);
        const std::string arquivo = "/tmp/oito-alheio-" + std::to_string(getpid()) + ".jsonl";
        std::ofstream(arquivo) << conteudo;
        std::string comando = R"("$PROG")";
        for (const std::string& x : LOTE) comando += " " + x;
        const Execucao r = executar_shell(
            OITO_PATH, "",
            comando + " --parte 0/2 --continuar --saida " + arquivo + R"( > "$OUT" 2> "$ERR")");
        EXPECT_EQ(r.status, 2);
        const std::string esperado = "Erro: " + std::regex_replace(erro, std::regex("^F"), arquivo);
        EXPECT_EQ(r.erros.substr(0, esperado.size()), esperado) << r.erros;
        EXPECT_EQ(ler_arquivo(arquivo), conteudo) << "the file must stay as it was";
        std::remove(arquivo.c_str());
    }
    std::string comando = R"("$PROG")";
    for (const std::string& x : LOTE) comando += " " + x;
    EXPECT_EQ(executar_shell(OITO_PATH, "", comando + R"( --continuar > "$OUT" 2> "$ERR")").status,
              2);
}

TEST(OitoParada, ASecondSignalEndsAtOnceWithoutACutLine) {
    // Genetic runs of seconds, so that the second signal, 30 ms after the
    // first, comes while the first waits for the jobs under way however long
    // a busy machine keeps this test from sending it.
    const std::string geracoes = std::to_string(GERACOES_LONGAS);
    const std::vector<std::string> lote = {
        "lote",          "--metodo",   "genetico", "--tabuleiros",
        "aleatorios:40", "--geracoes", geracoes,   "-j2"};
    for (const auto& [primeiro, segundo] : {std::pair{SIGINT, SIGINT}, {SIGHUP, SIGTERM}}) {
        SCOPED_TRACE(nome_do_sinal(primeiro) + " then " + nome_do_sinal(segundo));
        const std::string arquivo = "/tmp/oito-dois-" + std::to_string(getpid()) + ".jsonl";
        const Parado p = parar(arquivo, true, {primeiro, segundo}, -1, 30, lote);
        ASSERT_TRUE(WIFSIGNALED(p.status)) << p.status << p.erros;
        EXPECT_EQ(WTERMSIG(p.status), segundo);
        EXPECT_EQ(p.erros, "");
        EXPECT_TRUE(p.saida.empty() || p.saida.back() == '\n') << "a cut last line";
        for (const std::string& l : linhas_de(p.saida))
            EXPECT_TRUE(l.starts_with("{\"tabuleiro\":") && l.ends_with("}")) << l;
    }
}

TEST(OitoParada, ShardsAppendingToOneFileAtOnceGiveWholeLines) {
    std::string comando;
    for (int k = 0; k < 4; ++k) {
        comando += R"("$PROG")";
        for (const std::string& a : LOTE) comando += " " + a;
        comando += " --parte " + std::to_string(k) + R"(/4 >> "$OUT" & )";
    }
    const Execucao r = executar_shell(OITO_PATH, "", comando + "wait");
    std::vector<std::string> ls = sem_tempos(r.saida);
    std::sort(ls.begin(), ls.end());
    std::vector<std::string> esperado = inteiro();
    std::sort(esperado.begin(), esperado.end());
    EXPECT_EQ(ls, esperado);
}

// Stopped, resumed and stopped again: the second message counts the lines
// the file held before the resumed run as written, with its own.
TEST(OitoParada, AResumedBatchCountsTheLinesItHeld) {
    const std::string arquivo = "/tmp/oito-recontar-" + std::to_string(getpid()) + ".jsonl";
    std::remove(arquivo.c_str());
    const Parado primeira = parar(arquivo, true, {SIGINT}, -1, 0, LOTE, false);
    ASSERT_TRUE(WIFSIGNALED(primeira.status)) << primeira.status;
    const std::size_t antes = verificar_inicio(primeira.saida);
    ASSERT_GT(antes, 0u);
    std::vector<std::string> lote = LOTE;
    lote.push_back("--continuar");
    const Parado segunda = parar(arquivo, true, {SIGTERM}, -1, 0, lote, true, {}, antes);
    ASSERT_TRUE(WIFSIGNALED(segunda.status)) << segunda.status << segunda.erros;
    const std::size_t depois = verificar_inicio(segunda.saida);
    EXPECT_GT(depois, antes);
    EXPECT_EQ(segunda.erros, "Interrompido por SIGTERM: " + std::to_string(depois) + DE_TODOS +
                                 "em " + arquivo +
                                 "; para completa-lo, o mesmo comando com --continuar\n");
}

// True once `pid` handles `sinal` itself (its SigCgt mask in /proc): from
// then on a stop must say how far the batch got.
bool tratado(pid_t pid, int sinal) {
    const auto ate = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < ate) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string l; std::getline(status, l);)
            if (l.starts_with("SigCgt:") &&
                (std::stoull(l.substr(7), nullptr, 16) >> (sinal - 1) & 1) != 0)
                return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// A signal as soon as the program handles it, while --continuar reads
// back the lines the file holds (half the batch) or right after: the
// message, with the lines held counted, and only whole lines. Each signal
// ends the program as it would have.
TEST(OitoParada, AStopWhileTheFileIsReadBackSaysHowFar) {
    ASSERT_EQ(inteiro().size(), TRABALHOS);
    std::string comando = R"("$PROG")";
    for (const std::string& a : LOTE) comando += " " + a;
    const std::size_t METADE = TRABALHOS / 2;
    const Execucao metade = executar_shell(
        OITO_PATH, "",
        comando + " --parte 0/1 | head -n " + std::to_string(METADE) + R"( > "$OUT")");
    ASSERT_EQ(linhas_de(metade.saida).size(), METADE);
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(nome_do_sinal(sinal));
        const std::string arquivo = "/tmp/oito-lendo-" + std::to_string(getpid()) + ".jsonl";
        std::ofstream(arquivo) << metade.saida;
        std::vector<std::string> args = LOTE;
        args.insert(args.end(), {"--continuar", "--saida", arquivo});
        const pid_t pid = comecar(args, "/dev/null", arquivo + ".err");
        ASSERT_TRUE(tratado(pid, sinal));
        kill(pid, sinal);
        const int status = esperar_fim(pid, 30000);
        const std::string saida = ler_arquivo(arquivo);
        const std::string erros = ler_arquivo(arquivo + ".err");
        std::remove(arquivo.c_str());
        std::remove((arquivo + ".err").c_str());
        const std::size_t escritas = verificar_inicio(saida);
        EXPECT_GE(escritas, METADE);
        if (WIFEXITED(status)) {
            // Every job begun before the signal came: the whole batch.
            EXPECT_EQ(WEXITSTATUS(status), 0) << erros;
            EXPECT_EQ(escritas, TRABALHOS);
            continue;
        }
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sinal);
        EXPECT_EQ(erros, "Interrompido por " + nome_do_sinal(sinal) + ": " +
                             std::to_string(escritas) + DE_TODOS + "em " + arquivo +
                             "; para completa-lo, o mesmo comando com --continuar\n");
    }
}

// A stop before the boards are all read (a file slow to give them, here a
// FIFO the test writes once the signal is sent): the batch still says how
// far it got, and ends as the signal would.
TEST(OitoParada, AStopBeforeTheBoardsAreReadSaysHowFar) {
    const std::string fifo = "/tmp/oito-fifo-" + std::to_string(getpid());
    const std::string arquivo = fifo + ".jsonl";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    const pid_t pid =
        comecar({"lote", "--metodo", "otimo", "--tabuleiros", fifo, "--saida", arquivo},
                "/dev/null", arquivo + ".err");
    const bool a_tempo = tratado(pid, SIGTERM);
    kill(pid, SIGTERM);
    std::ofstream(fifo) << "1\n2\n";
    const int status = esperar_fim(pid, 30000);
    const std::string erros = ler_arquivo(arquivo + ".err");
    std::remove(fifo.c_str());
    std::remove(arquivo.c_str());
    std::remove((arquivo + ".err").c_str());
    EXPECT_TRUE(a_tempo) << "no handler while the boards were read";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_EQ(erros, "Interrompido por SIGTERM: 0 de 2 trabalhos escritos em " + arquivo +
                         "; para completa-lo, o mesmo comando com --continuar\n");
}

// Two signals at any distance: standard error holds the whole message or
// nothing, never part of it, and the lines are whole.
TEST(OitoParada, TwoSignalsNeverCutTheMessage) {
    std::mt19937 aleatorio(26);
    std::uniform_int_distribution<int> distancia(0, 40);
    for (int vez = 0; vez < 12; ++vez) {
        const int entre = distancia(aleatorio);
        SCOPED_TRACE(std::to_string(entre) + " ms apart");
        const std::string arquivo = "/tmp/oito-duas-" + std::to_string(getpid()) + ".jsonl";
        const Parado p = parar(arquivo, true, {SIGINT, SIGTERM}, -1, entre);
        verificar_inicio(p.saida);
        ASSERT_TRUE(WIFSIGNALED(p.status)) << p.status;
        const std::string inicio = "Interrompido por SIGINT: ";
        if (!p.erros.empty()) {
            EXPECT_TRUE(p.erros.starts_with(inicio)) << p.erros;
            EXPECT_TRUE(p.erros.ends_with("; para completa-lo, o mesmo comando com --continuar\n"))
                << p.erros;
            EXPECT_EQ(std::count(p.erros.begin(), p.erros.end(), '\n'), 1) << p.erros;
        }
    }
}

// The most threads `oito lote ARGUMENTOS` ran at once, seen from outside.
int threads_de(const std::string& antes, const std::string& argumentos) {
    const Execucao r = executar_shell(
        OITO_PATH, "", antes + R"( "$PROG" lote )" + argumentos + R"( > /dev/null & p=$!; m=0
        while kill -0 $p 2> /dev/null; do
          t=$(awk '/^Threads:/ { print $2 }' /proc/$p/status 2> /dev/null)
          [ "${t:-0}" -gt $m ] && m=$t
          sleep 0.005
        done
        echo $m > "$OUT")");
    return std::atoi(r.saida.c_str());
}

TEST(OitoParada, ThreadsWithinTheCpuSetAndTheJobs) {
    if (std::system("taskset -c 0 true") != 0) GTEST_SKIP() << "no taskset";
    const std::string batch =
        "--metodo busca --tabuleiros aleatorios:" + std::to_string(TABULEIROS_NUM_NUCLEO);
    EXPECT_EQ(threads_de("taskset -c 0", batch), 1);
    EXPECT_EQ(threads_de("taskset -c 0", batch + " -j2"), 2);  // asked for
    // Never more than twice the CPUs: each thread keeps a search's memory.
    EXPECT_EQ(threads_de("taskset -c 0", batch + " -j3"), 2);
    const Execucao r = executar_shell(
        OITO_PATH, "",
        R"(taskset -c 0 "$PROG" lote --metodo busca --tabuleiros menu -j 3 > "$OUT" 2> "$ERR")");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.erros,
        "Aviso: -j 3 e mais que o dobro dos nucleos que o processo pode usar (1): 2 threads\n");
    EXPECT_LE(threads_de("", "--metodo busca --tabuleiros menu -j 64"), 8);
}

// The CPUs this process may run on, as `nproc` counts them.
int nucleos() {
    cpu_set_t cpus;
    return sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
}

TEST(OitoParada, AThreadTheSystemRefusesIsOneFewer) {
    if (geteuid() != 0 || std::system("command -v runuser > /dev/null") != 0)
        GTEST_SKIP() << "needs root and runuser, to limit the processes of user nobody";
    // A copy that nobody may run: the build folder may sit in a private one.
    const Execucao r =
        executar_shell(OITO_PATH, "", R"(d=$(mktemp -d) && chmod 755 "$d" && cp "$PROG" "$d/oito" &&
        j=$((2 * $(nproc)))
        runuser -u nobody -- bash -c 'ulimit -u 2; exec "$0" lote --metodo otimo -j $1 --tabuleiros aleatorios:200' "$d/oito" $j > "$OUT" 2> "$ERR"
        s=$?; rm -rf "$d"; exit $s)");
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(linhas_de(r.saida).size(), 200u);
    EXPECT_TRUE(std::regex_match(r.erros,
                                 std::regex("Aviso: so [0-9]+ de " + std::to_string(2 * nucleos()) +
                                            " threads puderam comecar\n")))
        << r.erros;
}

TEST(OitoParada, UnderAMemoryLimitFewerThreadsOrOneLineAndStatus1) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    for (const char* metodo : {"otimo", "busca"}) {
        SCOPED_TRACE(metodo);
        const Execucao r = executar_shell(
            OITO_PATH, "",
            std::string(R"(bash -c 'ulimit -v 300000; exec "$0" lote --metodo )") + metodo +
                R"( -j 1000 --tabuleiros aleatorios:200' "$PROG" > "$OUT" 2> "$ERR"; echo $? > "$ST")");
        EXPECT_TRUE(r.saida.empty() || r.saida.back() == '\n');
        if (r.status == 0) {
            EXPECT_EQ(linhas_de(r.saida).size(), 200u);
        } else {
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.erros, "Erro: memoria insuficiente\n");
        }
    }
}

}  // namespace
