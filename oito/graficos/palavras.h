// The words that both charts write, each once.
#pragma once

#include <string_view>

// A record's length on the convergence chart, the sweep's excess over the
// optimum.
inline constexpr std::string_view MOVIMENTO = "movimento";
inline constexpr std::string_view MOVIMENTOS = "movimentos";
