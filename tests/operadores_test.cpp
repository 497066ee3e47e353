// Breeding the next generation.
#include "evolver/operadores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

#include "cromossomos.h"

namespace {

// Rows 0-99 the elite, 100-119 ten crossover pairs cut at gene 36, 120-137
// eighteen mutants, 138-999 fresh walks; every draw predicted in order.
TEST_F(Evolver, BreedingLaysOutEliteCrossoverMutantsAndRefill) {
    const Puzzle inicio = menu(3);
    Puzzle PUZZLE = inicio;
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    populacao_inicial(PUZZLE, POPULACAO, gerador);
    // A crossover child of the first generation carries refused genes: breed
    // twice so that the mutants and children are made from such rows too.
    VetAptidao VET_APTIDAO{};
    Avaliacoes avaliacoes = nada_avaliado(1000);
    auto s = std::make_unique<Solucoes>();
    std::ostringstream marcas;
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 0, *s, avaliacoes, marcas_em(marcas));
    operadores(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 1, *s, avaliacoes, marcas_em(marcas));

    // The elite: the 100 lowest fitness values, ties in row order.
    std::vector<std::size_t> ranking(POPULACAO.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&](std::size_t a, std::size_t b) { return VET_APTIDAO[a] < VET_APTIDAO[b]; });
    const Populacao anterior = POPULACAO;
    Gerador sorteio = gerador;

    operadores(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);

    EXPECT_EQ(PUZZLE, inicio);
    EXPECT_EQ(POP_AUX, anterior);  // the populations were exchanged, not copied
    ASSERT_EQ(POPULACAO.size(), 1000u);
    for (std::size_t i = 0; i < 100; ++i)
        ASSERT_EQ(copia(POPULACAO[i]), copia(anterior[ranking[i]])) << i;

    const Cromossomo melhor = copia(POPULACAO[0]);
    for (std::size_t par = 0; par < 10; ++par) {
        SCOPED_TRACE(par);
        const Cromossomo pai2 = copia(POPULACAO[sorteio() % 100]);
        Cromossomo filho1 = pai2;
        Cromossomo filho2 = melhor;
        std::copy_n(melhor.begin(), 36, filho1.begin());
        std::copy_n(pai2.begin(), 36, filho2.begin());
        EXPECT_EQ(copia(POPULACAO[100 + 2 * par]), filho1);
        EXPECT_EQ(copia(POPULACAO[101 + 2 * par]), filho2);
    }

    for (std::size_t linha = 120; linha < 138; ++linha) {
        SCOPED_TRACE(linha);
        const Cromossomo pai = copia(POPULACAO[sorteio() % 100]);
        const auto gene = static_cast<int>(sorteio() % 90);
        EXPECT_EQ(copia(POPULACAO[linha]), passeio_esperado(sorteio, inicio, pai, gene));
    }
    for (std::size_t linha = 138; linha < 1000; ++linha)
        ASSERT_EQ(copia(POPULACAO[linha]), passeio_esperado(sorteio, inicio, Cromossomo(90)))
            << linha;
    EXPECT_EQ(sorteio, gerador);  // no other draw, no reseeding

    // What is known of the new rows is what replaying them gives; only the
    // crossover children are left to be replayed.
    for (std::size_t linha = 0; linha < 1000; ++linha) {
        SCOPED_TRACE(linha);
        const Avaliacao a = avaliacoes[linha];
        if (linha >= 100 && linha < 120) {
            EXPECT_EQ(a.aptidao, -1);
            continue;
        }
        const Avaliacao esperada = replay(inicio, POPULACAO[linha]);
        ASSERT_EQ(a.aptidao, esperada.aptidao);
        ASSERT_EQ(a.movimentos, esperada.movimentos);
    }
}

}  // namespace
