// The evolver's generations side by side with a plain transcription of the
// search (transcricao.h), both seeded alike: every gene of every row, every
// fitness value, every record, the progress marks and the report must agree,
// generation after generation, on every menu board and several seeds at the
// evolver's own values, and on a few boards at other values of every number;
// in both builds of the fresh walks (evolver/vetores.h) where the processor
// has the vector one.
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
#include "evolver/vetores.h"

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
    ASSERT_EQ(c.POPULACAO.size(), static_cast<std::size_t>(b.P.individuos));
    ASSERT_EQ(c.POPULACAO.comprimento(), static_cast<std::size_t>(b.P.genes));
    for (std::size_t i = 0; i < c.POPULACAO.size(); ++i) {
        for (std::size_t j = 0; j < c.POPULACAO.comprimento(); ++j)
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

// Runs both `geracoes` generations past generation 0, comparing each.
void lado_a_lado(Corrida& c, transcricao::Busca& b, int geracoes) {
    std::ostringstream marcas_c, marcas_b;
    primeira_geracao(c, marcas_em(marcas_c));
    transcricao::geracao_inicial(b, marcas_b);
    comparar(c, b, marcas_c.str(), marcas_b.str());
    for (int geracao = 1; geracao <= geracoes && !testing::Test::HasFatalFailure(); ++geracao) {
        proxima_geracao(c, marcas_em(marcas_c));
        transcricao::geracao_seguinte(b, marcas_b);
        comparar(c, b, marcas_c.str(), marcas_b.str());
    }
}

// Runs a test in the plain build of the fresh walks, or in the vector build
// (skipped where the processor lacks it), and leaves the default behind.
class NaConstrucao {
  public:
    explicit NaConstrucao(bool vetores) : antes_(usando_vetores()) {
        if (vetores && !ha_vetores()) return;
        usar_vetores(vetores);
        pode_ = true;
    }
    ~NaConstrucao() { usar_vetores(antes_); }
    bool pode() const { return pode_; }

  private:
    bool antes_;
    bool pode_ = false;
};

std::string construcao(bool vetores) {
    return vetores ? "Vectors" : "Plain";
}

class LockStep : public testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(LockStep, EveryGenerationAsTheTranscriptionMakesIt) {
    const auto [escolha, semente] = GetParam();
    const NaConstrucao vetores(true);
    if (!vetores.pode()) GTEST_SKIP() << "no vector code on this processor";
    const Puzzle& inicio = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
    const auto c = nova_corrida(inicio, semente);
    const auto b = transcricao::nova_busca(inicio, semente);

    lado_a_lado(*c, *b, GERACOES_COMPARADAS);
}

INSTANTIATE_TEST_SUITE_P(MenuBoards, LockStep,
                         testing::Combine(testing::Range(1, 9), testing::ValuesIn(SEMENTES)),
                         [](const auto& info) {
                             return "Board" + std::to_string(std::get<0>(info.param)) + "Seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

// The plain build on the far boards: what any processor runs.
class LockStepPlain : public LockStep {};

TEST_P(LockStepPlain, EveryGenerationAsTheTranscriptionMakesIt) {
    const auto [escolha, semente] = GetParam();
    const NaConstrucao simples(false);
    const Puzzle& inicio = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
    const auto c = nova_corrida(inicio, semente);
    const auto b = transcricao::nova_busca(inicio, semente);

    lado_a_lado(*c, *b, GERACOES_COMPARADAS);
}

INSTANTIATE_TEST_SUITE_P(MenuBoards, LockStepPlain,
                         testing::Combine(testing::Values(2, 8), testing::Values(SEMENTES[0])),
                         [](const auto& info) {
                             return "Board" + std::to_string(std::get<0>(info.param));
                         });

// Other values of every number, each set written out for both sides.
struct Valores {
    const char* nome;
    ParametrosGeneticos p;
    int geracoes;  // compared
};

void PrintTo(const Valores& v, std::ostream* out) {
    *out << v.nome;
}

transcricao::Parametros transcritos(const ParametrosGeneticos& p) {
    return {p.populacao, p.cromossomo,     p.elite,           p.corte,           p.pares,
            p.mutantes,  p.pesos.trocadas, p.pesos.manhattan, p.pesos.inversoes, p.objetivo};
}

constexpr Puzzle OUTRO_OBJETIVO{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}};

const Valores VALORES[] = {
    {"SmallPopulation", {.populacao = 40, .elite = 8, .pares = 3, .mutantes = 5}, 300},
    {"LargePopulation", {.populacao = 2500, .elite = 300, .pares = 40, .mutantes = 60}, 15},
    {"ShortChromosomes", {.cromossomo = 12, .corte = 5}, 150},
    {"LongChromosomes", {.cromossomo = 250, .corte = 200}, 40},
    {"OtherWeights", {.pesos = {5, 40, 17}}, 120},
    {"OnlyOneWeight", {.pesos = {0, 1, 0}}, 120},
    {"OtherCut", {.corte = 1}, 120},
    {"NoChildrenNoMutants", {.populacao = 120, .elite = 1, .pares = 0, .mutantes = 0}, 120},
    {"FullPopulation", {.populacao = 60, .elite = 20, .pares = 10, .mutantes = 20}, 200},
    {"AnotherGoal", {.objetivo = OUTRO_OBJETIVO}, 120},
    // Where the vector build's groups and counts meet their edges: fresh
    // walks filling whole groups of 32, chromosomes shorter than the 7 steps
    // counted in bytes, a whole number of those, and the longest allowed.
    {"FreshWalksInWholeGroups", {.populacao = 202}, 60},
    {"ChromosomesShorterThanAByteCount", {.cromossomo = 5, .corte = 2}, 150},
    {"ChromosomesOfWholeByteCounts", {.cromossomo = 14, .corte = 7}, 150},
    {"LongestChromosomes",
     {.populacao = 300, .cromossomo = 1000, .elite = 30, .pares = 5, .corte = 500, .mutantes = 10},
     8},
};

class LockStepOtherValues : public testing::TestWithParam<std::tuple<Valores, bool>> {};

TEST_P(LockStepOtherValues, EveryGenerationAsTheTranscriptionMakesIt) {
    const auto& [v, vetores] = GetParam();
    const NaConstrucao construida(vetores);
    if (!construida.pode()) GTEST_SKIP() << "no vector code on this processor";
    ASSERT_FALSE(recusa(v.p)) << *recusa(v.p);
#ifdef OITO_SANITIZE
    const int geracoes = std::min(v.geracoes, 10);
#else
    const int geracoes = v.geracoes;
#endif
    // Boards 2 and 8 lie far from the usual goal; board 4 lies near it.
    for (int escolha : {2, 4, 8}) {
        SCOPED_TRACE("board " + std::to_string(escolha));
        const Puzzle& inicio = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
        const auto c = nova_corrida(inicio, 20261215, v.p);
        const auto b = transcricao::nova_busca(inicio, 20261215, transcritos(v.p));
        lado_a_lado(*c, *b, geracoes);
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Parameters, LockStepOtherValues,
                         testing::Combine(testing::ValuesIn(VALORES), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).nome) +
                                    construcao(std::get<1>(info.param));
                         });

}  // namespace
