// The evolver program's run, as its console shows it.
#include "evolver/evolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cromossomos.h"
#include "evolver/aleatorio.h"
#include "saida_que_falha.h"

namespace {

// Everything flushed as it happens, so that a person sees the search advance.
class Instantaneos : public std::stringbuf {
  public:
    std::vector<std::string> vistos;  // the whole text at each flush

  protected:
    int sync() override {
        vistos.push_back(str());
        return 0;
    }
};

TEST_F(Evolver, ProgressIsFlushedAsItIsMade) {
    std::istringstream in("6\n");  // several records with this seed
    Instantaneos instantaneos;
    std::ostream out(&instantaneos);
    std::ostringstream err;
    ASSERT_EQ(executar_evolver(in, out, err, -1), 0);
    const auto& vistos = instantaneos.vistos;
    const auto termina_em = [&](const std::string& fim) {
        return std::any_of(vistos.begin(), vistos.end(), [&](const std::string& v) {
            return v.size() >= fim.size() && v.compare(v.size() - fim.size(), fim.size(), fim) == 0;
        });
    };
    EXPECT_TRUE(termina_em("-----------------------------\nresolvendo..."));
    EXPECT_TRUE(termina_em("resolvendo...\nAchei!!!\n1"));
    EXPECT_TRUE(termina_em("resolvendo...\nAchei!!!\n1\t2"));
}

int leituras_do_relogio = 0;

std::uint64_t relogio_contado() {
    ++leituras_do_relogio;
    return 1765800000;
}

TEST_F(Evolver, NoSearchOnceTheOutputHasFailed) {
    // A search would seed itself from the clock first.
    fixar_semente(std::nullopt);
    usar_relogio(relogio_contado);
    leituras_do_relogio = 0;
    std::istringstream in("2\n");
    SaidaQueFalha falha;
    std::ostream out(&falha);
    std::ostringstream err;
    EXPECT_EQ(executar_evolver(in, out, err, -1), 1);
    usar_relogio(relogio_do_sistema);
    EXPECT_EQ(leituras_do_relogio, 0) << "a search was seeded";
}

}  // namespace
