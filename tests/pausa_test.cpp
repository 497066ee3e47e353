#include "consola/pausa.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "terminal.h"

namespace {

// A pseudo-terminal and its settings as opened; closed when it goes.
struct Terminal {
    int mestre = -1;
    int escravo = -1;
    termios antes{};
    bool aberto = openpty(&mestre, &escravo, nullptr, nullptr, nullptr) == 0 &&
                  tcgetattr(escravo, &antes) == 0;

    Terminal() = default;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    ~Terminal() {
        if (mestre >= 0) close(mestre);
        if (escravo >= 0) close(escravo);
    }
};

TEST(Pausa, WithoutATerminalPromptsAndReturnsReadingNothing) {
    int canos[2];
    ASSERT_EQ(pipe(canos), 0);
    ASSERT_EQ(write(canos[1], "xyz", 3), 3);
    std::ostringstream out;
    pausar(out, canos[0]);
    EXPECT_EQ(out.str(), std::string(PROMPT_PAUSA) + "\n");
    char sobra[4] = {};
    EXPECT_EQ(read(canos[0], sobra, sizeof sobra), 3);  // nothing was consumed
    close(canos[0]);
    close(canos[1]);
}

// Waits for `feito`; false when it never comes.
bool espera_ate(const std::atomic<bool>& feito) {
    for (int ms = 0; ms < PRAZO_MS && !feito; ms += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return feito;
}

// What the terminal has sent back (its echo), up to and with `fim`.
std::string eco_ate(int mestre, std::string_view fim) {
    std::string texto;
    pollfd p{mestre, POLLIN, 0};
    char c = 0;
    while (!texto.ends_with(fim) && poll(&p, 1, PRAZO_MS) > 0 && read(mestre, &c, 1) == 1)
        texto += c;
    return texto;
}

// True once the terminal is in one-key mode, that is once the pause waits.
bool em_modo_de_uma_tecla(int escravo) {
    for (int ms = 0; ms < PRAZO_MS; ms += 5) {
        termios t{};
        if (tcgetattr(escravo, &t) == 0 && (t.c_lflag & ICANON) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

TEST(Pausa, OnATerminalWaitsForOneKeyTypedAfterThePromptThenRestoresTheSettings) {
    const Terminal terminal;
    if (!terminal.aberto) GTEST_SKIP() << "no pseudo-terminal here";
    const int mestre = terminal.mestre;
    const int escravo = terminal.escravo;
    const termios& antes = terminal.antes;

    // Typed before the prompt: it must not end the pause.
    ASSERT_EQ(write(mestre, "a", 1), 1);
    EXPECT_EQ(eco_ate(mestre, "a"), "a");

    std::ostringstream out;
    std::atomic<bool> terminou = false;
    std::thread espera([&] {
        pausar(out, escravo);
        terminou = true;
    });
    ASSERT_TRUE(em_modo_de_uma_tecla(escravo));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(terminou) << "the pause did not wait for a key";

    ASSERT_EQ(write(mestre, "k", 1), 1);  // one key, no Enter
    const bool uma_tecla_basta = espera_ate(terminou);
    if (!uma_tecla_basta) {
        EXPECT_EQ(write(mestre, "\n", 1), 1);  // let it end anyway
    }
    espera.join();
    EXPECT_TRUE(uma_tecla_basta) << "one key without Enter did not end the pause";

    EXPECT_EQ(out.str(), std::string(PROMPT_PAUSA) + "\n");
    // The key was taken from this terminal: its next line holds only what
    // is typed now, and its echo is that line's alone.
    ASSERT_EQ(write(mestre, "\n", 1), 1);
    EXPECT_EQ(eco_ate(mestre, "\n"), "\r\n") << "the key was echoed";
    pollfd p{escravo, POLLIN, 0};
    ASSERT_GT(poll(&p, 1, PRAZO_MS), 0);
    char linha[8] = {};
    const auto lidos = read(escravo, linha, sizeof linha);
    EXPECT_EQ(std::string(linha, lidos > 0 ? static_cast<std::size_t>(lidos) : 0), "\n")
        << "the key is still there";
    termios depois{};
    ASSERT_EQ(tcgetattr(escravo, &depois), 0);
    EXPECT_EQ(depois.c_lflag, antes.c_lflag);
    EXPECT_EQ(depois.c_cc[VMIN], antes.c_cc[VMIN]);
    EXPECT_EQ(depois.c_cc[VTIME], antes.c_cc[VTIME]);
}

// Runs the pause on the terminal `escravo` in a child process, as a program
// started from a shell would: default signal actions, nothing blocked, a
// process group of its own (so that a stop signal does stop it), no core file.
pid_t pausa_em_processo(int escravo) {
    const pid_t filho = fork();
    if (filho == 0) {
        setpgid(0, 0);
        for (int sinal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP}) signal(sinal, SIG_DFL);
        sigset_t nenhum;
        sigemptyset(&nenhum);
        sigprocmask(SIG_SETMASK, &nenhum, nullptr);
        const rlimit sem_core{0, 0};
        setrlimit(RLIMIT_CORE, &sem_core);
        std::ostringstream out;
        pausar(out, escravo);
        _exit(0);
    }
    return filho;
}

// Kills the child, unless it has already been waited for, when a test ends
// early: no pause may be left waiting on a terminal.
struct SemSobras {
    pid_t filho;
    ~SemSobras() {
        if (waitpid(filho, nullptr, WNOHANG) == 0) {
            kill(filho, SIGKILL);
            waitpid(filho, nullptr, 0);
        }
    }
};

// waitpid with a deadline: -1 when the child never ends nor stops (it is
// then killed).
int esperar(pid_t filho, int opcoes = 0) {
    for (int ms = 0; ms < PRAZO_MS; ms += 5) {
        int status = 0;
        if (waitpid(filho, &status, opcoes | WNOHANG) == filho) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    return -1;
}

void mesmas_configuracoes(const termios& antes, int escravo) {
    termios depois{};
    ASSERT_EQ(tcgetattr(escravo, &depois), 0);
    EXPECT_EQ(depois.c_lflag, antes.c_lflag);
    EXPECT_EQ(depois.c_iflag, antes.c_iflag);
    EXPECT_EQ(depois.c_cc[VMIN], antes.c_cc[VMIN]);
    EXPECT_EQ(depois.c_cc[VTIME], antes.c_cc[VTIME]);
}

TEST(Pausa, AnEndingSignalRestoresTheTerminalThenEndsByThatSignal) {
    for (int sinal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(sinal));
        const Terminal terminal;
        if (!terminal.aberto) GTEST_SKIP() << "no pseudo-terminal here";
        const int escravo = terminal.escravo;
        const termios& antes = terminal.antes;

        const pid_t filho = pausa_em_processo(escravo);
        const SemSobras sem_sobras{filho};
        ASSERT_TRUE(em_modo_de_uma_tecla(escravo));
        kill(filho, sinal);
        const int status = esperar(filho);
        ASSERT_NE(status, -1);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sinal) << "status " << status;
        mesmas_configuracoes(antes, escravo);
    }
}

TEST(Pausa, AStopRestoresTheTerminalAndAContinueWaitsForOneKeyAgain) {
    const Terminal terminal;
    if (!terminal.aberto) GTEST_SKIP() << "no pseudo-terminal here";
    const int mestre = terminal.mestre;
    const int escravo = terminal.escravo;
    const termios& antes = terminal.antes;

    const pid_t filho = pausa_em_processo(escravo);
    const SemSobras sem_sobras{filho};
    ASSERT_TRUE(em_modo_de_uma_tecla(escravo));
    kill(filho, SIGTSTP);
    const int parado = esperar(filho, WUNTRACED);
    ASSERT_NE(parado, -1);
    ASSERT_TRUE(WIFSTOPPED(parado));
    mesmas_configuracoes(antes, escravo);

    kill(filho, SIGCONT);
    ASSERT_TRUE(em_modo_de_uma_tecla(escravo));
    ASSERT_EQ(write(mestre, "k", 1), 1);  // one key, no Enter
    const int status = esperar(filho);
    ASSERT_NE(status, -1) << "one key did not end the pause after a continue";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    mesmas_configuracoes(antes, escravo);
}

TEST(Pausa, NoHandlerOfOursOutsideThePause) {
    struct sigaction antes {};
    sigaction(SIGINT, nullptr, &antes);
    const Terminal terminal;
    if (!terminal.aberto) GTEST_SKIP() << "no pseudo-terminal here";
    const int mestre = terminal.mestre;
    const int escravo = terminal.escravo;
    std::ostringstream out;
    std::atomic<bool> terminou = false;
    std::thread espera([&] {
        pausar(out, escravo);
        terminou = true;
    });
    ASSERT_TRUE(em_modo_de_uma_tecla(escravo));
    ASSERT_EQ(write(mestre, "k", 1), 1);
    espera.join();
    struct sigaction depois {};
    sigaction(SIGINT, nullptr, &depois);
    EXPECT_EQ(depois.sa_handler, antes.sa_handler);
}

// The pause as a program meets it in a shell with job control: in the
// foreground of its own terminal, started with default dispositions (or some
// signals ignored or blocked), its prompt on the terminal.
Job pausa_no_terminal(std::vector<int> ignorados = {}, std::vector<int> bloqueados = {},
                      bool no_fundo = false) {
    return Job{[] {
                   pausar(std::cout, 0);
                   _exit(0);
               },
               std::move(ignorados), std::move(bloqueados), no_fundo};
}

bool terminou_por(int status, int sinal) {
    return status != -1 && WIFSIGNALED(status) && WTERMSIG(status) == sinal;
}
bool parou_por(int status, int sinal) {
    return status != -1 && WIFSTOPPED(status) && WSTOPSIG(status) == sinal;
}
bool saiu_bem(int status) {
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Every signal whose default action ends a process, sent at the pause: the
// terminal as it was, then the end by that very signal.
TEST(PausaNoTerminal, EveryEndingSignalRestoresTheTerminalThenEndsByIt) {
    std::vector<int> sinais{SIGHUP,   SIGINT,       SIGQUIT, SIGTERM, SIGUSR1,   SIGUSR2,
                            SIGALRM,  SIGVTALRM,    SIGPROF, SIGXCPU, SIGXFSZ,   SIGPIPE,
                            SIGABRT,  SIGIO,        SIGPWR,  SIGSYS,  SIGSTKFLT, SIGTRAP,
                            SIGRTMIN, SIGRTMIN + 1, SIGRTMAX};
#ifndef OITO_SANITIZE
    // The sanitizers catch these themselves.
    for (int sinal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL}) sinais.push_back(sinal);
#endif
    for (int sinal : sinais) {
        SCOPED_TRACE(strsignal(sinal));
        Sessao sessao(pausa_no_terminal());
        ASSERT_TRUE(sessao.aberta());
        ASSERT_TRUE(sessao.mostrou(PROMPT_PAUSA));
        ASSERT_TRUE(sessao.em_uma_tecla());
        sessao.sinal(sinal);
        const int status = sessao.esperar();
        EXPECT_TRUE(terminou_por(status, sinal)) << "status " << status;
        EXPECT_TRUE(sessao.como_antes());
    }
}

// Keys that make the terminal send a signal: Ctrl-C, Ctrl-\.
TEST(PausaNoTerminal, InterruptAndQuitKeysRestoreTheTerminal) {
    for (const auto& [tecla, sinal] : {std::pair{"\x03", SIGINT}, std::pair{"\x1c", SIGQUIT}}) {
        SCOPED_TRACE(strsignal(sinal));
        Sessao sessao(pausa_no_terminal());
        ASSERT_TRUE(sessao.em_uma_tecla());
        sessao.digitar(tecla);
        EXPECT_TRUE(terminou_por(sessao.esperar(), sinal));
        EXPECT_TRUE(sessao.como_antes());
    }
}

// Ctrl-Z, then what a shell's user does with a stopped job: `kill %1` sends
// the signal and then a continue, and the job ends by that signal at once,
// in the background, with the terminal as it was.
TEST(PausaNoTerminal, AStoppedJobEndsByAnEndingSignalAndLeavesTheTerminalAsItWas) {
    struct Caso {
        const char* nome;
        int sinal;
        bool continua;
    };
    for (const Caso& caso :
         {Caso{"kill %1", SIGTERM, true}, Caso{"kill -INT %1", SIGINT, true},
          Caso{"kill -HUP %1", SIGHUP, true}, Caso{"kill -USR1 %1", SIGUSR1, true},
          Caso{"kill -ALRM %1", SIGALRM, true}, Caso{"kill -9 PID", SIGKILL, false}}) {
        SCOPED_TRACE(caso.nome);
        Sessao sessao(pausa_no_terminal());
        ASSERT_TRUE(sessao.em_uma_tecla());
        sessao.digitar("\x1a");  // Ctrl-Z
        ASSERT_TRUE(parou_por(sessao.esperar(true), SIGTSTP));
        EXPECT_TRUE(sessao.como_antes());
        sessao.retomar_terminal();
        sessao.sinal(caso.sinal);
        if (caso.continua) sessao.continuar_no_fundo();
        EXPECT_TRUE(terminou_por(sessao.esperar(), caso.sinal)) << "the stopped job did not end";
        EXPECT_TRUE(sessao.como_antes());
    }
}

// Stop, `fg`, stop again, `fg`, a key: one-key mode each time the job holds
// the terminal, the terminal as it was each time it stops and at the end.
TEST(PausaNoTerminal, TwoStopsAndTwoContinuesThenAKey) {
    Sessao sessao(pausa_no_terminal());
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        ASSERT_TRUE(sessao.em_uma_tecla());
        sessao.digitar("\x1a");
        ASSERT_TRUE(parou_por(sessao.esperar(true), SIGTSTP));
        EXPECT_TRUE(sessao.como_antes());
        sessao.retomar_terminal();
        sessao.primeiro_plano();
    }
    ASSERT_TRUE(sessao.em_uma_tecla());
    sessao.digitar("k");
    EXPECT_TRUE(saiu_bem(sessao.esperar()));
    EXPECT_TRUE(sessao.como_antes());
}

// `bg` after a stop, or a start in the background: the job does not touch a
// terminal it does not hold; it stops as any reader of the terminal does,
// and waits for one key once it is brought to the foreground.
TEST(PausaNoTerminal, InTheBackgroundTheTerminalIsLeftAloneUntilTheForeground) {
    for (const bool no_fundo : {false, true}) {
        SCOPED_TRACE(no_fundo ? "started in the background" : "bg after Ctrl-Z");
        Sessao sessao(pausa_no_terminal({}, {}, no_fundo));
        if (!no_fundo) {
            ASSERT_TRUE(sessao.em_uma_tecla());
            sessao.digitar("\x1a");
            ASSERT_TRUE(parou_por(sessao.esperar(true), SIGTSTP));
            sessao.retomar_terminal();
            sessao.continuar_no_fundo();
        }
        ASSERT_TRUE(sessao.mostrou(PROMPT_PAUSA));
        EXPECT_TRUE(parou_por(sessao.esperar(true), SIGTTIN));
        EXPECT_TRUE(sessao.como_antes());
        sessao.primeiro_plano();
        ASSERT_TRUE(sessao.em_uma_tecla());
        sessao.digitar("k");
        EXPECT_TRUE(saiu_bem(sessao.esperar()));
        EXPECT_TRUE(sessao.como_antes());
    }
}

// A signal the program was started ignoring (nohup, a background job of a
// shell without job control), or blocking, does nothing at the pause.
TEST(PausaNoTerminal, SignalsIgnoredOrBlockedAtTheStartStaySo) {
    struct Caso {
        int sinal;
        const char* tecla;  // how the user sends it, or none: `kill`
        bool bloqueado;
    };
    for (const Caso& caso : {Caso{SIGINT, "\x03", false}, Caso{SIGQUIT, "\x1c", false},
                             Caso{SIGTSTP, "\x1a", false}, Caso{SIGHUP, nullptr, false},
                             Caso{SIGTERM, nullptr, false}, Caso{SIGUSR1, nullptr, false},
                             Caso{SIGINT, "\x03", true}, Caso{SIGTERM, nullptr, true}}) {
        SCOPED_TRACE(std::string(strsignal(caso.sinal)) +
                     (caso.bloqueado ? " blocked" : " ignored"));
        const std::vector<int> sinal{caso.sinal};
        Sessao sessao(caso.bloqueado ? pausa_no_terminal({}, sinal) : pausa_no_terminal(sinal));
        ASSERT_TRUE(sessao.em_uma_tecla());
        if (caso.tecla != nullptr) {
            sessao.digitar(caso.tecla);
        } else {
            sessao.sinal(caso.sinal);
        }
        EXPECT_EQ(sessao.esperar(true, 300), -1) << "the signal did something";
        EXPECT_TRUE(sessao.em_uma_tecla());
        sessao.digitar("k");
        EXPECT_TRUE(saiu_bem(sessao.esperar()));
        EXPECT_TRUE(sessao.como_antes());
    }
}

// Once the job holds the terminal again: it waits for a key (AGUARDA), or
// has stopped again on a signal still pending, or has ended (the key read
// before the stop): its wait status then; -1 when none of these comes.
constexpr int AGUARDA = -2;
int aguarda_ou_mudou(const Sessao& sessao) {
    for (int ms = 0; ms < PRAZO_MS; ms += 10) {
        if (const int status = sessao.esperar(true, 10); status != -1) return status;
        if (sessao.agora_em_uma_tecla()) return AGUARDA;
    }
    return -1;
}

// A key and Ctrl-Z at nearly the same moment, many times over: whichever
// comes first, the job never stops nor ends with the terminal in one-key
// mode, and ends once a key is read.
TEST(PausaNoTerminal, AStopRacingTheKeyNeverLeavesOneKeyMode) {
    for (int vez = 0; vez < 150; ++vez) {
        SCOPED_TRACE(vez);
        Sessao sessao(pausa_no_terminal());
        int status = -1;
        for (int rodada = 0; rodada < 20; ++rodada) {
            status = aguarda_ou_mudou(sessao);
            ASSERT_NE(status, -1);
            if (status == AGUARDA) {
                sessao.digitar("k");
                for (int i = 0; i < 5; ++i) sessao.sinal(SIGTSTP);
                status = sessao.esperar(true);
                ASSERT_NE(status, -1);
            }
            if (!WIFSTOPPED(status)) break;
            ASSERT_TRUE(sessao.como_antes()) << "stopped in one-key mode";
            sessao.retomar_terminal();
            sessao.primeiro_plano();
        }
        EXPECT_TRUE(saiu_bem(status)) << "status " << status;
        ASSERT_TRUE(sessao.como_antes()) << "ended in one-key mode";
    }
}

// Types `primeiro` and, as soon as the job has read it all, `resto`: the
// most milliseconds that can have passed between the job's last read and
// `resto` reaching the terminal; -1 when the job never reads `primeiro`.
long digitar_em_duas_vezes(const Sessao& sessao, std::string_view primeiro,
                           std::string_view resto) {
    const long meta = sessao.lidos() + static_cast<long>(primeiro.size());
    // The job's last read came after the start of the last look that did
    // not see it (or after `primeiro` was typed).
    auto ainda_nao = std::chrono::steady_clock::now();
    sessao.digitar(primeiro);
    for (int ms = 0;; ++ms) {
        const auto olhando = std::chrono::steady_clock::now();
        if (sessao.lidos() >= meta) break;
        if (ms >= PRAZO_MS) return -1;
        ainda_nao = olhando;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    sessao.digitar(resto);
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 ainda_nao)
        .count();
}

// What is left in the terminal's input for the shell once the pause has
// ended: nothing of the key, even when its bytes arrive apart (the rest
// typed once the pause has read the first ones, well within
// RESTO_DA_TECLA_MS; a try that the machine made slower than that is made
// again).
TEST(PausaNoTerminal, TheRestOfAKeyNeverReachesTheShell) {
    struct Caso {
        const char* nome;
        std::string primeiro, resto;
    };
    const Caso casos[] = {
        {"arrow, split after ESC", "\x1b", "[A"},
        {"arrow, split after ESC [", "\x1b[", "A"},
        {"F1 (SS3)", "\x1bO", "P"},
        {"F5", "\x1b[1", "5~"},
        {"Alt with an arrow", "\x1b", "\x1b[D"},
        {"8-bit CSI", "\x9b", "B"},
        {"two-byte character", "\xc3", "\xa7"},
        {"three-byte character", "\xe2\x82", "\xac"},
        {"four-byte character", "\xf0\x9f", "\x98\x80"},
        {"arrow at once", "\x1b[A", ""},
        {"a key and more typed with it", "kxyz", ""},
        {"a lone high byte", "\xff", ""},
        {"carriage return", "\r", ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool a_tempo = false;
        for (int tentativa = 0; tentativa < 10 && !a_tempo; ++tentativa) {
            Sessao sessao(pausa_no_terminal());
            ASSERT_TRUE(sessao.em_uma_tecla());
            ASSERT_GE(sessao.lidos(), 0) << "the system does not count what the job reads";
            if (caso.resto.empty()) {
                sessao.digitar(caso.primeiro);
            } else {
                const long apos = digitar_em_duas_vezes(sessao, caso.primeiro, caso.resto);
                ASSERT_NE(apos, -1) << "the pause never read the key's first bytes";
                if (apos >= RESTO_DA_TECLA_MS / 2) continue;
            }
            a_tempo = true;
            EXPECT_TRUE(saiu_bem(sessao.esperar()));
            ASSERT_TRUE(sessao.como_antes());
            // The shell's next line holds only what is typed now.
            sessao.digitar("fim\n");
            EXPECT_EQ(sessao.linha_pendente(), "fim\n");
        }
        EXPECT_TRUE(a_tempo) << "the rest of the key was never typed in time";
    }
}

// A signal that comes while the rest of a key is awaited is not lost: it
// takes effect once the terminal is back as it was. The signal is sent once
// the pause has read the key's first byte, and counts when the terminal is
// still in one-key mode after it (the pause still awaits the rest); a try
// that the machine made slower than that is made again.
TEST(PausaNoTerminal, ASignalWhileTheRestOfAKeyIsAwaitedStillActs) {
    for (const int sinal : {SIGTERM, SIGTSTP}) {
        SCOPED_TRACE(strsignal(sinal));
        bool a_tempo = false;
        for (int tentativa = 0; tentativa < 10 && !a_tempo; ++tentativa) {
            Sessao sessao(pausa_no_terminal());
            ASSERT_TRUE(sessao.em_uma_tecla());
            const long antes = sessao.lidos();
            ASSERT_GE(antes, 0) << "the system does not count what the job reads";
            sessao.digitar("\x1b");  // maybe the start of an arrow
            for (int ms = 0; sessao.lidos() == antes && ms < PRAZO_MS; ++ms)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            ASSERT_EQ(sessao.lidos(), antes + 1) << "the pause never read the key";
            sessao.sinal(sinal);
            if (!sessao.agora_em_uma_tecla()) continue;
            a_tempo = true;
            const int status = sessao.esperar(true);
            if (sinal == SIGTERM) {
                EXPECT_TRUE(terminou_por(status, SIGTERM)) << "status " << status;
            } else {
                EXPECT_TRUE(parou_por(status, SIGTSTP)) << "status " << status;
                EXPECT_TRUE(sessao.como_antes());
                sessao.primeiro_plano();
                EXPECT_TRUE(saiu_bem(sessao.esperar()));
            }
            EXPECT_TRUE(sessao.como_antes());
        }
        EXPECT_TRUE(a_tempo) << "the signal never came while the rest of the key was awaited";
    }
}

// The prompt, then the key, then the line ended: the shell's prompt starts a
// line of its own.
TEST(PausaNoTerminal, TheLineEndsAfterTheKey) {
    Sessao sessao(pausa_no_terminal());
    ASSERT_TRUE(sessao.mostrou(PROMPT_PAUSA));
    ASSERT_TRUE(sessao.em_uma_tecla());
    EXPECT_EQ(sessao.tela(), PROMPT_PAUSA) << "the line ended before the key";
    sessao.digitar("k");
    EXPECT_TRUE(saiu_bem(sessao.esperar()));
    EXPECT_TRUE(sessao.mostrou(std::string(PROMPT_PAUSA) + "\r\n"));
    EXPECT_EQ(sessao.tela(), std::string(PROMPT_PAUSA) + "\r\n");
}

}  // namespace
