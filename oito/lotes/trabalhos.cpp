/*
 * Maps a job's index to its board, run and seed, and counts each board's earlier listings.
 */
#include "oito/lotes/trabalhos.h"

#include <unordered_map>

#include "oito/lotes/sementes.h"
#include "oito/modelo/tabuleiro.h"

Trabalho trabalho(const Lote& lote, std::size_t indice) {
    const auto execucoes = static_cast<std::size_t>(lote.execucoes);
    Trabalho t;
    t.indice = indice;
    // With 3 runs per board, job 7 is run 1 of board 2. execucoes must be above zero and indice
    // below total().
    t.tabuleiro = lote.tabuleiros[indice / execucoes];
    t.execucao = static_cast<int>(indice % execucoes);
    const int antes = lote.vezes.empty() ? 0 : lote.vezes[indice / execucoes];
    t.semente = semente_do_trabalho(
        lote.semente, t.tabuleiro,
        static_cast<std::uint64_t>(antes) * execucoes + static_cast<std::uint64_t>(t.execucao));
    return t;
}

std::vector<int> vezes_antes(const std::vector<Puzzle>& tabuleiros) {
    std::unordered_map<std::uint64_t, int> vistos;
    std::vector<int> vezes;
    vezes.reserve(tabuleiros.size());
    // A board not seen yet starts at 0, and the post-increment stores the count before this
    // listing: A, B, A gives 0, 0, 1.
    for (const Puzzle& p : tabuleiros) vezes.push_back(vistos[numero_do_tabuleiro(p)]++);
    return vezes;
}
