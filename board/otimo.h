// Shortest solutions: which boards can be solved, the distance of every
// solvable board from the goal, and shortest move lists.
#pragma once

// Boards that moves of the blank can reach from any one board: half of the
// 9! arrangements of the nine values, those of the same permutation parity.
inline constexpr int TABULEIROS_ALCANCAVEIS = 181440;
