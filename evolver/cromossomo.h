// Chromosomes (fixed sequences of blank moves), random legal moves and the
// initial population of random walks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"

inline constexpr int TAM_CROMOSSOMO = 90;
inline constexpr int TAM_POPULACAO = 1000;

using Cromossomo = std::array<int, TAM_CROMOSSOMO>;
using Populacao = std::vector<Cromossomo>;  // TAM_POPULACAO rows

inline Populacao nova_populacao() {
    return Populacao(TAM_POPULACAO);
}

// Draws a legal move for the board (one draw, modulo the number of legal
// moves, listed in code order), applies it and returns its code.
int sortear_movimento(Puzzle& PUZZLE);

// Fills genes [de, TAM_CROMOSSOMO) with a random walk of legal moves that
// starts with the blank at `casa`.
void passeio_aleatorio(Cromossomo& genes, int de, int casa);

// Fills every row with a random walk of legal moves from the start board,
// drawing from the generator as it stands. The board itself is left as it is.
void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO);
