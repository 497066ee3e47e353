#include "board/board.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "board/heuristics.h"
#include "board/menu.h"
#include "jogadas.h"
#include "textos.h"

namespace {

Puzzle menu(int escolha) {
    return TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
}

Puzzle jogar(Puzzle PUZZLE, std::initializer_list<int> movimentos) {
    for (int mov : movimentos) mover(PUZZLE, mov);
    return PUZZLE;
}

TEST(Board, GoalTestAndBlankOfEveryMenuBoard) {
    EXPECT_EQ(verificar(OBJETIVO), 1);
    const std::array<std::pair<int, int>, 8> brancos{
        {{0, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 2}, {2, 2}}};
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        EXPECT_EQ(verificar(menu(escolha)), 0);
        int linha = -1;
        int coluna = -1;
        posicao_zero(menu(escolha), linha, coluna);
        EXPECT_EQ(std::make_pair(linha, coluna), brancos[static_cast<std::size_t>(escolha - 1)]);
    }
}

TEST(Board, MovesThatSolveAndMovesThatAreRefused) {
    struct Caso {
        int escolha;
        std::initializer_list<int> movimentos;
        bool resolve;  // otherwise the board must stay as it was
    };
    const Caso casos[] = {
        {1, {ESQUERDA}, true},
        {4, {ESQUERDA, CIMA}, true},
        {5, {ESQUERDA, ESQUERDA, CIMA}, true},
        {1, {CIMA}, false},
        {5, {DIREITA}, false},
        {6, {BAIXO}, false},
        {6, {DIREITA}, false},
        {7, {BAIXO}, false},
        {7, {DIREITA}, false},
        {8, {BAIXO}, false},
        {8, {DIREITA}, false},
        {4, {4}, false},
        {4, {-1}, false},
        {4, {CIMA, BAIXO}, false},
        {4, {BAIXO, CIMA}, false},
        {4, {ESQUERDA, DIREITA}, false},
        {4, {DIREITA, ESQUERDA}, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message()
                     << "board " << caso.escolha << ", first move " << *caso.movimentos.begin());
        const Puzzle depois = jogar(menu(caso.escolha), caso.movimentos);
        EXPECT_EQ(depois, caso.resolve ? OBJETIVO : menu(caso.escolha));
    }
}

TEST(Board, PrintoutIsFiveTabSeparatedLines) {
    std::ostringstream out;
    imprimir_puzzle(menu(1), out);
    EXPECT_EQ(out.str(), "\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n");
}

TEST(Heuristics, TableOfBoards) {
    struct Caso {
        Puzzle PUZZLE;
        int trocadas, manhattan, invertidas;
    };
    std::vector<Caso> casos{
        {OBJETIVO, 0, 0, 0},
        {{{{0, 1, 3}, {2, 4, 5}, {6, 7, 8}}}, 2, 6, 0},
        {{{{0, 4, 2}, {1, 3, 5}, {6, 7, 8}}}, 3, 4, 0},
        {{{{0, 2, 1}, {3, 4, 5}, {6, 7, 8}}}, 2, 2, 1},
        {{{{8, 7, 6}, {5, 4, 3}, {2, 1, 0}}}, 8, 24, 6},
    };
    for (const textos::Tabuleiro& t : textos::TABULEIROS)
        casos.push_back({menu(t.escolha), t.trocadas, t.manhattan, t.inversoes});
    for (const Caso& caso : casos) {
        std::ostringstream nome;
        imprimir_puzzle(caso.PUZZLE, nome);
        SCOPED_TRACE(nome.str());
        EXPECT_EQ(pecas_trocadas(caso.PUZZLE), caso.trocadas);
        EXPECT_EQ(distancia_man(caso.PUZZLE), caso.manhattan);
        EXPECT_EQ(inversoes(caso.PUZZLE), caso.invertidas);
    }
}

// Any eight texts will do: each program's own are checked end to end.
constexpr TextosMenu TEXTOS{"\nA", "\nB", "\nC", "\nD", "\nE", "\nF", "\nG", "\nH"};
const std::string CABECALHO = "\nA\nB\nC\nD\nE\nF\nG\nH" + textos::PROMPT;

TEST(Menu, EveryChoiceFillsAndPrintsItsBoard) {
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        std::istringstream in(std::to_string(escolha) + "\n");
        std::ostringstream out;
        Puzzle PUZZLE{};
        ASSERT_TRUE(criar_puzzle(PUZZLE, TEXTOS, in, out));
        EXPECT_EQ(PUZZLE, menu(escolha));
        std::ostringstream impressao;
        imprimir_puzzle(menu(escolha), impressao);
        EXPECT_EQ(out.str(), CABECALHO + textos::SEPARADOR + impressao.str());
    }
    std::istringstream in("1\n");
    std::ostringstream out;
    Puzzle PUZZLE{};
    criar_puzzle(PUZZLE, TEXTOS, in, out);
    EXPECT_EQ(out.str(), CABECALHO + textos::SEPARADOR + textos::IMPRESSAO_1);
}

TEST(Menu, BadInputAsksAgainAndEndOfInputGivesUp) {
    struct Caso {
        const char* entrada;
        int escolha;  // 0: the input ended first
        int recusas;
    };
    const Caso casos[] = {
        {"8\n", 8, 0},
        {"  +3 trailing words\n", 3, 0},
        {"\n\n\n5\n", 5, 0},
        {"abc\n2\n", 2, 1},
        {"0\n9\n-1\n7\n", 7, 3},
        {"123456789012345678901234567890\n4\n", 4, 1},
        {"9 1\n6\n", 6, 1},  // the rest of a refused line is dropped
        {"", 0, 0},
        {"\n\n", 0, 0},
        {"abc\n", 0, 1},
        {"0\n-5\n", 0, 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        std::istringstream in(caso.entrada);
        std::ostringstream out;
        EXPECT_EQ(ler_escolha(TEXTOS, in, out), caso.escolha);
        std::string esperado = CABECALHO;
        for (int i = 0; i < caso.recusas; ++i) esperado += textos::RECUSA;
        EXPECT_EQ(out.str(), esperado);
    }
}

TEST(Menu, EndOfInputLeavesTheBoardUntouchedAndPrintsNoBoard) {
    std::istringstream in("x\n");
    std::ostringstream out;
    Puzzle PUZZLE = OBJETIVO;
    EXPECT_FALSE(criar_puzzle(PUZZLE, TEXTOS, in, out));
    EXPECT_EQ(PUZZLE, OBJETIVO);
    EXPECT_EQ(out.str(), CABECALHO + textos::RECUSA);
}

}  // namespace
