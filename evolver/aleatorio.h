// The one source of the evolver's random draws. A run seeds it from the
// clock; a test fixes the seed, or the clock, to make a run repeat exactly.
#pragma once

#include <pcg_random.hpp>

#include <cstdint>
#include <optional>

// A permuted congruential generator (PCG, 64-bit state, 32-bit output): a
// draw costs a few instructions and its whole state fits in two registers.
using Gerador = pcg32;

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
void fixar_semente(std::optional<std::uint64_t> semente);

// Replaces the clock that semear() reads (relogio_do_sistema by default).
void usar_relogio(Relogio relogio);

// A draw taken modulo `quantidade`.
inline int sortear(int quantidade) {
    return static_cast<int>(aleatorio::gerador() % static_cast<std::uint32_t>(quantidade));
}
