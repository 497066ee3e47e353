// Fitness of a generation and the records of the solutions found.
#include "evolver/aptidao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cromossomos.h"

namespace {

// One record as the test compares it: moves, row in the population, fitness. The defaulted
// equality lets whole vectors of records be compared at once; the generation is checked apart.
struct Registro {
    int num, ind, apt;
    bool operator==(const Registro&) const = default;
};

TEST_F(Evolver, SolutionsAreRecordedWhenTheyBeatTheMostRecentRecord) {
    const Cromossomo C = comecando_com({3, 3, 2, 2});     // 4 moves, 470
    const Cromossomo B = comecando_com({3, 2, 2});        // 3 moves, 290
    const Cromossomo D = comecando_com({1, 0, 2});        // 3 moves, 290
    const Cromossomo F = comecando_com({0, 0, 0, 0, 2});  // 5 moves, 440
    const Cromossomo G = comecando_com({4, 0, 0, 0, 2});  // 5 moves, 440, other genes
    // Each entry of `linhas` plants genes at a row; a record's `ind` must come back as that row.
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const Cromossomo*>> linhas;
        std::vector<Registro> registros;
        std::string marcas;
    };
    // In "lower fitness", row 3 scores 470 and is recorded first; row 5 scores 290, which is below
    // 470, so it becomes record 2. The heading is printed before the first mark only, and a tab
    // goes before each later one.
    const Caso casos[] = {
        {"first record", {{7, &C}}, {{4, 7, 470}}, "\nAchei!!!\n1"},
        {"lower fitness", {{3, &C}, {5, &B}}, {{4, 3, 470}, {3, 5, 290}}, "\nAchei!!!\n1\t2"},
        {"equal is not recorded", {{3, &B}, {5, &D}}, {{3, 3, 290}}, "\nAchei!!!\n1"},
        {"worse in both", {{3, &B}, {5, &C}}, {{3, 3, 290}}, "\nAchei!!!\n1"},
        {"shorter but higher",
         {{0, &F}, {999, &C}},
         {{5, 0, 440}, {4, 999, 470}},
         "\nAchei!!!\n1\t2"},
        // G beats C, the most recent record, though not F, the best one; the
        // moves kept stay F's, the earliest of the two lowest.
        {"beats the most recent, not the best",
         {{0, &F}, {1, &C}, {2, &G}},
         {{5, 0, 440}, {4, 1, 470}, {5, 2, 440}},
         "\nAchei!!!\n1\t2\t3"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // All rows start with genes that never reach the goal from board 1, so only the planted
        // rows can make records.
        Populacao POPULACAO = populacao_de(sem_solucao());
        for (const auto& [linha, genes] : caso.linhas)
            std::ranges::copy(*genes, POPULACAO[static_cast<std::size_t>(linha)].begin());
        Puzzle PUZZLE = menu(1);
        VetAptidao VET_APTIDAO{};
        auto s = std::make_unique<Solucoes>();
        std::ostringstream out;
        aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 12, *s, marcas_em(out));

        // The board is passed as a variable, not a temporary, to show that scoring leaves it as it
        // was.
        EXPECT_EQ(PUZZLE, menu(1));
        EXPECT_EQ(out.str(), caso.marcas);
        std::vector<Registro> registros;
        for (int k = 0; k < s->cont_solucao; ++k) {
            registros.push_back({s->num_mov[k], s->ind_mov[k], s->apt_mov[k]});
            EXPECT_EQ(s->gera_mov[k], 12);
        }
        EXPECT_EQ(registros, caso.registros);
        for (std::size_t i = 0; i < POPULACAO.size(); ++i)
            ASSERT_EQ(VET_APTIDAO[i], replay(menu(1), POPULACAO[i]).aptidao);
        // The moves kept are those of the lowest fitness, earliest among equals.
        const Registro melhor =
            *std::min_element(registros.begin(), registros.end(),
                              [](const Registro& a, const Registro& b) { return a.apt < b.apt; });
        // Only the first `num` genes count as moves, so the comparison stops there. In the last
        // case rows 0 and 2 tie at 440 and min_element gives the first, row 0.
        const Cromossomo genes = copia(POPULACAO[static_cast<std::size_t>(melhor.ind)]);
        EXPECT_TRUE(std::equal(genes.begin(), genes.begin() + melhor.num, s->movimentos.begin()));
        // `melhor` is an index into the record arrays, not a row of the population.
        EXPECT_EQ(s->ind_mov[static_cast<std::size_t>(s->melhor)], melhor.ind);
    }
}

// The record arrays hold 10000 records: the 10000th is made, no 10001st.
TEST_F(Evolver, RecordsStopAtTenThousand) {
    Populacao POPULACAO = populacao_de(sem_solucao());
    std::ranges::copy(comecando_com({ESQUERDA}), POPULACAO[0].begin());
    // With 9999 records one slot is left; with 10000 there is none.
    for (const int antes : {9999, 10000}) {
        SCOPED_TRACE(antes);
        VetAptidao VET_APTIDAO{};
        auto s = std::make_unique<Solucoes>();
        // Stands in for a long run: the most recent record gets fitness 1000 and 90 moves, so row
        // 0, solved in one move with fitness 0, beats it both times. Only the limit can then keep
        // the record out.
        s->cont_solucao = antes;
        s->apt_mov[static_cast<std::size_t>(antes - 1)] = 1000;
        s->num_mov[static_cast<std::size_t>(antes - 1)] = 90;
        std::ostringstream out;
        aptidao(POPULACAO, menu(1), VET_APTIDAO, 0, *s, marcas_em(out));
        EXPECT_EQ(VET_APTIDAO[0], 0);
        if (antes == 9999) {
            EXPECT_EQ(s->cont_solucao, 10000);
            EXPECT_EQ(s->num_mov[9999], 1);
            // No heading here, since the list was not empty when the record was made.
            EXPECT_EQ(out.str(), "\t10000");
        } else {
            EXPECT_EQ(s->cont_solucao, 10000);
            EXPECT_EQ(out.str(), "");
        }
    }
}

}  // namespace
