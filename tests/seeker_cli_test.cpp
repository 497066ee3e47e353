/*
 * Runs the built seeker as a user would and checks what it printed, its error output and its exit
 * status. Each run feeds one input string through a pipe and compares the result with the shared
 * expected texts: a full transcript for the first board, the ending for every board, and the
 * refusals for bad lines.
 */
#include <gtest/gtest.h>

#include "processo.h"
#include "textos.h"

namespace {

TEST(SeekerCli, ChoiceOneTranscript) {
    const Execucao r = executar(SEEKER_PATH, "1\n");
    EXPECT_EQ(r.saida, textos::MENU_SEEKER + textos::SEPARADOR + textos::IMPRESSAO_1 +
                           "----------------------------------\n"
                           "Raiz criada!\n"
                           "resolvendo...----------------------------------\n"
                           "\n"
                           "\nAchei! Com [29] movimentos!!!\n"
                           "\n\nResolvido!\n"
                           "\n" +
                           textos::PAUSA);
    EXPECT_EQ(r.erros, "");
    EXPECT_EQ(r.status, 0);
}

TEST(SeekerCli, EveryChoiceReachesTheGoalAtItsDepth) {
    for (const textos::Tabuleiro& t : textos::TABULEIROS) {
        SCOPED_TRACE(t.escolha);
        const Execucao r = executar(SEEKER_PATH, std::to_string(t.escolha) + "\n");
        // The number of moves is the only part of the ending that changes from board to board.
        const std::string fim = "\nAchei! Com [" + std::to_string(t.profundidade) +
                                "] movimentos!!!\n\n\nResolvido!\n\n" + textos::PAUSA;
        // Must stop the test when it fails: with a shorter output the subtraction below would wrap
        // around and substr would throw.
        ASSERT_GE(r.saida.size(), fim.size());
        EXPECT_EQ(r.saida.substr(r.saida.size() - fim.size()), fim);
        EXPECT_EQ(r.status, 0);
    }
}

// Every bad line is refused, and then either a valid choice follows or the
// input ends.
TEST(SeekerCli, BadInputAsksAgainOrEndsWithAnError) {
    struct Caso {
        const char* entrada;
        int recusas;
    };
    // Blank lines draw no refusal, while a number too long for an int draws one, as letters do.
    const Caso casos[] = {
        {"letras\n", 1},
        {"0\n", 1},
        {"9\n", 1},
        {"-1\n", 1},
        {"123456789012345678901234567890\n", 1},
        {"0\n9\n", 2},
        {"\n\n\n", 0},
        {"", 0},
    };
    for (const Caso& caso : casos) {
        for (const bool escolhe : {true, false}) {
            // "0\n9\n" is run as "0\n9\n1\n", giving two refusals and then the board, and again as
            // it stands, giving two refusals and exit status 1.
            const std::string entrada = caso.entrada + std::string(escolhe ? "1\n" : "");
            SCOPED_TRACE(entrada);
            const Execucao r = executar(SEEKER_PATH, entrada);
            std::string inicio = textos::MENU_SEEKER;
            for (int i = 0; i < caso.recusas; ++i) inicio += textos::RECUSA;
            if (escolhe) {
                EXPECT_EQ(r.saida.substr(0, inicio.size() + textos::SEPARADOR.size()),
                          inicio + textos::SEPARADOR);
                EXPECT_NE(r.saida.find("[29] movimentos!!!"), std::string::npos);
                EXPECT_EQ(r.erros, "");
                EXPECT_EQ(r.status, 0);
            } else {
                EXPECT_EQ(r.saida, inicio);  // no board, no search
                EXPECT_EQ(r.erros, textos::SEM_ESCOLHA);
                EXPECT_EQ(r.status, 1);
            }
        }
    }
}

}  // namespace
