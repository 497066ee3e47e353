// The numbers of a run are checked before it starts: each refusal names
// the number and why, in the words the lab shows its users.
#include "evolver/parametros.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "evolver/corrida.h"
#include "seeker/busca.h"

namespace {

// The evolver's and the seeker's own values, written out.
TEST(Parametros, DefaultsAreThePrograms) {
    // Value by value, this pins what a default-constructed set holds. The refusal table in the
    // next test changes one or a few fields and leaves the rest at these defaults, so altering a
    // default also shifts the limits and sums expected there.
    const ParametrosGeneticos p;
    EXPECT_EQ(p.populacao, 1000);
    EXPECT_EQ(p.cromossomo, 90);
    EXPECT_EQ(p.geracoes, 1500);
    EXPECT_EQ(p.elite, 100);
    EXPECT_EQ(p.pares, 10);
    EXPECT_EQ(p.corte, 36);
    EXPECT_EQ(p.mutantes, 18);
    // The extra parentheses are needed: the preprocessor would otherwise split the macro's
    // arguments at the commas inside the braces.
    EXPECT_EQ(p.pesos, (PesosDoPasso{36, 18, 2}));
    EXPECT_EQ(p.objetivo, (Puzzle{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}}));
    EXPECT_EQ(ParametrosBusca{}.profundidade, 100);
    EXPECT_EQ(ParametrosBusca{}.objetivo, p.objetivo);
    // The defaults must pass their own check; an empty optional means accepted.
    EXPECT_EQ(recusa(p), std::nullopt);
    EXPECT_EQ(recusa(ParametrosBusca{}), std::nullopt);
}

TEST(Parametros, EveryInvalidSetIsRefusedWithItsReason) {
    // A case sets only the fields it names. The expected text also fixes which reason wins when
    // several apply: a chromosome of 1 leaves the default cut of 36 out of range too, yet the
    // chromosome is what gets reported.
    struct Caso {
        ParametrosGeneticos p;
        std::optional<std::string> motivo;
    };
    // Every value lies within 0 to 8, so only the repeated 7 can be the reason for refusal.
    const Puzzle repetido{{{0, 1, 2}, {3, 4, 5}, {6, 7, 7}}};
    // Sums count two children per pair: elite 963 + 2 x 10 + 18 mutants = 1001, one too many,
    // while 962 fits exactly. The cut must stay below the chromosome length, hence 89 for 90 genes
    // and 35 for 36. The run's total counts one more generation than asked: 10000 x 1000 x 2001 is
    // over 20000000000, and 1998 generations give 19990000000, which is accepted.
    const Caso casos[] = {
        {{.populacao = 0}, "a população deve estar entre 1 e 100000 (recebido: 0)"},
        {{.populacao = 100001}, "a população deve estar entre 1 e 100000 (recebido: 100001)"},
        {{.cromossomo = 1}, "o cromossomo deve estar entre 2 e 1000 (recebido: 1)"},
        {{.cromossomo = 1001}, "o cromossomo deve estar entre 2 e 1000 (recebido: 1001)"},
        {{.geracoes = -1}, "o número de gerações deve estar entre 0 e 100000 (recebido: -1)"},
        {{.geracoes = 100001},
         "o número de gerações deve estar entre 0 e 100000 (recebido: 100001)"},
        {{.elite = 0}, "a elite deve estar entre 1 e 1000 (recebido: 0)"},
        {{.elite = 1001}, "a elite deve estar entre 1 e 1000 (recebido: 1001)"},
        {{.pares = -1}, "o número de pares de cruzamento deve estar entre 0 e 1000 (recebido: -1)"},
        {{.mutantes = -1}, "o número de mutantes deve estar entre 0 e 1000 (recebido: -1)"},
        {{.corte = 0}, "o corte do cruzamento deve estar entre 1 e 89 (recebido: 0)"},
        {{.corte = 90}, "o corte do cruzamento deve estar entre 1 e 89 (recebido: 90)"},
        {{.cromossomo = 36}, "o corte do cruzamento deve estar entre 1 e 35 (recebido: 36)"},
        {{.pesos = {-1, 18, 2}},
         "o peso das peças trocadas deve estar entre 0 e 1000 (recebido: -1)"},
        {{.pesos = {36, 1001, 2}},
         "o peso da distância de manhattan deve estar entre 0 e 1000 (recebido: 1001)"},
        {{.pesos = {36, 18, 1001}},
         "o peso das inversões deve estar entre 0 e 1000 (recebido: 1001)"},
        {{.elite = 963},
         "a elite, os filhos do cruzamento e os mutantes (1001) não cabem na população (1000)"},
        {{.pares = 442},
         "a elite, os filhos do cruzamento e os mutantes (1002) não cabem na população (1000)"},
        {{.mutantes = 881},
         "a elite, os filhos do cruzamento e os mutantes (1001) não cabem na população (1000)"},
        {{.populacao = 100000, .cromossomo = 101},
         "população x cromossomo (10100000) passa de 10000000 genes"},
        {{.populacao = 10000, .cromossomo = 1000, .geracoes = 2000},
         "população x cromossomo x (gerações + 1) passa de 20000000000 genes"},
        {{.objetivo = repetido}, "objetivo inválido: o valor 7 aparece mais de uma vez"},
        // At the edges, accepted.
        {{.elite = 962}, std::nullopt},
        {{.populacao = 1, .elite = 1, .pares = 0, .mutantes = 0}, std::nullopt},
        {{.cromossomo = 2, .corte = 1}, std::nullopt},
        {{.populacao = 10000, .cromossomo = 1000, .geracoes = 1998}, std::nullopt},
        {{.pesos = {0, 0, 1000}}, std::nullopt},
    };
    for (const Caso& caso : casos) {
        // Accepted cases have no reason to show, so they all share one label in a failure message.
        SCOPED_TRACE(caso.motivo.value_or("accepted"));
        EXPECT_EQ(recusa(caso.p), caso.motivo);
    }
}

// Both ends of the range are tried from each side: -1 and 3001 are refused with the same text,
// which does not repeat the number received, while 0 and 3000 pass.
TEST(Parametros, DepthLimitsAndGoalsOfTheDepthFirstSearch) {
    EXPECT_EQ(recusa(ParametrosBusca{.profundidade = -1}),
              "a profundidade limite deve estar entre 0 e 3000");
    EXPECT_EQ(recusa(ParametrosBusca{.profundidade = 3001}),
              "a profundidade limite deve estar entre 0 e 3000");
    EXPECT_EQ(recusa(ParametrosBusca{.profundidade = 0}), std::nullopt);
    EXPECT_EQ(recusa(ParametrosBusca{.profundidade = 3000}), std::nullopt);
    EXPECT_EQ(recusa(ParametrosBusca{.objetivo = {{{0, 1, 2}, {3, 4, 5}, {6, 7, 9}}}}),
              "objetivo inválido: o valor 9 não está entre 0 e 8");
}

// The deepest limit accepted, toward a goal that cannot be reached: the
// search closes every board it can reach, its recursion thousands deep.
TEST(Parametros, DeepestLimitSearchesTheWholeSpace) {
    // Read row by row without the 0, the start has no inversions and the goal has one (8 before
    // 7). A move on a board three wide never changes that parity, so no path exists.
    Buscador buscador({PROFUNDIDADE_LIMITE, {{{1, 0, 2}, {3, 4, 5}, {6, 8, 7}}}});
    const ResultadoBusca r = buscador.buscar({{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}});
    EXPECT_FALSE(r.resolvido);
    EXPECT_GT(r.fechados, 100000);
    // Half of the 9! arrangements, 181440, can be reached from any start; a higher count would
    // mean some board was closed twice.
    EXPECT_LE(r.fechados, 181440);
}

// A run's populations take two of population x chromosome genes, as ints.
TEST(Parametros, PopulationsHoldTheirGenesAndNoMore) {
    // 10000 rows of 200 genes make the 2000000 expected of each population. Building the run is
    // enough to allocate both, so no generation is executed here.
    const ParametrosGeneticos p{.populacao = 10000, .cromossomo = 200, .geracoes = 1};
    const Corrida c(p);
    EXPECT_EQ(c.POPULACAO.genes().size(), 2'000'000u);
    EXPECT_EQ(c.POP_AUX.genes().size(), 2'000'000u);
    EXPECT_EQ(c.POPULACAO.size(), 10000u);
    EXPECT_EQ(c.POPULACAO.comprimento(), 200u);
}

}  // namespace
