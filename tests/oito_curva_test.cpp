// What `oito curva` takes from a run after each generation, and its table,
// on a run whose records are set by hand: the best record (the one that
// sorts first) is not the most recent one.
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>

#include "oito/comandos/curva.h"

namespace {

// Appends one record: all four columns are written at the same index `k`, taken from
// `cont_solucao` before it grows. Neither `melhor` nor the run's `geracao` is touched, so the test
// must set both itself before it observes.
void registrar(Solucoes& s, int geracao, int movimentos, int aptidao) {
    const auto k = static_cast<std::size_t>(s.cont_solucao++);
    s.gera_mov[k] = geracao;
    s.num_mov[k] = movimentos;
    s.apt_mov[k] = aptidao;
    s.ind_mov[k] = 0;
}

TEST(OitoCurva, ObserverTakesThePopulationAndTheBestRecordNotTheLatest) {
    const auto corrida = nova_corrida(OBJETIVO, 1);
    // The values sum to 500500, so generation 0 has best 1, mean 500.5 and worst 1000.
    std::iota(corrida->VET_APTIDAO.begin(), corrida->VET_APTIDAO.end(), 1);  // 1 to 1000
    Convergencia c;
    const ObservadorGeracao observar = observar_convergencia(c);

    corrida->geracao = 0;
    observar(*corrida);
    corrida->geracao = 1;
    registrar(corrida->solucoes, 1, 10, 500);
    registrar(corrida->solucoes, 1, 8, 300);
    registrar(corrida->solucoes, 1, 6, 400);  // fewer moves, higher fitness
    // An index into the records, not a fitness: 1 is the second one, 8 moves at 300, the lowest
    // fitness of the three.
    corrida->solucoes.melhor = 1;
    // Takes out the 1 and puts in 2000: the sum becomes 500500 - 1 + 2000 = 502499, the mean
    // 502.499 and the best 2.
    corrida->VET_APTIDAO[0] = 2000;  // now 2 to 1000 and 2000
    observar(*corrida);
    corrida->geracao = 2;
    // `melhor` stays at 1, so generation 2 counts four records but still shows 8 moves and 300.
    registrar(corrida->solucoes, 2, 5, 350);
    observar(*corrida);

    ASSERT_EQ(c.geracoes.size(), 3u);
    const EstadoGeracao& g0 = c.geracoes[0];
    EXPECT_EQ(g0.geracao, 0);
    EXPECT_EQ(g0.melhor, 1);
    EXPECT_DOUBLE_EQ(g0.media, 500.5);
    EXPECT_EQ(g0.pior, 1000);
    EXPECT_EQ(g0.registros, 0);
    EXPECT_EQ(g0.movimentos_registro, 0);
    const EstadoGeracao& g1 = c.geracoes[1];
    EXPECT_EQ(g1.melhor, 2);
    EXPECT_DOUBLE_EQ(g1.media, 502.499);
    EXPECT_EQ(g1.pior, 2000);
    EXPECT_EQ(g1.registros, 3);
    EXPECT_EQ(g1.movimentos_registro, 8);
    EXPECT_EQ(g1.aptidao_registro, 300);
    EXPECT_EQ(c.geracoes[2].registros, 4);
    // Three records came in one observation and one in the next; each must be copied once, in
    // order.
    ASSERT_EQ(c.registros.size(), 4u);
    const int esperados[][3] = {{1, 10, 500}, {1, 8, 300}, {1, 6, 400}, {2, 5, 350}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(c.registros[k].geracao, esperados[k][0]) << k;
        EXPECT_EQ(c.registros[k].movimentos, esperados[k][1]) << k;
        EXPECT_EQ(c.registros[k].aptidao, esperados[k][2]) << k;
    }

    std::ostringstream csv;
    // With no record yet, generation 0 leaves its last two columns empty, although the struct
    // holds 0 there.
    escrever_csv(c, csv);
    EXPECT_EQ(csv.str(),
              "geracao,melhor,media,pior,registros,movimentos_registro,aptidao_registro\n"
              "0,1,500.500,1000,0,,\n"
              "1,2,502.499,2000,3,8,300\n"
              "2,2,502.499,2000,4,8,300\n");
}

}  // namespace
