// Board helpers for the tests, written with the board operations themselves,
// one move at a time.
#pragma once

#include "board/board.h"
#include "board/heuristics.h"
#include "evolver/avaliacao.h"

// Finds the blank afresh and plays `mov` on the board.
inline void mover(Puzzle& PUZZLE, int mov) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    trocar(PUZZLE, mov, linha, coluna);
}

// What one board adds to a chromosome's fitness.
inline int pontuacao(const Puzzle& PUZZLE) {
    return PESO_TROCADAS * pecas_trocadas(PUZZLE) + PESO_MANHATTAN * distancia_man(PUZZLE) +
           PESO_INVERSOES * inversoes(PUZZLE);
}
