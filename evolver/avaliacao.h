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

// A board packed BITS_POR_CASA bits a cell, cell k at bits BITS_POR_CASA x k:
// a move is a few operations on one word and the goal test one comparison.
using Compacto = std::uint64_t;
inline constexpr int BITS_POR_CASA = 4;  // values 0 to 8

Compacto compactar(const Puzzle& PUZZLE);

// A replay under way: the board reached, the cell of the blank after every
// gene replayed, the score summed so far, and once the goal is reached the
// genes applied up to it (0 before). Past the goal nothing more is scored and
// `p` stays the goal board, but `branco` goes on following the genes.
struct Percurso {
    Compacto p;
    int branco;
    int cont = 0;
    int movimentos = 0;
};

Percurso percurso_inicial(const Puzzle& PUZZLE);

// Replays genes [de, ate) from `percurso`. A gene that is no legal move
// leaves the board as it is and scores it again; once the goal is reached
// nothing more is scored, and the genes only move the blank.
Percurso percorrer(Percurso percurso, const Cromossomo& genes, int de, int ate);

// Replays a whole chromosome from the start board.
Avaliacao avaliar(const Percurso& inicio, const Cromossomo& genes);
Avaliacao avaliar(const Puzzle& PUZZLE, const Cromossomo& genes);

// Draws genes [de, TAM_CROMOSSOMO) from `gerador` as a random walk of legal
// moves from `percurso`, where genes [0, de) left the replay (the walk starts
// from its blank's cell), exactly as passeio_aleatorio draws them, and scores
// them on the way: the evaluation that replaying the whole chromosome would give.
Avaliacao passeio_avaliado(Cromossomo& genes, int de, Percurso percurso, Gerador& gerador);
