// Replaying and scoring one chromosome.
#include "evolver/avaliacao.h"

#include <gtest/gtest.h>

#include "cromossomos.h"

namespace {

TEST_F(Evolver, FitnessOfWorkedExamplesAndOfRandomGenes) {
    EXPECT_EQ(replay(menu(1), comecando_com({3, 2, 2})).aptidao, 290);
    struct Caso {
        std::initializer_list<int> cabeca;
        int aptidao, movimentos;
    };
    const Caso casos[] = {
        {{ESQUERDA}, 0, 1},
        {{DIREITA, ESQUERDA, ESQUERDA}, 290, 3},
        {{DIREITA, DIREITA, ESQUERDA, ESQUERDA}, 470, 4},  // the second right is refused
        {{BAIXO, CIMA, ESQUERDA}, 290, 3},
        {{CIMA, CIMA, CIMA, CIMA, ESQUERDA}, 440, 5},
    };
    for (const Caso& caso : casos) {
        const Avaliacao a = avaliar(menu(1), comecando_com(caso.cabeca));
        EXPECT_EQ(a.aptidao, caso.aptidao);
        EXPECT_EQ(a.movimentos, caso.movimentos);
    }
    EXPECT_EQ(avaliar(menu(1), sem_solucao()).movimentos, 0);

    // Any genes, legal or not, from every menu board.
    for (int escolha = 1; escolha <= 8; ++escolha) {
        for (int vez = 0; vez < 300; ++vez) {
            Cromossomo genes(90);
            for (int& gene : genes) gene = sortear(gerador, 6) - 1;  // -1 and 4 are no moves
            const Avaliacao esperada = replay(menu(escolha), genes);
            const Avaliacao a = avaliar(menu(escolha), genes);
            ASSERT_EQ(a.aptidao, esperada.aptidao);
            ASSERT_EQ(a.movimentos, esperada.movimentos);
        }
    }
}

// A replay taken in steps, as a mutant's head and then its tail are, ends
// where a replay in one go ends, the goal included; the head leaves the blank
// where all its genes take it, even past the goal, since a mutant's tail
// walks on from there.
TEST_F(Evolver, ReplayInStepsEqualsReplayInOneGo) {
    // From board 1: the goal at the first gene, then right, right, down.
    const Percurso cabeca = percorrer(percurso_inicial(menu(1)), comecando_com({2, 3, 3, 1}), 0, 4);
    EXPECT_EQ(cabeca.movimentos, 1);
    EXPECT_EQ(cabeca.cont, 0);
    EXPECT_EQ(cabeca.branco, 5);

    for (int escolha = 1; escolha <= 8; ++escolha) {
        for (int vez = 0; vez < 50; ++vez) {
            Cromossomo genes(90);
            for (int& gene : genes) gene = sortear(gerador, 4);
            genes[0] = vez % 5 == 0 ? ESQUERDA : genes[0];  // board 1: solved at gene 0
            const Percurso inicio = percurso_inicial(menu(escolha));
            const Avaliacao inteira = avaliar(inicio, genes);
            Puzzle tabuleiro = menu(escolha);
            int jogados = 0;
            for (int corte : {0, 1, 2, 45, 89, 90}) {
                for (; jogados < corte; ++jogados) mover(tabuleiro, genes[jogados]);
                const Percurso cabeca = percorrer(inicio, genes, 0, corte);
                ASSERT_EQ(cabeca.branco, casa_do_branco(tabuleiro))
                    << escolha << " cut at " << corte;
                const Percurso fim = percorrer(cabeca, genes, corte, 90);
                ASSERT_EQ(fim.cont, inteira.aptidao) << escolha << " cut at " << corte;
                ASSERT_EQ(fim.movimentos, inteira.movimentos) << escolha << " cut at " << corte;
            }
        }
    }
}

}  // namespace
