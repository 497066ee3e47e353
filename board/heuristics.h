// Three measures of how far a board lies from a goal board (the usual one
// unless another is given); each counts the blank like a tile and is 0 on
// the goal itself.
#pragma once

#include "board/board.h"

// Cells whose value differs from the goal board's (0 to 9).
int pecas_trocadas(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

// Sum over the nine values of their row and column distance to their goal cell (0 to 24).
int distancia_man(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

// Horizontally adjacent pairs within a row that stand in reverse goal order: the left value's
// goal cell is the one right after the right value's (0 to 6). On the usual goal, the left value
// is the right one plus 1.
int inversoes(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);
