/*
 * Checks the ranking of 3x3 boards by exhaustion. A generator walks the permutations of 0 to 8 and
 * hands each one, laid out row by row, to a callback. One test compares the ranks with a running
 * counter; the other compares the neighbour ranks with those of boards made by real moves.
 * Mismatches are summed and asserted once after the walk.
 */
#include "board/posicao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "jogadas.h"

namespace {

// Every arrangement of the nine values, in lexicographic order.
template <typename F>
void para_cada_arranjo(F&& f) {
    std::array<int, 9> valores{};
    std::iota(valores.begin(), valores.end(), 0);
    do {
        Puzzle PUZZLE{};
        for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
        f(PUZZLE);
    } while (std::next_permutation(valores.begin(), valores.end()));
}

TEST(Posicao, CountsArrangementsInLexicographicOrder) {
    int esperada = 0;
    int erradas = 0;
    para_cada_arranjo([&](const Puzzle& PUZZLE) { erradas += posicao(PUZZLE) != esperada++; });
    EXPECT_EQ(esperada, PERMUTACOES);
    EXPECT_EQ(erradas, 0);
    EXPECT_EQ(posicao(OBJETIVO), 0);
    EXPECT_EQ(posicao({{{8, 7, 6}, {5, 4, 3}, {2, 1, 0}}}), PERMUTACOES - 1);
}

// The ranks one move away, against the ranks of the boards the moves make.
TEST(Posicao, RanksOfTheBoardsOneMoveAway) {
    int erradas = 0;
    para_cada_arranjo([&](const Puzzle& PUZZLE) {
        std::vector<int> esperadas;
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            Puzzle vizinho = PUZZLE;
            mover(vizinho, mov);
            // An unchanged board marks a move the blank cannot make, so no rank is expected for
            // it.
            if (vizinho != PUZZLE) esperadas.push_back(posicao(vizinho));
        }
        const PosicoesVizinhas v = posicoes_vizinhas(PUZZLE, posicao(PUZZLE));
        erradas += std::vector<int>(v.posicao.begin(), v.posicao.begin() + v.quantas) != esperadas;
    });
    EXPECT_EQ(erradas, 0);
}

}  // namespace
