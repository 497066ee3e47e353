#include "board/pausa.h"

#include <fcntl.h>
#include <gtest/gtest.h>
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

TEST(Pausa, OnATerminalWaitsForOneKeyWithoutEnterThenRestoresTheSettings) {
    int mestre = -1;
    int escravo = -1;
    if (openpty(&mestre, &escravo, nullptr, nullptr, nullptr) != 0) GTEST_SKIP() << "no pty here";
    termios antes{};
    ASSERT_EQ(tcgetattr(escravo, &antes), 0);

    std::ostringstream out;
    std::atomic<bool> terminou = false;
    std::thread espera([&] {
        pausar(out, escravo);
        terminou = true;
    });
    // Keys typed before the wait begins are discarded, so keep typing one
    // key (no Enter) until the wait is over.
    while (!terminou) {
        ASSERT_EQ(write(mestre, "k", 1), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    espera.join();

    EXPECT_EQ(out.str(), std::string(PROMPT_PAUSA) + "\n");
    termios depois{};
    ASSERT_EQ(tcgetattr(escravo, &depois), 0);
    EXPECT_EQ(depois.c_lflag, antes.c_lflag);
    EXPECT_EQ(depois.c_cc[VMIN], antes.c_cc[VMIN]);
    close(mestre);
    close(escravo);
}

}  // namespace
