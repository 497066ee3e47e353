// Any goal board: the measures, the parity, the shortest solutions, the
// depth-first search and the genetic search toward a goal other than the
// usual one. Renaming the tiles of a board and its goal alike changes no
// result; distances toward another goal agree with a plain breadth-first
// search from it.
#include "board/objetivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <numeric>
#include <random>
#include <sstream>
#include <vector>

#include "board/heuristics.h"
#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "evolver/relatorio.h"
#include "jogadas.h"
#include "seeker/busca.h"

namespace {

// The other common goal board.
constexpr Puzzle OUTRO{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}};

// The tiles renamed: tile v becomes nome[v]; the blank stays the blank.
using Nomes = std::array<int, 9>;

Puzzle renomeado(Puzzle PUZZLE, const Nomes& nome) {
    for (auto& linha : PUZZLE)
        for (int& valor : linha) valor = nome[static_cast<std::size_t>(valor)];
    return PUZZLE;
}

Nomes nomes_ao_acaso(std::mt19937& gerador) {
    Nomes nome{};
    std::iota(nome.begin(), nome.end(), 0);
    std::shuffle(nome.begin() + 1, nome.end(), gerador);
    return nome;
}

Puzzle tabuleiro_ao_acaso(std::mt19937& gerador) {
    std::array<int, 9> valores{};
    std::iota(valores.begin(), valores.end(), 0);
    std::shuffle(valores.begin(), valores.end(), gerador);
    Puzzle PUZZLE{};
    for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
    return PUZZLE;
}

// Boards worked out by hand toward the other goal.
TEST(Objetivo, MeasuresTowardAnotherGoal) {
    struct Caso {
        Puzzle PUZZLE;
        int trocadas, manhattan, inversoes;
    };
    const Caso casos[] = {
        {OUTRO, 0, 0, 0},
        {{{{2, 1, 3}, {4, 5, 6}, {7, 8, 0}}}, 2, 2, 1},  // 2 stands just after 1 in the goal
        {{{{1, 2, 3}, {4, 5, 6}, {7, 0, 8}}}, 2, 2, 1},  // the blank's goal cell follows 8's
        {{{{1, 3, 2}, {5, 4, 6}, {8, 7, 0}}}, 6, 6, 3},
        {OBJETIVO, 9, 16, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.PUZZLE));
        EXPECT_EQ(pecas_trocadas(c.PUZZLE, OUTRO), c.trocadas);
        EXPECT_EQ(distancia_man(c.PUZZLE, OUTRO), c.manhattan);
        EXPECT_EQ(inversoes(c.PUZZLE, OUTRO), c.inversoes);
    }
    EXPECT_TRUE(resolvivel(OBJETIVO, OUTRO));  // the tiles in the same order: no pair out of it
    EXPECT_TRUE(resolvivel(OUTRO, OUTRO));
    EXPECT_TRUE(resolvivel({{{1, 2, 3}, {4, 5, 6}, {0, 7, 8}}}, OUTRO));
    EXPECT_FALSE(resolvivel({{{2, 1, 3}, {4, 5, 6}, {7, 8, 0}}}, OUTRO));
}

TEST(Objetivo, OptimumTowardOtherGoalsAgreesWithABreadthFirstSearch) {
    std::mt19937 gerador(31);
    const Puzzle com_branco_no_centro{{{5, 3, 8}, {1, 0, 7}, {2, 6, 4}}};
    for (const Puzzle& objetivo : {OUTRO, com_branco_no_centro, tabuleiro_ao_acaso(gerador)}) {
        SCOPED_TRACE("goal " + testing::PrintToString(objetivo));
        const std::map<Puzzle, int> esperado = distancias_por_largura(objetivo);
        ASSERT_EQ(esperado.size(), 181440u);
        std::array<int, 9> valores{};
        std::iota(valores.begin(), valores.end(), 0);
        int diferentes = 0;
        int maior = 0;
        do {
            Puzzle PUZZLE{};
            for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
            const auto achado = esperado.find(PUZZLE);
            const int d = achado == esperado.end() ? -1 : achado->second;
            maior = std::max(maior, d);
            diferentes += resolvivel(PUZZLE, objetivo) != (d >= 0);
            diferentes += distancia_otima(PUZZLE, objetivo) != d;
        } while (std::next_permutation(valores.begin(), valores.end()));
        EXPECT_EQ(diferentes, 0);
        // Every board the search from the goal reaches, and no other: a batch's "todos".
        const std::vector<Puzzle> todos = tabuleiros_resolviveis(objetivo);
        EXPECT_EQ(todos.size(), esperado.size());
        EXPECT_TRUE(std::all_of(todos.begin(), todos.end(),
                                [&](const Puzzle& p) { return esperado.count(p) == 1; }));
        if (objetivo == OUTRO) {
            EXPECT_EQ(maior, 31);
        }
        // Paths off the table and by IDA*: as long as the distance, and they reach the goal.
        for (int i = 0; i < 12; ++i) {
            auto it = esperado.begin();
            std::advance(it, static_cast<long>(gerador() % esperado.size()));
            const auto& [PUZZLE, d] = *it;
            SCOPED_TRACE(testing::PrintToString(PUZZLE));
            for (const std::vector<int>& caminho :
                 {caminho_otimo(PUZZLE, objetivo), otimo_ida(PUZZLE, objetivo).caminho}) {
                EXPECT_EQ(static_cast<int>(caminho.size()), d);
                Puzzle fim = PUZZLE;
                for (int mov : caminho) mover(fim, mov);
                EXPECT_EQ(fim, objetivo);
            }
        }
    }
}

// A board and its goal with the tiles renamed alike give what they gave:
// the measures, the parity, the optimum, the depth-first search at two
// limits and a genetic run with a seed.
TEST(Objetivo, RenamingTheTilesOfABoardAndItsGoalChangesNoResult) {
    std::mt19937 gerador(8);
    const Puzzle objetivos[] = {OBJETIVO, OUTRO, tabuleiro_ao_acaso(gerador)};
    int resolvidos = 0;
    for (const Puzzle& objetivo : objetivos) {
        for (int i = 0; i < 3; ++i) {
            const Puzzle PUZZLE = i == 0 ? TABULEIROS_MENU[1] : tabuleiro_ao_acaso(gerador);
            const Nomes nome = nomes_ao_acaso(gerador);
            const Puzzle a = renomeado(PUZZLE, nome);
            const Puzzle g = renomeado(objetivo, nome);
            SCOPED_TRACE(testing::PrintToString(PUZZLE) + " toward " +
                         testing::PrintToString(objetivo));

            EXPECT_EQ(pecas_trocadas(a, g), pecas_trocadas(PUZZLE, objetivo));
            EXPECT_EQ(distancia_man(a, g), distancia_man(PUZZLE, objetivo));
            EXPECT_EQ(inversoes(a, g), inversoes(PUZZLE, objetivo));
            ASSERT_EQ(resolvivel(a, g), resolvivel(PUZZLE, objetivo));
            resolvidos += resolvivel(PUZZLE, objetivo);
            EXPECT_EQ(distancia_otima(a, g), distancia_otima(PUZZLE, objetivo));
            EXPECT_EQ(caminho_otimo(a, g), caminho_otimo(PUZZLE, objetivo));
            const ResultadoOtimo ida = otimo_ida(PUZZLE, objetivo);
            const ResultadoOtimo ida_renomeado = otimo_ida(a, g);
            EXPECT_EQ(ida_renomeado.caminho, ida.caminho);
            EXPECT_EQ(ida_renomeado.explorados, ida.explorados);

            for (int limite : {30, 100}) {
                Buscador b1({limite, objetivo});
                Buscador b2({limite, g});
                const ResultadoBusca r1 = b1.buscar(PUZZLE);
                const ResultadoBusca r2 = b2.buscar(a);
                EXPECT_EQ(r2.resolvido, r1.resolvido);
                EXPECT_EQ(r2.profundidade, r1.profundidade);
                EXPECT_EQ(r2.caminho, r1.caminho);
                EXPECT_EQ(r2.fechados, r1.fechados);
                EXPECT_EQ(r2.nos, r1.nos);
            }

            ParametrosGeneticos p1{.geracoes = 150, .objetivo = objetivo};
            ParametrosGeneticos p2{.geracoes = 150, .objetivo = g};
            const auto c1 = nova_corrida(PUZZLE, 20261215, p1);
            const auto c2 = nova_corrida(a, 20261215, p2);
            std::ostringstream m1, m2, r1, r2;
            evoluir(*c1, marcas_em(m1));
            evoluir(*c2, marcas_em(m2));
            imprimir_solucoes(c1->solucoes, r1);
            imprimir_solucoes(c2->solucoes, r2);
            EXPECT_EQ(m2.str(), m1.str());
            EXPECT_EQ(r2.str(), r1.str());
            EXPECT_EQ(c2->VET_APTIDAO, c1->VET_APTIDAO);
            EXPECT_EQ(c2->POPULACAO, c1->POPULACAO);
        }
    }
    EXPECT_GT(resolvidos, 1);
}

}  // namespace
