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
#include <thread>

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

// Waits up to about two seconds for `feito`.
bool espera_ate(const std::atomic<bool>& feito) {
    for (int i = 0; i < 100 && !feito; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return feito;
}

// What the terminal has sent back (its echo), without waiting.
std::string eco(int mestre) {
    std::string texto;
    pollfd p{mestre, POLLIN, 0};
    char c = 0;
    while (poll(&p, 1, 50) > 0 && read(mestre, &c, 1) == 1) texto += c;
    return texto;
}

TEST(Pausa, OnATerminalWaitsForOneKeyTypedAfterThePromptThenRestoresTheSettings) {
    const Terminal terminal;
    if (!terminal.aberto) GTEST_SKIP() << "no pseudo-terminal here";
    const int mestre = terminal.mestre;
    const int escravo = terminal.escravo;
    const termios& antes = terminal.antes;

    // Typed before the prompt: it must not end the pause.
    ASSERT_EQ(write(mestre, "a", 1), 1);
    EXPECT_EQ(eco(mestre), "a");

    std::ostringstream out;
    std::atomic<bool> terminou = false;
    std::thread espera([&] {
        pausar(out, escravo);
        terminou = true;
    });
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
    EXPECT_EQ(eco(mestre).find('k'), std::string::npos) << "the key was echoed";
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

// True once the terminal is in one-key mode, that is once the pause waits.
bool em_modo_de_uma_tecla(int escravo) {
    for (int i = 0; i < 200; ++i) {
        termios t{};
        if (tcgetattr(escravo, &t) == 0 && (t.c_lflag & ICANON) == 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// waitpid with a deadline: -1 when the child neither ended nor stopped in
// about three seconds (it is then killed).
int esperar(pid_t filho, int opcoes = 0) {
    for (int i = 0; i < 300; ++i) {
        int status = 0;
        if (waitpid(filho, &status, opcoes | WNOHANG) == filho) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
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

}  // namespace
