// The final report of the solutions.
#include "evolver/relatorio.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "cromossomos.h"

namespace {

// Records as the search leaves them: the first (4 moves, 470) sorts last; the
// second (5 moves, 440) sorts first and its moves were kept; the third ties
// with it and sorts after it.
std::unique_ptr<Solucoes> registros_de_exemplo() {
    auto s = std::make_unique<Solucoes>();
    // Each row holds moves, individual, generation and fitness, in the order the loop unpacks
    // them.
    const int registros[][4] = {{4, 999, 3, 470}, {5, 17, 0, 440}, {3, 2, 40, 440}};
    for (const auto& [num, ind, gera, apt] : registros) {
        // The count doubles as the next free index: after three rows it is 3 and the parallel
        // arrays are filled from 0 to 2.
        const auto k = static_cast<std::size_t>(s->cont_solucao++);
        s->num_mov[k] = num;
        s->ind_mov[k] = ind;
        s->gera_mov[k] = gera;
        s->apt_mov[k] = apt;
    }
    s->movimentos = comecando_com({0, 0, 0, 0, 2});
    // An index into the arrays as filled, not a rank: 1 is the row with 5 moves and fitness 440.
    s->melhor = 1;
    return s;
}

TEST(Relatorio, RecordsBestFirstThenTheMovesOfTheFirst) {
    const auto s = registros_de_exemplo();
    const auto antes = std::make_unique<Solucoes>(*s);
    std::ostringstream out;
    imprimir_solucoes(*s, out);
    EXPECT_EQ(s->apt_mov, antes->apt_mov);  // printed in order, not reordered
    EXPECT_EQ(s->num_mov, antes->num_mov);
    // Lower fitness comes first, so the rows appear as 1, 2, 0 (440, 440, 470). The bracketed
    // number is the printed position, not the index. Five moves follow, as many as the first
    // printed record counts, numbered from 1.
    EXPECT_EQ(out.str(),
              "\n-------------  resolvido!!! ----------------------- \n"
              "\n-------- solucao [0]---------------- \n"
              "NUMERO DE MOVIMENTOS: 5\nNUMERO DO INDIVIDUO: 17\n"
              "NUMERO DA GERACAO: 0\nVALOR DA APTIDAO: 440\n"
              "\n-------- solucao [1]---------------- \n"
              "NUMERO DE MOVIMENTOS: 3\nNUMERO DO INDIVIDUO: 2\n"
              "NUMERO DA GERACAO: 40\nVALOR DA APTIDAO: 440\n"
              "\n-------- solucao [2]---------------- \n"
              "NUMERO DE MOVIMENTOS: 4\nNUMERO DO INDIVIDUO: 999\n"
              "NUMERO DA GERACAO: 3\nVALOR DA APTIDAO: 470\n"
              "\nMOV: [1] = MOV ->0\n"
              "\nMOV: [2] = MOV ->0\n"
              "\nMOV: [3] = MOV ->0\n"
              "\nMOV: [4] = MOV ->0\n"
              "\nMOV: [5] = MOV ->2\n"
              "\n---------------------------- acabou ---------------------------------------\n");
}

// With no records the headings and moves are left out, but the closing line is still printed.
TEST(Relatorio, NoSolution) {
    Solucoes s;
    std::ostringstream out;
    imprimir_solucoes(s, out);
    EXPECT_EQ(out.str(),
              "\nNAO ENCONTREI SOLUCAO\n"
              "\n---------------------------- acabou ---------------------------------------\n");
}

}  // namespace
