// The evolver's random draws, and the one place a run's seed comes from. A
// run seeds its own generator from the clock; a test fixes the seed, or the
// clock, to make a run repeat exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <pcg_random.hpp>

// A permuted congruential generator (PCG, 64-bit state, 32-bit output): a
// draw costs a few instructions and its whole state fits in two registers.
// Each run owns one (corrida.h); nothing draws from a shared one. It is
// pcg32 itself, opened up so that draws in blocks (sorteios.h) can run
// several steps of its sequence side by side.
class Gerador : public pcg32 {
  public:
    using pcg32::pcg32;
    std::uint64_t estado() const { return state_; }
    std::uint64_t incremento() const { return increment(); }
    static constexpr std::uint64_t multiplicador() { return multiplier(); }
};

// A clock reading, as a seed.
using Relogio = std::uint64_t (*)();

// The calendar time in nanoseconds since the epoch, on every system (the
// clock ticks every 100 ns on Windows): the evolver's and the lab's clock seed.
std::uint64_t relogio_do_sistema();

// The seed for a run of the program: the fixed seed if there is one, else a
// reading of the clock.
std::uint64_t semente_da_corrida();

// Makes every later semente_da_corrida() give `semente`; std::nullopt goes
// back to the clock.
void fixar_semente(std::optional<std::uint64_t> semente);

// Replaces the clock that semente_da_corrida() reads (relogio_do_sistema by default).
void usar_relogio(Relogio relogio);

// A draw from `gerador` taken modulo `quantidade`.
inline int sortear(Gerador& gerador, int quantidade) {
    return static_cast<int>(gerador() % static_cast<std::uint32_t>(quantidade));
}
