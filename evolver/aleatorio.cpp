/*
 * Gives each run its seed, from a fixed value or a replaceable clock, both held in globals shared
 * by every caller.
 */
#include "evolver/aleatorio.h"

#include <chrono>

namespace {
// The seam a test sets; no run's draws live here.
std::optional<std::uint64_t> semente_fixa;
Relogio relogio = relogio_do_sistema;
}  // namespace

std::uint64_t relogio_do_sistema() {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(agora).count());
}

std::uint64_t semente_da_corrida() {
    // The optional is tested, not its value, so a fixed seed of 0 still replaces the clock.
    return semente_fixa ? *semente_fixa : relogio();
}

void fixar_semente(std::optional<std::uint64_t> semente) {
    semente_fixa = semente;
}

void usar_relogio(Relogio novo) {
    relogio = novo;
}
