#include "board/pausa.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

namespace {

TEST(Pausa, WithoutATerminalPromptsAndReturnsReadingNothing) {
    int canos[2];
    ASSERT_EQ(pipe(canos), 0);
    ASSERT_EQ(write(canos[1], "xyz", 3), 3);
    std::ostringstream out;
    pausar(out, canos[0]);
    EXPECT_EQ(out.str(), PROMPT_PAUSA);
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
    int mestre = -1;
    int escravo = -1;
    if (openpty(&mestre, &escravo, nullptr, nullptr, nullptr) != 0) GTEST_SKIP() << "no pty here";
    termios antes{};
    ASSERT_EQ(tcgetattr(escravo, &antes), 0);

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
    close(mestre);
    close(escravo);
}

}  // namespace
