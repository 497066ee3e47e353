// The whole-run signature: for each menu board, a whole genetic search with a
// fixed seed, reduced to a few numbers: the records, a hash of what was
// printed, and a hash of the last generation (every gene and every fitness
// value), so that a change in breeding shows even where the records survive it.
// Any change of behaviour changes them, in either build of the fresh walks
// (evolver/vetores.h).
// When a change is meant to alter results, update the table in a commit of
// its own that says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>

#include "consola/menu.h"
#include "evolver/corrida.h"
#include "evolver/relatorio.h"
#include "evolver/vetores.h"

namespace {

struct Assinatura {
    int escolha;
    int registros;                            // cont_solucao
    int movimentos, individuo, geracao, apt;  // the record printed first
    std::uint64_t hash;                       // of the marks and the report
    std::uint64_t populacao;                  // of generation 1500 and its fitness
};

// FNV-1a, 64 bits, continued from `h`.
std::uint64_t hash(const void* dados, std::size_t tamanho,
                   std::uint64_t h = 14695981039346656037u) {
    const auto* bytes = static_cast<const unsigned char*>(dados);
    for (std::size_t i = 0; i < tamanho; ++i) h = (h ^ bytes[i]) * 1099511628211u;
    return h;
}

std::uint64_t hash(const std::string& texto) {
    return hash(texto.data(), texto.size());
}

std::uint64_t hash(const Corrida& c) {
    std::uint64_t h = hash(c.VET_APTIDAO.data(), c.VET_APTIDAO.size() * sizeof(int));
    return hash(c.POPULACAO.genes().data(), c.POPULACAO.genes().size_bytes(), h);
}

constexpr std::uint64_t SEMENTE = 20261215;

constexpr Assinatura ESPERADAS[] = {
    {1, 1, 1, 0, 0, 0, 9372630004323223517u, 572738783606746321u},
    {2, 8, 64, 123, 1290, 29268, 9612383024680104480u, 5726586487402876004u},
    {3, 5, 81, 136, 985, 32210, 12056709455831959123u, 16078567411467963862u},
    {4, 2, 2, 32, 0, 108, 3044860511430460221u, 11227586524876069102u},
    {5, 3, 3, 31, 0, 288, 6493886323349289932u, 14441593948928297542u},
    {6, 156, 28, 134, 1474, 12290, 15632811546443473973u, 11349763280189309848u},
    {7, 13, 34, 131, 874, 16386, 14585980808235289613u, 4975164666437662366u},
    {8, 15, 24, 124, 1210, 9082, 15313425039601319692u, 10052507115944828917u},
};

void PrintTo(const Assinatura& a, std::ostream* out) {
    *out << "board " << a.escolha;
}

class WholeRun : public testing::TestWithParam<std::tuple<Assinatura, bool>> {};

TEST_P(WholeRun, SignatureHolds) {
    const auto& [esperada, vetores] = GetParam();
    if (vetores && !ha_vetores()) GTEST_SKIP() << "no vector code on this processor";
    const bool antes = usando_vetores();
    usar_vetores(vetores);
    const Puzzle& PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(esperada.escolha - 1)];
    const auto corrida = nova_corrida(PUZZLE, SEMENTE);
    std::ostringstream out;
    evoluir(*corrida, marcas_em(out));
    usar_vetores(antes);
    imprimir_solucoes(corrida->solucoes, out);
    const Solucoes& s = corrida->solucoes;

    const auto m = static_cast<std::size_t>(s.melhor);
    const Assinatura obtida{esperada.escolha, s.cont_solucao, s.num_mov[m],    s.ind_mov[m],
                            s.gera_mov[m],    s.apt_mov[m],   hash(out.str()), hash(*corrida)};
    std::ostringstream linha;
    linha << "{" << obtida.escolha << ", " << obtida.registros << ", " << obtida.movimentos << ", "
          << obtida.individuo << ", " << obtida.geracao << ", " << obtida.apt << ", " << obtida.hash
          << "u, " << obtida.populacao << "u},";
    SCOPED_TRACE(linha.str());
    EXPECT_EQ(obtida.registros, esperada.registros);
    EXPECT_EQ(obtida.movimentos, esperada.movimentos);
    EXPECT_EQ(obtida.individuo, esperada.individuo);
    EXPECT_EQ(obtida.geracao, esperada.geracao);
    EXPECT_EQ(obtida.apt, esperada.apt);
    EXPECT_EQ(obtida.hash, esperada.hash);
    EXPECT_EQ(obtida.populacao, esperada.populacao);
}

INSTANTIATE_TEST_SUITE_P(MenuBoards, WholeRun,
                         testing::Combine(testing::ValuesIn(ESPERADAS), testing::Bool()),
                         [](const auto& info) {
                             return "Board" + std::to_string(std::get<0>(info.param).escolha) +
                                    (std::get<1>(info.param) ? "Vectors" : "Plain");
                         });

}  // namespace
