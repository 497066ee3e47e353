// Each estimate as one sum: weights of the three measures of board/heuristics.h,
// less, for the ones that leave the blank out, the blank's own part of them.
// estimativa() adds the measures up this way, and the searches' tables are
// built from the same weights, so that the two cannot disagree.
#pragma once

#include "evolver/parametros.h"
#include "oito/buscas/heuristicas.h"

namespace buscas {

struct Composicao {
    PesosDoPasso pesos;
    bool sem_branco = false;  // the blank's own term taken off
};

constexpr Composicao composicao(Heuristica h, const PesosDoPasso& passo) {
    switch (h) {
        case Heuristica::pecas_trocadas:
            return {{1, 0, 0}, false};
        case Heuristica::distancia_man:
            return {{0, 1, 0}, false};
        case Heuristica::inversoes:
            return {{0, 0, 1}, false};
        case Heuristica::trocadas_sem_branco:
            return {{1, 0, 0}, true};
        case Heuristica::manhattan_sem_branco:
            return {{0, 1, 0}, true};
        case Heuristica::passo:
            break;
    }
    return {passo, false};
}

constexpr int distancia_entre(int casa, int outra) {
    const int linhas = casa / 3 - outra / 3;
    const int colunas = casa % 3 - outra % 3;
    return (linhas < 0 ? -linhas : linhas) + (colunas < 0 ? -colunas : colunas);
}

// What the blank at `casa` adds to the weighted measures toward a goal whose
// blank stands at `alvo`: misplaced or not, and its Manhattan distance (an
// inversion needs two tiles of a row in reverse goal order, and a tile-only
// estimate weighs no inversions).
constexpr int parte_do_branco(const PesosDoPasso& pesos, int casa, int alvo) {
    return pesos.trocadas * (casa != alvo) + pesos.manhattan * distancia_entre(casa, alvo);
}

}  // namespace buscas
