// An estimate as the searches work it out on a packed board: three lookups,
// one per row, in the genetic search's own table of row scores
// (evolver/avaliacao.h), built with the estimate's weights, less the
// blank's part for the estimates that leave it out.
#pragma once

#include <array>
#include <cstddef>

#include "board/board.h"
#include "evolver/avaliacao.h"
#include "evolver/parametros.h"
#include "oito/buscas/heuristicas.h"

namespace buscas {

struct Estimador {
    Pontuacao linhas;
    std::array<int, 9> do_branco;  // taken off with the blank at each cell

    int operator()(Compacto p, int branco) const {
        constexpr Compacto MASCARA_LINHA = LINHAS_POSSIVEIS - 1;
        return linhas.linha[0][p & MASCARA_LINHA] +
               linhas.linha[1][(p >> BITS_POR_LINHA) & MASCARA_LINHA] +
               linhas.linha[2][p >> (2 * BITS_POR_LINHA)] -
               do_branco[static_cast<std::size_t>(branco)];
    }
};

// The estimator of `h` toward `objetivo`, the step score weighed by `pesos`
// (each within PESO_MAXIMO, so that a row's score fits its table). Building
// one takes longer than many small searches: each thread keeps its last.
const Estimador& estimador(Heuristica h, const Puzzle& objetivo, const PesosDoPasso& pesos);

}  // namespace buscas
