// Ranking the population by fitness.
#include "evolver/ordena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

TEST(Ordena, StableAscendingRankingOfTheBestRows) {
    std::vector<int> identidade(1000);
    std::iota(identidade.begin(), identidade.end(), 0);
    const std::vector<int> invertida(identidade.rbegin(), identidade.rend());

    struct Caso {
        const char* nome;
        std::vector<int> aptidoes;
        std::vector<int> ordem;  // rows, best first; only the first few
    };
    std::vector<int> descendente(1000);
    // Fitness falls from 5000 at row 0 to 4001 at row 999, so the last row ranks first.
    for (std::size_t i = 0; i < descendente.size(); ++i)
        descendente[i] = 5000 - static_cast<int>(i);
    auto dois_iguais = std::vector<int>(1000, 100);
    // Rows 5 and 9 share the smallest value, so they lead in row order and the rest follow from 0
    // with those two left out.
    dois_iguais[5] = dois_iguais[9] = 7;
    auto empates = std::vector<int>(1000, 50);
    empates[999] = empates[500] = empates[3] = 9;  // ties in row order, wherever they stand
    const Caso casos[] = {
        {"sorted", std::vector<int>(identidade), identidade},
        {"all equal", std::vector<int>(1000, 3), identidade},
        {"descending", descendente, invertida},
        {"two equal smallest", dois_iguais, {5, 9, 0, 1, 2, 3, 4, 6, 7, 8, 10}},
        {"equal values far apart", empates, {3, 500, 999, 0, 1, 2, 4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const VetAptidao VET_APTIDAO = caso.aptidoes;
        const std::vector<int> ordem = ordena(VET_APTIDAO, 1000);
        ASSERT_EQ(ordem.size(), 1000u);
        // Only as many rows as the case lists are compared; the size check above keeps that within
        // the ranking.
        EXPECT_TRUE(std::equal(caso.ordem.begin(), caso.ordem.end(), ordem.begin()));
        std::vector<int> vistas = ordem;
        std::sort(vistas.begin(), vistas.end());
        EXPECT_EQ(vistas, identidade);  // every row once
        for (std::size_t i = 1; i < ordem.size(); ++i) {
            const int antes = caso.aptidoes[static_cast<std::size_t>(ordem[i - 1])];
            const int agora = caso.aptidoes[static_cast<std::size_t>(ordem[i])];
            // Fitness must rise, or stay equal while the row number rises. When all values are
            // equal, only the second half of the condition can hold.
            ASSERT_TRUE(antes < agora || (antes == agora && ordem[i - 1] < ordem[i])) << i;
        }
        // Asking for 100 rows must give the first 100 of the full ranking, so a partial sort that
        // broke ties differently would fail here.
        const std::vector<int> elite = ordena(VET_APTIDAO, 100);
        EXPECT_TRUE(std::equal(elite.begin(), elite.end(), ordem.begin()));
        EXPECT_EQ(elite.size(), 100u);
    }
}

}  // namespace
