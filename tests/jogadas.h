// Board helpers for the tests, written with the board operations themselves,
// one move at a time.
#pragma once

#include <deque>
#include <map>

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

// Distances toward `objetivo` of every board it reaches, by a plain
// breadth-first search from it over boards kept in a map, played with
// mover(). Moves are reversible, so these are the boards solvable toward it.
inline std::map<Puzzle, int> distancias_por_largura(const Puzzle& objetivo) {
    std::map<Puzzle, int> d{{objetivo, 0}};
    std::deque<Puzzle> fila{objetivo};
    while (!fila.empty()) {
        const Puzzle PUZZLE = fila.front();
        fila.pop_front();
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            Puzzle vizinho = PUZZLE;
            mover(vizinho, mov);
            if (vizinho == PUZZLE || d.count(vizinho) != 0) continue;
            d[vizinho] = d[PUZZLE] + 1;
            fila.push_back(vizinho);
        }
    }
    return d;
}
