// Where a run's seed comes from.
#include "evolver/aleatorio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

namespace {

std::uint64_t relogio_parado() {
    return 1765800000;
}

std::uint64_t relogio_adiante() {
    return 1765800001;
}

// Without a fixed seed a run's seed is the clock's reading; a fixed seed
// wins over the clock.
TEST(Aleatorio, WithoutAFixedSeedTheClockSeeds) {
    fixar_semente(std::nullopt);
    usar_relogio(relogio_parado);
    const std::uint64_t a = semente_da_corrida();
    usar_relogio(relogio_adiante);
    const std::uint64_t b = semente_da_corrida();
    fixar_semente(7);
    const std::uint64_t c = semente_da_corrida();
    fixar_semente(std::nullopt);
    usar_relogio(relogio_do_sistema);
    EXPECT_EQ(a, relogio_parado());
    EXPECT_EQ(b, relogio_adiante());
    EXPECT_EQ(c, 7u);
}

// The clock is read at its full resolution: runs started a moment apart differ.
TEST(Aleatorio, TheClockTicksWithinASecond) {
    fixar_semente(std::nullopt);
    const std::uint64_t antes = semente_da_corrida();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::uint64_t depois = semente_da_corrida();
    EXPECT_GE(depois - antes, 2'000'000u) << "not nanoseconds";
}

}  // namespace
