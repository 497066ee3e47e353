// The whole-run signature: for each menu board, a whole genetic search with a
// fixed seed, reduced to a few numbers. Any change of behaviour changes them.
// When a change is meant to alter results, update the table in a commit of
// its own that says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "board/menu.h"
#include "evolver/aleatorio.h"
#include "evolver/evolver.h"
#include "evolver/relatorio.h"

namespace {

struct Assinatura {
    int escolha;
    int registros;                            // cont_solucao
    int movimentos, individuo, geracao, apt;  // the record printed first
    std::uint64_t hash;                       // of the marks and the report
};

// FNV-1a, 64 bits.
std::uint64_t hash(const std::string& texto) {
    std::uint64_t h = 14695981039346656037u;
    for (unsigned char c : texto) h = (h ^ c) * 1099511628211u;
    return h;
}

constexpr std::uint32_t SEMENTE = 20261215;

constexpr Assinatura ESPERADAS[] = {
    {1, 2, 1, 2, 0, 0, 2252129726269898847u},
    {2, 10, 44, 120, 767, 20628, 17039027615344147u},
    {3, 127, 45, 126, 911, 25296, 11143973166230439774u},
    {4, 3, 2, 12, 0, 108, 7498074799497848215u},
    {5, 2, 3, 24, 0, 288, 9217522160159229793u},
    {6, 6, 36, 134, 221, 16782, 12682181245400473055u},
    {7, 6, 64, 926, 421, 29362, 15821528579603094263u},
    {8, 221, 24, 136, 916, 9198, 3038066965885558735u},
};

void PrintTo(const Assinatura& a, std::ostream* out) {
    *out << "board " << a.escolha;
}

class WholeRun : public testing::TestWithParam<Assinatura> {};

TEST_P(WholeRun, SignatureHolds) {
    const Assinatura& esperada = GetParam();
    const Puzzle& PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(esperada.escolha - 1)];
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    VetAptidao VET_APTIDAO{};
    const auto s = std::make_unique<Solucoes>();
    std::ostringstream out;
    fixar_semente(SEMENTE);
    evoluir(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, *s, out);
    imprimir_solucoes(*s, out);
    fixar_semente(std::nullopt);

    const auto m = static_cast<std::size_t>(s->melhor);
    const Assinatura obtida{esperada.escolha, s->cont_solucao, s->num_mov[m],  s->ind_mov[m],
                            s->gera_mov[m],   s->apt_mov[m],   hash(out.str())};
    std::ostringstream linha;
    linha << "{" << obtida.escolha << ", " << obtida.registros << ", " << obtida.movimentos << ", "
          << obtida.individuo << ", " << obtida.geracao << ", " << obtida.apt << ", " << obtida.hash
          << "u},";
    SCOPED_TRACE(linha.str());
    EXPECT_EQ(obtida.registros, esperada.registros);
    EXPECT_EQ(obtida.movimentos, esperada.movimentos);
    EXPECT_EQ(obtida.individuo, esperada.individuo);
    EXPECT_EQ(obtida.geracao, esperada.geracao);
    EXPECT_EQ(obtida.apt, esperada.apt);
    EXPECT_EQ(obtida.hash, esperada.hash);
}

INSTANTIATE_TEST_SUITE_P(MenuBoards, WholeRun, testing::ValuesIn(ESPERADAS), [](const auto& info) {
    return "Board" + std::to_string(info.param.escolha);
});

}  // namespace
