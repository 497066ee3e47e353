// Three measures of how far a board lies from the goal; each counts the blank
// like a tile and is 0 on the goal board.
#pragma once

#include "board/board.h"

// Cells whose value differs from the goal board's (0 to 9).
int pecas_trocadas(const Puzzle& PUZZLE);

// Sum over the nine values of their row and column distance to their goal cell (0 to 24).
int distancia_man(const Puzzle& PUZZLE);

// Horizontally adjacent pairs within a row whose left value is the right one plus 1 (0 to 6).
int inversoes(const Puzzle& PUZZLE);
