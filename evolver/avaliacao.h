// Replaying one chromosome from the start board and scoring it.
#pragma once

#include <cstdint>

#include "evolver/cromossomo.h"

// A board scores PESO_TROCADAS x misplaced cells + PESO_MANHATTAN x Manhattan
// distance + PESO_INVERSOES x reversed pairs (board/heuristics.h); a
// chromosome's fitness is the sum over the boards it passes through.
inline constexpr int PESO_TROCADAS = 36;
inline constexpr int PESO_MANHATTAN = 18;
inline constexpr int PESO_INVERSOES = 2;

struct Avaliacao {
    int aptidao;     // sum of the scores of the boards passed through
    int movimentos;  // genes applied up to and including the goal; 0: not reached
};

// A board packed four bits a cell, cell k at bits 4k: a move is a few
// operations on one word and the goal test one comparison.
using Compacto = std::uint64_t;

Compacto compactar(const Puzzle& PUZZLE);

// Replays `genes` from the packed board `inicio`, whose blank is at cell
// `branco`. Genes after the goal are ignored; a gene that is no legal move
// leaves the board as it is and scores it again.
Avaliacao avaliar(Compacto inicio, int branco, const Cromossomo& genes);

// The same from an ordinary board.
Avaliacao avaliar(const Puzzle& PUZZLE, const Cromossomo& genes);
