// Shortest solutions: which boards can be solved, the distance of every
// solvable board from the goal, and shortest move lists, found two ways.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "board/posicao.h"

// Boards that moves of the blank can reach from any one board: half of the
// 9! arrangements of the nine values, those of the same permutation parity.
inline constexpr int TABULEIROS_ALCANCAVEIS = 181440;
static_assert(2 * TABULEIROS_ALCANCAVEIS == PERMUTACOES);

// The most moves any solvable board needs.
inline constexpr int DISTANCIA_MAXIMA = 31;

// Every board below holds each value 0 to 8 once; `objetivo` is the goal
// board, the usual one unless another is given.

// Whether moves of the blank can bring the board to the goal: the tiles
// 1 to 8, read row by row with the blank left out, must have as many pairs
// out of order as the goal's, to within an even number (a move across rows
// shifts one tile by two places, a move along a row by none, so the parity
// never changes; half of all boards).
bool resolvivel(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

// The pairs of tiles 1 to 8, read row by row with the blank left out, that
// stand with the larger first; its parity is what resolvivel() tests.
int pares_fora_de_ordem(const Puzzle& PUZZLE);

// Fewest moves from the board to the goal; -1 when it cannot be solved.
// Looked up in a table of all 181,440 boards solvable toward a goal with the
// blank in the goal's blank cell, built breadth first on the first call for
// that cell (some 15 ms); another goal with the blank there is the same goal
// with its tiles renamed, and the board is renamed alike. Calls from several
// threads at once are safe.
int distancia_otima(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

// A shortest move list (codes 0 to 3) from the board to the goal, read off
// the table: at each step the first move, in code order, one nearer the
// goal. Empty for the goal and for a board that cannot be solved.
std::vector<int> caminho_otimo(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

struct ResultadoOtimo {
    std::vector<int> caminho;    // a shortest move list; empty when none is needed or none exists
    std::size_t explorados = 0;  // boards expanded, over all the rounds
};

// IDA*: depth-first rounds bounded by moves made plus the Manhattan distance
// of the tiles (the blank left out, so that it never overestimates), each
// round's bound the least that the last one exceeded. Never undoes the move
// just made. Uses no table. A board that cannot be solved gives an empty
// path and nothing explored.
ResultadoOtimo otimo_ida(const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO);

// All 181,440 solvable boards, in the lexicographic order of their nine
// values read row by row (increasing posicao): the goal board first.
std::vector<Puzzle> tabuleiros_resolviveis(const Puzzle& objetivo = OBJETIVO);

// How many solvable boards lie at each distance 0 to 31 from the goal.
std::array<int, DISTANCIA_MAXIMA + 1> contagem_por_distancia();

// The distance to `objetivo` of the board at each posicao (-1 where it cannot
// be solved), built afresh: the work the first distancia_otima pays.
std::vector<std::int8_t> construir_distancias(const Puzzle& objetivo = OBJETIVO);
