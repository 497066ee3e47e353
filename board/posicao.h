// A board's rank: its place among all arrangements of the nine values, so
// that a table or a bit set can hold one entry per board.
#pragma once

#include "board/board.h"

// Arrangements of the values 0 to 8: 9!.
inline constexpr int PERMUTACOES = 362880;

// The board's place, 0 to PERMUTACOES - 1, in the lexicographic order of the
// nine values read row by row (the goal board is 0). The board holds each
// value 0 to 8 once.
int posicao(const Puzzle& PUZZLE);
