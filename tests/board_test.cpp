/*
 * Checks the board's goal test, blank search, moves and printout, the heuristics, and the menu
 * that turns a line of input into a board. Most tests walk a table of cases with the expected
 * values written out. The menu tests read from and write to string streams, so the whole output,
 * prompts and refusals included, is compared exactly. Boards are named by their menu choice, 1 to
 * 8.
 */
#include "board/board.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <system_error>
#include <vector>

#include "board/heuristics.h"
#include "consola/menu.h"
#include "jogadas.h"
#include "textos.h"

namespace {

// Choices count from 1 and the table from 0, so `escolha` must be 1 to 8. The result is a copy
// that a test may change freely.
Puzzle menu(int escolha) {
    return TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
}

// Works on its own copy, so the caller's board stays as it was. A refused move does not stop the
// moves after it.
Puzzle jogar(Puzzle PUZZLE, std::initializer_list<int> movimentos) {
    for (int mov : movimentos) mover(PUZZLE, mov);
    return PUZZLE;
}

TEST(Board, GoalTestAndBlankOfEveryMenuBoard) {
    EXPECT_EQ(verificar(OBJETIVO), 1);
    // Row and column of the blank, both from 0: board 1 has it at row 0, column 1.
    const std::array<std::pair<int, int>, 8> brancos{
        {{0, 1}, {1, 1}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 2}, {2, 2}}};
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        EXPECT_EQ(verificar(menu(escolha)), 0);
        // -1 is no row or column, so a search that wrote nothing would not match.
        int linha = -1;
        int coluna = -1;
        posicao_zero(menu(escolha), linha, coluna);
        EXPECT_EQ(std::make_pair(linha, coluna), brancos[static_cast<std::size_t>(escolha - 1)]);
    }
}

// Boards that hold no blank, or two, exist only here; the blank search still
// answers as board.h says: the leftmost blank of the lowest row holding one, and
// nothing written without a blank.
TEST(Board, BlankSearchOnOddBoards) {
    struct Caso {
        Puzzle PUZZLE;
        std::pair<int, int> branco;
    };
    // "Lowest" means nearest the bottom. The third board has blanks at (0,1), (2,1) and (2,2): row
    // 2 wins, then its leftmost column, giving (2,1). The last board has a 9 where the blank would
    // be, so both variables keep their -7.
    const Caso casos[] = {
        {{{{0, 1, 2}, {0, 4, 5}, {6, 7, 8}}}, {1, 0}},
        {{{{1, 0, 0}, {3, 4, 5}, {6, 7, 8}}}, {0, 1}},
        {{{{1, 0, 2}, {3, 4, 5}, {6, 0, 0}}}, {2, 1}},
        {{{{1, 9, 2}, {3, 4, 5}, {6, 7, 8}}}, {-7, -7}},
    };
    for (const Caso& caso : casos) {
        int linha = -7;
        int coluna = -7;
        posicao_zero(caso.PUZZLE, linha, coluna);
        EXPECT_EQ(std::make_pair(linha, coluna), caso.branco);
    }
}

TEST(Board, MovesThatSolveAndMovesThatAreRefused) {
    struct Caso {
        int escolha;
        std::initializer_list<int> movimentos;
        bool resolve;  // otherwise the board must stay as it was
    };
    // Moves are named by where the blank goes: on board 4 it starts at (1,1), and left then up
    // brings it to (0,0), its place in the goal. The false cases are of three kinds: moves off the
    // edge, such as down from row 2; codes that are no move, 4 and -1; and pairs that undo each
    // other.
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
    // The first line numbers the columns, and each row begins with its own number: in "1\t1\t0\t2"
    // the first 1 is the row and 1, 0, 2 are its squares.
    EXPECT_EQ(out.str(), "\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n");
}

TEST(Heuristics, TableOfBoards) {
    struct Caso {
        Puzzle PUZZLE;
        int trocadas, manhattan, invertidas;
    };
    // The blank counts as a piece in the first two measures. On the last board only the 4 is at
    // home, so 8 are out of place, and the blank's own distance of 4 brings the tiles' 20 to 24.
    // On the second board, 3 and 2 are each 3 steps from home, giving 6.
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
// What the menu prints before it reads anything; the expected outputs of the menu tests begin with
// it.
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
    // The loop takes its expected printout from imprimir_puzzle itself, so board 1 is also held to
    // a fixed text.
    std::istringstream in("1\n");
    std::ostringstream out;
    Puzzle PUZZLE{};
    criar_puzzle(PUZZLE, TEXTOS, in, out);
    EXPECT_EQ(out.str(), CABECALHO + textos::SEPARADOR + textos::IMPRESSAO_1);
}

// A choice is one whole line holding one integer from 1 to 8, blanks around
// it and a carriage return at its end aside.
TEST(Menu, WholeLinesAreChoicesRefusalsOrBlank) {
    struct Caso {
        std::string entrada;
        int escolha;  // 0: the input ended first
        int recusas;
    };
    // Blank lines are passed over without a refusal, while a line that is no valid choice costs
    // one and reading goes on: "0", "9" and "-1" give three refusals before the 7 is taken. The
    // case with a zero byte states its length, 3, because the string would otherwise end at that
    // byte.
    const Caso casos[] = {
        {"8\n", 8, 0},
        {" 3 \n", 3, 0},
        {"\t+3\t\n", 3, 0},
        {"03\n", 3, 0},
        {"3\r\n", 3, 0},
        {"3 \t\r\n", 3, 0},
        {"6", 6, 0},  // a last line without a newline is a line
        {"\n\n \t\n\r\n5\n", 5, 0},
        {std::string(100000, ' ') + "2\n", 2, 0},
        {"abc\n2\n", 2, 1},
        {"0\n9\n-1\n7\n", 7, 3},
        {"123456789012345678901234567890\n4\n", 4, 1},
        {"4294967299\n", 0, 1},  // 2^32 + 3: no wrapping round to 3
        {"9 1\n6\n", 6, 1},
        {"3abc\n", 0, 1},
        {"3.7\n", 0, 1},
        {"3 4\n", 0, 1},
        {std::string("3\0\n", 3), 0, 1},
        {"3\r4\n", 0, 1},
        {"\r3\n", 0, 1},
        {"3\f\n", 0, 1},
        {"-3\n", 0, 1},
        {"+\n", 0, 1},
        {"+ 3\n", 0, 1},
        {"abc", 0, 1},  // refused, then the end of the input
        {std::string(1 << 20, 'x'), 0, 1},
        {"", 0, 0},
        {"\n\n", 0, 0},
        {"0\n-5\n", 0, 2},
    };
    for (const Caso& caso : casos) {
        // Some inputs run to a million characters, so the trace shows only the first 40.
        SCOPED_TRACE(testing::PrintToString(caso.entrada.substr(0, 40)));
        std::istringstream in(caso.entrada);
        std::ostringstream out;
        const Escolha escolha = ler_escolha(TEXTOS, in, out);
        EXPECT_EQ(escolha.op, caso.escolha);
        // Running out of input is not a read error, so the message stays empty even when no choice
        // was made.
        EXPECT_EQ(escolha.erro, "");
        std::string esperado = CABECALHO;
        for (int i = 0; i < caso.recusas; ++i) esperado += textos::RECUSA;
        EXPECT_EQ(out.str(), esperado);
    }
}

// Gives `texto`, then fails as a disk or a terminal can.
class EntradaQueFalha : public std::stringbuf {
  public:
    explicit EntradaQueFalha(const std::string& texto) : std::stringbuf(texto) {}

  protected:
    // Called when the buffered text is used up: where a plain string buffer would report the end,
    // this one throws. The stream's input functions catch that and set badbit, which tells a
    // failure from an ordinary end.
    int_type underflow() override {
        const int_type c = std::stringbuf::underflow();
        if (traits_type::eq_int_type(c, traits_type::eof()))
            throw std::system_error(EIO, std::generic_category());
        return c;
    }
};

TEST(Menu, NoChoiceLeavesTheBoardUntouchedAndSaysWhy) {
    struct Caso {
        bool falha;
        std::string erros;
    };
    const Caso casos[] = {
        {false, textos::SEM_ESCOLHA},
        {true, "Erro: nao foi possivel ler a entrada: Input/output error\n"},
    };
    // Both inputs hold one refused line and differ only in what follows it, so the output must be
    // equal and only the error text may differ.
    for (const Caso& caso : casos) {
        EntradaQueFalha falha("x\n");
        std::istringstream normal("x\n");
        std::istream in(caso.falha ? static_cast<std::streambuf*>(&falha) : normal.rdbuf());
        std::ostringstream out;
        std::ostringstream err;
        // Starts as the goal, which no menu board equals, so a board filled in by mistake would
        // show.
        Puzzle PUZZLE = OBJETIVO;
        EXPECT_FALSE(criar_puzzle(PUZZLE, TEXTOS, in, out, err));
        EXPECT_EQ(PUZZLE, OBJETIVO);
        EXPECT_EQ(out.str(), CABECALHO + textos::RECUSA);
        EXPECT_EQ(err.str(), caso.erros);
    }
}

}  // namespace
