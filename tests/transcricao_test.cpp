// The evolver's generations side by side with a plain transcription of the
// search (transcricao.h), both seeded alike: every gene of every row, every
// fitness value, every record, the progress marks and the report must agree,
// generation after generation, on every menu board and several seeds.
#include "transcricao.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>

#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "evolver/relatorio.h"

namespace {

// Enough generations for solutions to be bred from for hundreds of
// generations on the far boards; fewer under the sanitizers, which are slow.
#ifdef OITO_SANITIZE
constexpr int GERACOES_COMPARADAS = 40;
#else
constexpr int GERACOES_COMPARADAS = 500;
#endif

constexpr std::uint64_t SEMENTES[] = {20261215, 7, 1234567};

std::string relatorio_do_evolver(const Corrida& c) {
    std::ostringstream out;
    imprimir_solucoes(c.solucoes, out);
    return out.str();
}

std::string relatorio_transcrito(const transcricao::Busca& b) {
    std::ostringstream out;
    transcricao::relatorio(b, out);
    return out.str();
}

// Everything that a generation leaves, compared; the first difference found
// is reported with where it lies.
void comparar(const Corrida& c, const transcricao::Busca& b, const std::string& marcas_c,
              const std::string& marcas_b) {
    SCOPED_TRACE("generation " + std::to_string(c.geracao));
    ASSERT_EQ(c.geracao, b.geracao);
    for (std::size_t i = 0; i < 1000; ++i) {
        for (std::size_t j = 0; j < 90; ++j)
            ASSERT_EQ(c.POPULACAO[i][j], b.POPULACAO[i][j]) << "row " << i << ", gene " << j;
        ASSERT_EQ(c.VET_APTIDAO[i], b.VET_APTIDAO[i]) << "fitness of row " << i;
    }
    const Solucoes& s = c.solucoes;
    ASSERT_EQ(s.cont_solucao, b.cont_solucao);
    for (std::size_t k = 0; k < static_cast<std::size_t>(s.cont_solucao); ++k) {
        SCOPED_TRACE("record " + std::to_string(k));
        ASSERT_EQ(s.num_mov[k], b.num_mov[k]);
        ASSERT_EQ(s.ind_mov[k], b.ind_mov[k]);
        ASSERT_EQ(s.gera_mov[k], b.gera_mov[k]);
        ASSERT_EQ(s.apt_mov[k], b.apt_mov[k]);
    }
    if (s.cont_solucao > 0) {
        // The record that sorts first, whose moves the report lists.
        const int primeiro = transcricao::ordem_dos_registros(b)[0];
        ASSERT_EQ(s.melhor, primeiro);
        const auto& moves = b.MOVIMENTOS_REGISTRO[static_cast<std::size_t>(primeiro)];
        ASSERT_TRUE(std::equal(moves.begin(), moves.end(), s.movimentos.begin()));
    }
    ASSERT_EQ(marcas_c, marcas_b);
    ASSERT_EQ(relatorio_do_evolver(c), relatorio_transcrito(b));
    // The same draws, no more and no fewer.
    ASSERT_TRUE(c.gerador == b.gerador);
    ASSERT_EQ(c.PUZZLE, b.PUZZLE);
}

class LockStep : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(LockStep, EveryGenerationAsTheTranscriptionMakesIt) {
    const auto [escolha, semente] = GetParam();
    const Puzzle& inicio = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
    const auto c = nova_corrida(inicio, semente);
    const auto b = transcricao::nova_busca(inicio, semente);
    std::ostringstream marcas_c, marcas_b;

    primeira_geracao(*c, marcas_c);
    transcricao::geracao_inicial(*b, marcas_b);
    comparar(*c, *b, marcas_c.str(), marcas_b.str());
    for (int geracao = 1; geracao <= GERACOES_COMPARADAS && !HasFatalFailure(); ++geracao) {
        proxima_geracao(*c, marcas_c);
        transcricao::geracao_seguinte(*b, marcas_b);
        comparar(*c, *b, marcas_c.str(), marcas_b.str());
    }
}

INSTANTIATE_TEST_SUITE_P(MenuBoards, LockStep,
                         testing::Combine(testing::Range(1, 9), testing::ValuesIn(SEMENTES)),
                         [](const auto& info) {
                             return "Board" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace
