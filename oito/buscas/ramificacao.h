// The effective branching factor: the branching b* of the uniform tree of the
// solution's depth d that would hold the nodes a search generated,
// N + 1 = 1 + b* + b*^2 + ... + b*^d: what tells searches apart across depths.
#pragma once

#include <cstdint>
#include <optional>

// b* to three decimals (the nearest thousandth); none when d is 0 (no tree
// to measure) or N is less than d (no path of d moves was generated).
std::optional<double> ramificacao_efetiva(std::uint64_t gerados, int profundidade);
