/*
 * Checks the shortest-path code of the 3x3 board against a separate breadth-first search that
 * starts at the goal. That search fills one map of distances, which several tests use as the
 * reference for the table, the parity check, the paths read off the table and the results of
 * otimo_ida. A board absent from the map counts as unsolvable, and further unsolvable boards are
 * made by exchanging two tiles. The last test asks for distances from several threads at once.
 */
#include "board/otimo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

#include "board/tabuleiros.h"
#include "jogadas.h"

namespace {

// The distance of every board that the goal reaches (tests/jogadas.h).
const std::map<Puzzle, int>& distancias_do_objetivo() {
    // Filled on the first call and kept until the process ends, so tests sharing a process pay for
    // the search once.
    static const std::map<Puzzle, int> distancias = distancias_por_largura(OBJETIVO);
    return distancias;
}

bool leva_ao_objetivo(Puzzle PUZZLE, const std::vector<int>& caminho) {
    for (int mov : caminho) mover(PUZZLE, mov);
    return PUZZLE == OBJETIVO;
}

// Two tiles exchanged: the parity changes, so one of the two cannot be solved.
Puzzle com_pecas_trocadas(Puzzle PUZZLE) {
    // Points into the function's own copy of the board, so the loops must bind rows and values by
    // reference for the swap to change it.
    int* primeira = nullptr;
    for (auto& linha : PUZZLE)
        for (int& valor : linha) {
            // The blank is skipped because exchanging it with a neighbouring tile is an ordinary
            // move, which leaves the board solvable. In DISTANTE the tiles 8 and 7 change places.
            if (valor == 0) continue;
            if (primeira == nullptr) {
                primeira = &valor;
            } else {
                std::swap(*primeira, valor);
                return PUZZLE;
            }
        }
    return PUZZLE;
}

const Puzzle DISTANTE{{{8, 7, 6}, {0, 4, 1}, {2, 5, 3}}};

TEST(Otimo, BoardsAtEachDistanceAndTheTwoFarthest) {
    // The index is the distance: one board at 0, the goal itself, two at 1 and two at 31. The sum
    // is 9!/2 = 181440, half of all arrangements.
    const std::array<int, 32> contagem{1,     2,     4,     8,     16,    20,    39,    62,
                                       116,   152,   286,   396,   748,   1024,  1893,  2512,
                                       4485,  5638,  9529,  10878, 16993, 17110, 23952, 20224,
                                       24047, 15578, 14560, 6274,  3910,  760,   221,   2};
    EXPECT_EQ(contagem_por_distancia(), contagem);
    EXPECT_EQ(std::accumulate(contagem.begin(), contagem.end(), 0), 181440);
    EXPECT_EQ(TABULEIROS_ALCANCAVEIS, 181440);

    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    EXPECT_EQ(todos.size(), 181440u);
    std::vector<Puzzle> mais_distantes;
    std::copy_if(todos.begin(), todos.end(), std::back_inserter(mais_distantes),
                 [](const Puzzle& p) { return distancia_otima(p) == 31; });
    // copy_if keeps the order of the list, so the two boards must also come in this sequence.
    EXPECT_EQ(mais_distantes, (std::vector<Puzzle>{TABULEIROS_MENU[2], DISTANTE}));

    // As many with the blank in each cell: what bounds a search's nodes.
    std::array<int, 9> por_casa{};
    for (const Puzzle& p : todos) ++por_casa[static_cast<std::size_t>(casa_do_branco(p))];
    std::array<int, 9> esperado{};
    // An even share for each of the nine cells: 181440 / 9 = 20160.
    esperado.fill(20160);
    EXPECT_EQ(por_casa, esperado);
}

TEST(Otimo, TableAndParityAgreeWithAPlainBreadthFirstSearch) {
    const std::map<Puzzle, int>& esperado = distancias_do_objetivo();
    ASSERT_EQ(esperado.size(), 181440u);
    // A map orders boards row by row, value by value: the documented order.
    std::vector<Puzzle> em_ordem;
    for (const auto& [PUZZLE, d] : esperado) em_ordem.push_back(PUZZLE);
    EXPECT_EQ(tabuleiros_resolviveis(), em_ordem);

    std::array<int, 9> valores{};
    // next_permutation goes through all 9! = 362880 arrangements only if it starts from the sorted
    // one.
    std::iota(valores.begin(), valores.end(), 0);
    int diferentes = 0;
    do {
        Puzzle PUZZLE{};
        for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
        const auto achado = esperado.find(PUZZLE);
        const int d = achado == esperado.end() ? -1 : achado->second;
        // Each disagreement adds one to a single counter, so a broken table gives one failed
        // expectation instead of hundreds of thousands.
        diferentes += resolvivel(PUZZLE) != (d >= 0);
        diferentes += distancia_otima(PUZZLE) != d;
    } while (std::next_permutation(valores.begin(), valores.end()));
    EXPECT_EQ(diferentes, 0);
}

TEST(Otimo, EveryPathOffTheTableIsShortestAndReachesTheGoal) {
    int errados = 0;
    for (const auto& [PUZZLE, d] : distancias_do_objetivo()) {
        const std::vector<int> caminho = caminho_otimo(PUZZLE);
        // The search gives d as the shortest distance, so a path of exactly d moves that ends at
        // the goal is a shortest one.
        errados +=
            caminho.size() != static_cast<std::size_t>(d) || !leva_ao_objetivo(PUZZLE, caminho);
    }
    EXPECT_EQ(errados, 0);
}

TEST(Otimo, IdaFindsShortestPaths) {
    const std::map<Puzzle, int>& esperado = distancias_do_objetivo();
    std::vector<Puzzle> tabuleiros{OBJETIVO, DISTANTE};
    tabuleiros.insert(tabuleiros.end(), TABULEIROS_MENU.begin(), TABULEIROS_MENU.end());
    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    std::mt19937 gerador(2026);
    std::uniform_int_distribution<std::size_t> sorteio(0, todos.size() - 1);
    for (int i = 0; i < 300; ++i) tabuleiros.push_back(todos[sorteio(gerador)]);
    for (const Puzzle& PUZZLE : tabuleiros) {
        SCOPED_TRACE(testing::PrintToString(PUZZLE));
        const ResultadoOtimo r = otimo_ida(PUZZLE);
        const auto d = static_cast<std::size_t>(esperado.at(PUZZLE));
        EXPECT_EQ(r.caminho.size(), d);
        EXPECT_TRUE(leva_ao_objetivo(PUZZLE, r.caminho));
        // Every board on the path but the goal was expanded.
        EXPECT_GE(r.explorados, d);
        if (d == 0) {
            EXPECT_EQ(r.explorados, 0u);
        }
    }
}

TEST(Otimo, BoardsThatCannotBeSolvedAreToldApart) {
    std::vector<Puzzle> tabuleiros{com_pecas_trocadas(OBJETIVO),
                                   com_pecas_trocadas(DISTANTE),
                                   {{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}},
                                   {{{1, 2, 3}, {4, 5, 6}, {8, 7, 0}}}};
    for (const Puzzle& p : TABULEIROS_MENU) tabuleiros.push_back(com_pecas_trocadas(p));
    for (const Puzzle& PUZZLE : tabuleiros) {
        SCOPED_TRACE(testing::PrintToString(PUZZLE));
        EXPECT_FALSE(resolvivel(PUZZLE));
        EXPECT_EQ(distancia_otima(PUZZLE), -1);
        EXPECT_EQ(caminho_otimo(PUZZLE), std::vector<int>{});
        const ResultadoOtimo r = otimo_ida(PUZZLE);
        // The goal has an empty path too, so it takes the parity check and the -1 above to tell
        // these boards from it.
        EXPECT_EQ(r.caminho, std::vector<int>{});
        EXPECT_EQ(r.explorados, 0u);
    }
}

// Each test runs in a process of its own, so here the table is first built
// while several threads ask for it at once.
TEST(Otimo, TableBuiltOnceWhileSeveralThreadsAsk) {
    // -2 is neither a distance nor the -1 of an unsolvable board, so a slot that no thread wrote
    // would show.
    std::vector<int> distancia(4, -2);
    {
        // The block makes the jthread destructors join before the results are compared. Each
        // thread writes only its own element, so the vector needs no lock.
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < distancia.size(); ++i)
            threads.emplace_back([&distancia, i] {
                distancia[i] = distancia_otima(i % 2 == 0 ? DISTANTE : TABULEIROS_MENU[1]);
            });
    }
    EXPECT_EQ(distancia, (std::vector<int>{31, 26, 31, 26}));
}

}  // namespace
