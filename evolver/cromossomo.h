// Chromosomes (fixed sequences of blank moves), random legal moves and the
// initial population of random walks.
#pragma once

#include <array>
#include <vector>

#include "board/board.h"

inline constexpr int TAM_CROMOSSOMO = 90;
inline constexpr int TAM_POPULACAO = 1000;

using Cromossomo = std::array<int, TAM_CROMOSSOMO>;
using Populacao = std::vector<Cromossomo>;  // TAM_POPULACAO rows

inline Populacao nova_populacao() {
    return Populacao(TAM_POPULACAO);
}

// Cells are numbered 0 to 8, row by row. VIZINHO[casa][mov] is where the
// blank goes from `casa` with move `mov`; `casa` itself when the move is refused.
inline constexpr std::array<std::array<int, 4>, 9> VIZINHO = [] {
    std::array<std::array<int, 4>, 9> vizinho{};
    for (int casa = 0; casa < 9; ++casa) {
        const int l = casa / 3;
        const int c = casa % 3;
        vizinho[casa] = {l > 0 ? casa - 3 : casa, l < 2 ? casa + 3 : casa, c > 0 ? casa - 1 : casa,
                         c < 2 ? casa + 1 : casa};
    }
    return vizinho;
}();

// Where the blank stands after move `mov` from `casa`; an unknown code leaves it.
inline int casa_seguinte(int casa, int mov) {
    return mov >= 0 && mov < 4 ? VIZINHO[casa][mov] : casa;
}

// Cell of the blank on a board.
int casa_do_branco(const Puzzle& PUZZLE);

// Draws a legal move for the board (one draw, modulo the number of legal
// moves, listed in code order), applies it and returns its code.
int sortear_movimento(Puzzle& PUZZLE);

// Fills genes [de, TAM_CROMOSSOMO) with a random walk of legal moves that
// starts with the blank at `casa`.
void passeio_aleatorio(Cromossomo& genes, int de, int casa);

// Seeds the generator for the run, then fills every row with a random walk of
// legal moves from the start board. The board itself is left as it is.
void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO);
