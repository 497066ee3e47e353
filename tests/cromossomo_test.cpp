// Random legal moves and the initial population of random walks.
#include "evolver/cromossomo.h"

#include <gtest/gtest.h>

#include <vector>

#include "cromossomos.h"

namespace {

// The order inside each candidatos list matters, since the draw indexes it: at the corner the
// count is 2, so an even draw must give BAIXO and an odd one DIREITA.
TEST_F(Evolver, RandomMoveIsALegalCandidateChosenByDrawModuloCount) {
    struct Caso {
        Puzzle PUZZLE;
        std::vector<int> candidatos;
    };
    const Caso casos[] = {
        {OBJETIVO, {BAIXO, DIREITA}},                 // corner
        {menu(1), {BAIXO, ESQUERDA, DIREITA}},        // edge
        {menu(4), {CIMA, BAIXO, ESQUERDA, DIREITA}},  // centre
    };
    for (const Caso& caso : casos) {
        std::vector<bool> visto(4);
        for (int vez = 0; vez < 200; ++vez) {
            // Drawing from a copy leaves gerador where it was, so the value predicted here is the
            // very one sortear_movimento draws next.
            Gerador proximo = gerador;
            const auto n = static_cast<std::uint32_t>(caso.candidatos.size());
            const int esperado = caso.candidatos[proximo() % n];
            Puzzle PUZZLE = caso.PUZZLE;
            const int mov = sortear_movimento(PUZZLE, gerador);
            ASSERT_EQ(mov, esperado);
            visto[static_cast<std::size_t>(mov)] = true;
            Puzzle trocado = caso.PUZZLE;
            mover(trocado, mov);
            EXPECT_EQ(PUZZLE, trocado);
            EXPECT_NE(PUZZLE, caso.PUZZLE);
        }
        // With the fixed seed this outcome is repeatable: 200 rounds must reach each candidate at
        // least once.
        for (int mov : caso.candidatos) EXPECT_TRUE(visto[static_cast<std::size_t>(mov)]);
    }
}

TEST_F(Evolver, InitialPopulationIsRowAfterRowOfRandomWalksFromTheStart) {
    for (int escolha : {1, 4, 8}) {
        SCOPED_TRACE(escolha);
        const Puzzle inicio = menu(escolha);
        Puzzle PUZZLE = inicio;
        Populacao POPULACAO = nova_populacao();
        // Copied before the population is made, then passed by reference from row to row: one draw
        // too many or too few in a row would shift the rows after it.
        Gerador sorteio = gerador;
        populacao_inicial(PUZZLE, POPULACAO, gerador);
        EXPECT_EQ(PUZZLE, inicio);
        ASSERT_EQ(POPULACAO.size(), 1000u);
        for (std::size_t i = 0; i < POPULACAO.size(); ++i) {
            const Cromossomo genes = copia(POPULACAO[i]);
            // The walk starts at gene 0, so the genes passed in are all overwritten and only lend
            // their length.
            ASSERT_EQ(genes, passeio_esperado(sorteio, inicio, genes));
        }
        EXPECT_EQ(sorteio, gerador);  // 90 000 draws, no more
    }
}

}  // namespace
