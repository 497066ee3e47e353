// A goal board: the board the moves of the blank must reach, and where each
// value stands on it. The measures of distance, the parity test, the
// shortest solutions and the searches all read the goal from here, so that
// renaming the tiles of a board and its goal alike changes none of them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "board/board.h"

// CASA_NO_OBJETIVO[v]: the cell (0 to 8) where value v stands on the goal.
using CasasDoObjetivo = std::array<int, 9>;

// The goal's cell of every value; the board holds each value 0 to 8 once.
constexpr CasasDoObjetivo casas_do_objetivo(const Puzzle& objetivo) {
    CasasDoObjetivo casas{};
    for (int casa = 0; casa < 9; ++casa)
        casas[static_cast<std::size_t>(
            objetivo[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)])] =
            casa;
    return casas;
}

// Why the board cannot be a goal (or a start): not each value 0 to 8 once,
// in accented Portuguese.
std::optional<std::string> recusa_do_tabuleiro(const Puzzle& PUZZLE);
