#include <gtest/gtest.h>

#include "processo.h"

namespace {

const std::string MENU =
    "\ndigite 1- quase ordenado(1 mov)"
    "\ndigite 2- exemplo do Ondak(~94 mov)"
    "\ndigite 3- exemplo do Pelmo(~137)"
    "\ndigite 4- exemplo facil de resolver(~2 mov)"
    "\ndigite 5- exemplo medio de resolver(~3)"
    "\ndigite 6- exemplo tp1 quiltor(~84 mov)"
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)"
    "\ndigite 8- exemplo tp1 quiltor(~316 mov)"
    "\n----> ";
const std::string INVALIDA = "Escolha invalida: digite um numero de 1 a 8.\n\n----> ";
const std::string PAUSA = "Pressione qualquer tecla para continuar. . . ";

TEST(SeekerCli, ChoiceOneTranscript) {
    const Execucao r = executar(SEEKER_PATH, "1\n");
    EXPECT_EQ(r.saida, MENU +
                           "----------------------------------\n"
                           "\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n"
                           "----------------------------------\n"
                           "Raiz criada!\n"
                           "resolvendo...----------------------------------\n"
                           "\n"
                           "\nAchei! Com [29] movimentos!!!\n"
                           "\n\nResolvido!\n"
                           "\n" +
                           PAUSA);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.status, 0);
}

TEST(SeekerCli, EveryChoiceReachesTheGoalAtItsDepth) {
    const int profundidades[] = {29, 94, 91, 2, 97, 98, 100, 100};
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        const Execucao r = executar(SEEKER_PATH, std::to_string(escolha) + "\n");
        const std::string fim = "\nAchei! Com [" + std::to_string(profundidades[escolha - 1]) +
                                "] movimentos!!!\n\n\nResolvido!\n\n" + PAUSA;
        ASSERT_GE(r.saida.size(), fim.size());
        EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
        EXPECT_EQ(r.status, 0);
    }
}

TEST(SeekerCli, BadInputAsksAgainOrEndsWithAnError) {
    struct Caso {
        const char* entrada;
        int recusas;
        bool resolve;
    };
    const Caso casos[] = {
        {"letras\n1\n", 1, true},
        {"0\n1\n", 1, true},
        {"9\n1\n", 1, true},
        {"-1\n1\n", 1, true},
        {"123456789012345678901234567890\n1\n", 1, true},
        {"\n\n\n1\n", 0, true},
        {"letras\n", 1, false},
        {"0\n", 1, false},
        {"9\n", 1, false},
        {"-1\n", 1, false},
        {"123456789012345678901234567890\n", 1, false},
        {"\n\n\n", 0, false},
        {"", 0, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        const Execucao r = executar(SEEKER_PATH, caso.entrada);
        std::string inicio = MENU;
        for (int i = 0; i < caso.recusas; ++i) inicio += INVALIDA;
        if (caso.resolve) {
            EXPECT_EQ(r.saida.substr(0, inicio.size() + 34), inicio + std::string(34, '-'));
            EXPECT_NE(r.saida.find("[29] movimentos!!!"), std::string::npos);
            EXPECT_EQ(r.erros, "");
            EXPECT_EQ(r.status, 0);
        } else {
            EXPECT_EQ(r.saida, inicio);  // no board, no search
            EXPECT_EQ(r.erros, "Erro: a entrada terminou antes de uma escolha valida (1 a 8).\n");
            EXPECT_EQ(r.status, 1);
        }
    }
}

}  // namespace
