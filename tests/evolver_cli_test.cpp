#include <gtest/gtest.h>

#include <vector>

#include "board/menu.h"
#include "jogadas.h"
#include "processo.h"

namespace {

const std::string MENU =
    "\ndigite 1- exemplo(1 mov)"
    "\ndigite 2- exemplo(~94 mov)"
    "\ndigite 3- exemplo(~137)"
    "\ndigite 4- exemplo(~2 mov)"
    "\ndigite 5- exemplo(~3 mov)"
    "\ndigite 6- exemplo(~84 mov)"
    "\ndigite 7- exemplo(~300 mov)"
    "\ndigite 8- exemplo(~316 mov)"
    "\n----> ";
const std::string PAUSA = "Pressione qualquer tecla para continuar. . . ";
const std::string ACABOU =
    "\n---------------------------- acabou ---------------------------------------\n";

// The number after every occurrence of `rotulo`, in order.
std::vector<int> numeros(const std::string& texto, const std::string& rotulo) {
    std::vector<int> achados;
    for (auto at = texto.find(rotulo); at != std::string::npos; at = texto.find(rotulo, at + 1))
        achados.push_back(std::stoi(texto.substr(at + rotulo.size())));
    return achados;
}

TEST(EvolverCli, ChoiceOneFindsTheOneMoveSolution) {
    const Execucao r = executar(EVOLVER_PATH, "1\n");
    const std::string cabeca = MENU +
                               "----------------------------------\n"
                               "\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n"
                               "\npecas trocadas: 2"
                               "\ndistancia de manhatan: 2"
                               "\ninversoes: 1\n" +
                               PAUSA +
                               "\n------------------------ algoritmos geneticos "
                               "-----------------------------\n"
                               "resolvendo...\nAchei!!!\n1";
    EXPECT_EQ(r.saida.substr(0, cabeca.size()), cabeca);
    const std::string primeiro =
        "\n-------------  resolvido!!! ----------------------- \n"
        "\n-------- solucao [0]---------------- \n"
        "NUMERO DE MOVIMENTOS: 1\nNUMERO DO INDIVIDUO: ";
    EXPECT_NE(r.saida.find(primeiro), std::string::npos);
    EXPECT_EQ(numeros(r.saida, "VALOR DA APTIDAO: ").front(), 0);
    const std::string fim = "\nMOV: [1] = MOV ->2\n" + ACABOU + PAUSA;
    EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.status, 0);
}

// The move list, replayed from the start board, must reach the goal exactly
// at its last move and score exactly the fitness of the record printed first.
TEST(EvolverCli, EveryMenuBoardIsSolvedByItsPrintedMoves) {
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        const Execucao r = executar(EVOLVER_PATH, std::to_string(escolha) + "\n");
        ASSERT_EQ(r.status, 0);
        const std::vector<int> aptidoes = numeros(r.saida, "VALOR DA APTIDAO: ");
        const std::vector<int> contagens = numeros(r.saida, "NUMERO DE MOVIMENTOS: ");
        const std::vector<int> movimentos = numeros(r.saida, "MOV ->");
        ASSERT_FALSE(aptidoes.empty());
        EXPECT_TRUE(std::is_sorted(aptidoes.begin(), aptidoes.end()));
        ASSERT_EQ(static_cast<int>(movimentos.size()), contagens.front());

        Puzzle PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
        int aptidao = 0;
        for (std::size_t k = 0; k < movimentos.size(); ++k) {
            ASSERT_FALSE(verificar(PUZZLE)) << "goal reached before move " << k + 1;
            mover(PUZZLE, movimentos[k]);
            aptidao += pontuacao(PUZZLE);
        }
        EXPECT_TRUE(verificar(PUZZLE));
        EXPECT_EQ(aptidao, aptidoes.front());
    }
}

TEST(EvolverCli, EndOfInputBeforeAChoiceIsAnError) {
    const Execucao r = executar(EVOLVER_PATH, "sete\n");
    EXPECT_EQ(r.saida, MENU + "Escolha invalida: digite um numero de 1 a 8.\n\n----> ");
    EXPECT_EQ(r.erros, "Erro: a entrada terminou antes de uma escolha valida (1 a 8).\n");
    EXPECT_EQ(r.status, 1);
}

}  // namespace
