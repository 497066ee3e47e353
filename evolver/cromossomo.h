// Chromosomes (fixed sequences of blank moves), random legal moves and the
// initial population of random walks.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/board.h"
#include "evolver/aleatorio.h"

inline constexpr int TAM_CROMOSSOMO = 90;
inline constexpr int TAM_POPULACAO = 1000;

using Cromossomo = std::array<int, TAM_CROMOSSOMO>;
using Populacao = std::vector<Cromossomo>;  // TAM_POPULACAO rows

inline Populacao nova_populacao() {
    return Populacao(TAM_POPULACAO);
}

// Draws a legal move for the board (one draw from `gerador`, modulo the
// number of legal moves, listed in code order), applies it and returns its code.
int sortear_movimento(Puzzle& PUZZLE, Gerador& gerador);

// Fills genes [de, TAM_CROMOSSOMO) with a random walk of legal moves that
// starts with the blank at `casa`.
void passeio_aleatorio(Cromossomo& genes, int de, int casa, Gerador& gerador);

// Fills every row with a random walk of legal moves from the start board,
// drawing from `gerador` as it stands. The board itself is left as it is.
void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO, Gerador& gerador);
