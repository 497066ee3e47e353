// Board helpers for the tests, written with the board operations themselves,
// one move at a time.
#pragma once

#include "board/board.h"
#include "board/heuristics.h"
#include "evolver/parametros.h"

// Finds the blank afresh and plays `mov` on the board.
inline void mover(Puzzle& PUZZLE, int mov) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    trocar(PUZZLE, mov, linha, coluna);
}

// What one board adds to a chromosome's fitness: by default 36 x misplaced
// cells + 18 x Manhattan distance + 2 x reversed pairs, toward the usual goal.
inline int pontuacao(const Puzzle& PUZZLE, const PesosDoPasso& pesos = {36, 18, 2},
                     const Puzzle& objetivo = OBJETIVO) {
    return pesos.trocadas * pecas_trocadas(PUZZLE, objetivo) +
           pesos.manhattan * distancia_man(PUZZLE, objetivo) +
           pesos.inversoes * inversoes(PUZZLE, objetivo);
}
