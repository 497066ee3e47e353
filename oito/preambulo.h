// What the commands on one board read first: the board, the seed, and whether
// the board can be solved at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/board.h"
#include "oito/erro.h"

struct Preambulo {
    Puzzle PUZZLE{};
    std::optional<std::uint64_t> semente;  // none: the clock's, when a run needs one
    bool resolvivel = false;               // the parity test, done here once
};

// Reads TABULEIRO and, when given (not empty), the seed. A malformed board or
// seed is an error naming it (status 2).
OuErro<Preambulo> ler_preambulo(std::string_view tabuleiro, std::string_view semente = {});
