/*
 * Runs the evolver executable once per case with its menu choice as input, then checks what it
 * leaves on standard output and standard error and its exit status. The expected text is put
 * together from shared constants and the same board printer and compared exactly up to the point
 * where a run's results begin to vary. From there on, numbers are pulled out of the report by
 * their labels and checked against each other by replaying the printed moves with the board
 * operations.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "consola/menu.h"
#include "jogadas.h"
#include "processo.h"
#include "textos.h"

namespace {

// The number after every occurrence of `rotulo`, in order.
std::vector<int> numeros(const std::string& texto, const std::string& rotulo) {
    // Results keep the order of printing, so front() belongs to the record printed first.
    // std::stoi stops at the first character that is no digit: in "MOV: [1] = MOV ->2" the label
    // "MOV ->" matches once and gives 2. A label with no number after it makes std::stoi throw.
    std::vector<int> achados;
    for (auto at = texto.find(rotulo); at != std::string::npos; at = texto.find(rotulo, at + 1))
        achados.push_back(std::stoi(texto.substr(at + rotulo.size())));
    return achados;
}

TEST(EvolverCli, ChoiceOneFindsTheOneMoveSolution) {
    const Execucao r = executar(EVOLVER_PATH, "1\n");
    const std::string cabeca = textos::MENU_EVOLVER + textos::SEPARADOR + textos::IMPRESSAO_1 +
                               "\npecas trocadas: 2"
                               "\ndistancia de manhatan: 2"
                               "\ninversoes: 1\n" +
                               textos::PAUSA +
                               "\n------------------------ algoritmos geneticos "
                               "-----------------------------\n"
                               "resolvendo...\nAchei!!!\n1";
    EXPECT_EQ(r.saida.substr(0, cabeca.size()), cabeca);
    // Stops short of the individual's number, which depends on the seed.
    const std::string primeiro =
        "\n-------------  resolvido!!! ----------------------- \n"
        "\n-------- solucao [0]---------------- \n"
        "NUMERO DE MOVIMENTOS: 1\nNUMERO DO INDIVIDUO: ";
    EXPECT_NE(r.saida.find(primeiro), std::string::npos);
    EXPECT_EQ(numeros(r.saida, "VALOR DA APTIDAO: ").front(), 0);
    const std::string fim = "\nMOV: [1] = MOV ->2\n" + textos::ACABOU + textos::PAUSA;
    EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.status, 0);
}

// The board's three distances come first. The move list, replayed from the
// start board, must reach the goal exactly at its last move and score exactly
// the fitness of the record printed first. A run follows the clock, and on the
// far boards a search may find nothing; boards 1, 4 and 5, one to three moves
// from the goal, are always solved.
TEST(EvolverCli, EveryMenuBoardIsReportedAndSolvedByItsPrintedMoves) {
    for (const textos::Tabuleiro& t : textos::TABULEIROS) {
        const int escolha = t.escolha;
        SCOPED_TRACE(escolha);
        const Execucao r = executar(EVOLVER_PATH, std::to_string(escolha) + "\n");
        ASSERT_EQ(r.status, 0);
        std::ostringstream impressao;
        imprimir_puzzle(TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)], impressao);
        // Ends at "resolvendo..." without the newline, because a solved run and an unsolved one
        // differ from there on.
        const std::string cabeca = textos::MENU_EVOLVER + textos::SEPARADOR + impressao.str() +
                                   "\npecas trocadas: " + std::to_string(t.trocadas) +
                                   "\ndistancia de manhatan: " + std::to_string(t.manhattan) +
                                   "\ninversoes: " + std::to_string(t.inversoes) + "\n" +
                                   textos::PAUSA +
                                   "\n------------------------ algoritmos geneticos "
                                   "-----------------------------\nresolvendo...";
        EXPECT_EQ(r.saida.substr(0, cabeca.size()), cabeca);
        const std::vector<int> aptidoes = numeros(r.saida, "VALOR DA APTIDAO: ");
        const std::vector<int> contagens = numeros(r.saida, "NUMERO DE MOVIMENTOS: ");
        const std::vector<int> movimentos = numeros(r.saida, "MOV ->");
        // Boards 1, 4 and 5 are kept out of this branch, so an empty report for one of them fails
        // at the assertion below it.
        if (aptidoes.empty() && escolha != 1 && escolha != 4 && escolha != 5) {
            EXPECT_NE(r.saida.find("resolvendo...\nNAO ENCONTREI SOLUCAO\n" + textos::ACABOU),
                      std::string::npos);
            EXPECT_TRUE(movimentos.empty());
            continue;
        }
        ASSERT_FALSE(aptidoes.empty());
        // A lower fitness is better, so the records must come out best first.
        EXPECT_TRUE(std::is_sorted(aptidoes.begin(), aptidoes.end()));
        ASSERT_FALSE(contagens.empty());
        ASSERT_EQ(static_cast<int>(movimentos.size()), contagens.front());

        // A copy, since each move changes the board.
        Puzzle PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
        int aptidao = 0;
        for (std::size_t k = 0; k < movimentos.size(); ++k) {
            ASSERT_FALSE(verificar(PUZZLE)) << "goal reached before move " << k + 1;
            mover(PUZZLE, movimentos[k]);
            // Scored after the move, so the start board adds nothing unless a move returns to it.
            // On board 1 the moves 3, 2, 2 give 180 + 110 + 0 = 290, the goal itself scoring 0.
            aptidao += pontuacao(PUZZLE);
        }
        EXPECT_TRUE(verificar(PUZZLE));
        EXPECT_EQ(aptidao, aptidoes.front());
    }
}

TEST(EvolverCli, EndOfInputBeforeAChoiceIsAnError) {
    // A word is refused as a choice, and then the input ends: the output must stop at the refusal.
    const Execucao r = executar(EVOLVER_PATH, "sete\n");
    EXPECT_EQ(r.saida, textos::MENU_EVOLVER + textos::RECUSA);
    EXPECT_EQ(r.erros, textos::SEM_ESCOLHA);
    EXPECT_EQ(r.status, 1);
}

}  // namespace
