// The one source of the evolver's random draws. A run seeds it from the
// clock; a test fixes the seed, or the clock, to make a run repeat exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

// The Mersenne Twister of std::mt19937 on a 32-bit word: the same numbers,
// more than twice as fast as std::mt19937's 64-bit word on x86-64.
using Gerador =
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0dfu, 11, 0xffffffffu, 7,
                                 0x9d2c5680u, 15, 0xefc60000u, 18, 1812433253u>;

namespace aleatorio {
extern Gerador gerador;
}

// A clock reading, as a seed.
using Relogio = std::uint64_t (*)();

// The calendar time at the system clock's full resolution (a tick is 1 ns on
// Linux, 100 ns on Windows).
std::uint64_t relogio_do_sistema();

// Seeds the generator for the run: with the fixed seed if there is one, else
// with a reading of the clock.
void semear();

// Makes every later semear() use `semente`; std::nullopt goes back to the clock.
void fixar_semente(std::optional<std::uint32_t> semente);

// Replaces the clock that semear() reads (relogio_do_sistema by default).
void usar_relogio(Relogio relogio);

// A draw taken modulo `quantidade`.
inline int sortear(int quantidade) {
    return static_cast<int>(aleatorio::gerador() % static_cast<std::uint32_t>(quantidade));
}
