// One run: the generation loop, its observer, and runs side by side.
#include "evolver/corrida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <sstream>
#include <vector>

#include "cromossomos.h"
#include "evolver/operadores.h"

namespace {

// The loop written out plainly: generation 0 from the walks, then exactly
// 1500 bred generations numbered 1 to 1500, whatever was found, each seen by
// the observer once it is scored. The run must leave the same records and
// its generator in the same state.
TEST(Corrida, ScoresGenerationZeroThenBreeds1500Generations) {
    for (int escolha : {1, 2}) {
        SCOPED_TRACE(escolha);
        const Puzzle& inicio = menu(escolha);
        const auto run = nova_corrida(inicio, SEMENTE);
        std::ostringstream marcas_run;
        std::vector<int> vistas;
        evoluir(*run, marcas_em(marcas_run), [&](const Corrida& c) {
            vistas.push_back(c.geracao);
            ASSERT_EQ(c.PUZZLE, inicio);
        });
        std::vector<int> esperadas(1501);
        std::iota(esperadas.begin(), esperadas.end(), 0);
        EXPECT_EQ(vistas, esperadas);
        EXPECT_EQ(run->geracao, 1500);

        Populacao POPULACAO = nova_populacao();
        Populacao POP_AUX = nova_populacao();
        VetAptidao VET_APTIDAO{};
        auto ref = std::make_unique<Solucoes>();
        std::ostringstream marcas_ref;
        Gerador gerador(SEMENTE);
        populacao_inicial(inicio, POPULACAO, gerador);
        Avaliacoes avaliacoes = nada_avaliado(1000);
        aptidao(POPULACAO, inicio, VET_APTIDAO, 0, *ref, avaliacoes, marcas_em(marcas_ref));
        for (int geracao = 1; geracao <= 1500; ++geracao) {
            operadores(inicio, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);
            avaliacoes.assign(1000, DESCONHECIDA);  // every row replayed: nothing taken on trust
            aptidao(POPULACAO, inicio, VET_APTIDAO, geracao, *ref, avaliacoes,
                    marcas_em(marcas_ref));
        }

        EXPECT_EQ(run->gerador, gerador);
        EXPECT_EQ(run->POPULACAO, POPULACAO);
        EXPECT_EQ(run->VET_APTIDAO, VET_APTIDAO);
        EXPECT_EQ(marcas_run.str(), marcas_ref.str());
        const Solucoes& s = run->solucoes;
        ASSERT_EQ(s.cont_solucao, ref->cont_solucao);
        ASSERT_GT(s.cont_solucao, 0);
        const auto n = static_cast<std::ptrdiff_t>(s.cont_solucao);
        EXPECT_TRUE(std::equal(s.gera_mov.begin(), s.gera_mov.begin() + n, ref->gera_mov.begin()));
        EXPECT_TRUE(std::equal(s.ind_mov.begin(), s.ind_mov.begin() + n, ref->ind_mov.begin()));
        EXPECT_TRUE(std::equal(s.apt_mov.begin(), s.apt_mov.begin() + n, ref->apt_mov.begin()));
        if (escolha == 1) {
            // One chromosome in three starts with the solving move.
            EXPECT_EQ(s.gera_mov[0], 0);
            EXPECT_EQ(s.apt_mov[static_cast<std::size_t>(n - 1)], 0);
        } else {
            EXPECT_GT(s.gera_mov[static_cast<std::size_t>(n - 1)], 1);
        }
    }
}

// A run is its seed and its board: two runs of one seed agree generation by
// generation, even when another run's generations are made between theirs.
TEST(Corrida, RunsOfOneSeedAgreeWhateverRunsBesideThem) {
    const auto sozinha = nova_corrida(menu(8), SEMENTE);
    const auto a = nova_corrida(menu(8), SEMENTE);
    const auto b = nova_corrida(menu(2), SEMENTE + 1);
    std::ostringstream marcas_sozinha, marcas_a, marcas_b;
    primeira_geracao(*sozinha, marcas_em(marcas_sozinha));
    primeira_geracao(*a, marcas_em(marcas_a));
    primeira_geracao(*b, marcas_em(marcas_b));
    for (int geracao = 1; geracao <= 40; ++geracao) {
        proxima_geracao(*sozinha, marcas_em(marcas_sozinha));
        proxima_geracao(*b, marcas_em(marcas_b));
        proxima_geracao(*a, marcas_em(marcas_a));
        ASSERT_EQ(a->POPULACAO, sozinha->POPULACAO) << geracao;
        ASSERT_EQ(a->VET_APTIDAO, sozinha->VET_APTIDAO) << geracao;
    }
    EXPECT_EQ(a->gerador, sozinha->gerador);
    EXPECT_EQ(marcas_a.str(), marcas_sozinha.str());
}

}  // namespace
