// `oito lote` within the machine it is given: threads beyond what memory
// allows are fewer threads, never a lost batch; and one shard of a batch of
// any size costs its own jobs, not the batch's. Each limit is set in the
// child's shell (`ulimit -v`: RLIMIT_AS), so that no test depends on time.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "oito_processo.h"

namespace {

// `oito ARGUMENTOS` under an address-space limit of `kb` kilobytes.
Execucao oito_sob_limite(long kb, const std::string& argumentos) {
    return executar_shell(OITO_PATH, "",
                          "ulimit -v " + std::to_string(kb) + R"(; "$PROG" )" + argumentos +
                              R"( > "$OUT" 2> "$ERR"; echo $? > "$ST")");
}

// Every line whole, and each job of the batch once, in order.
void cada_trabalho_uma_vez(const std::string& saida, std::size_t trabalhos) {
    ASSERT_TRUE(saida.empty() || saida.back() == '\n') << "a cut last line";
    const auto js = linhas(saida);
    ASSERT_EQ(js.size(), trabalhos);
    for (std::size_t i = 0; i < js.size(); ++i) EXPECT_EQ(js[i]["trabalho"], i);
}

// What standard error may say when the batch ends well: nothing, that it
// runs no more than twice its CPUs' threads, or that it ran on fewer threads
// than that.
const std::regex MENOS_THREADS(
    "(Aviso: -j [0-9]+ e mais que o dobro dos nucleos que o processo pode usar \\([0-9]+\\): "
    "[0-9]+ threads\n)?(Aviso: so [0-9]+ de [0-9]+ threads puderam comecar\n)?");

// A thousand jobs of each method under a limit of about 1 GB, at which
// `-j 16` of the depth-first batch ended with "memoria insuficiente" after a
// few lines, and `-j 32` wrote none: every thread count gives every line,
// status 0, at most a warning that fewer threads ran.
TEST(OitoRecursos, UnderAMemoryLimitEveryThreadCountWritesEveryLine) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    const std::vector<std::string> lotes = {
        "--metodo busca --tabuleiros aleatorios:1000",
        "--metodo genetico --geracoes 1 --populacao 50 --elite 5 --tabuleiros aleatorios:1000",
        "--metodo otimo --tabuleiros aleatorios:1000",
    };
    for (const std::string& lote : lotes) {
        for (int threads : {1, 16, 32, 1000}) {
            SCOPED_TRACE(lote + " -j " + std::to_string(threads));
            const Execucao r =
                oito_sob_limite(1000000, "lote " + lote + " -j " + std::to_string(threads));
            EXPECT_EQ(r.status, 0) << r.erros;
            EXPECT_TRUE(std::regex_match(r.erros, MENOS_THREADS)) << r.erros;
            cada_trabalho_uma_vez(r.saida, 1000);
        }
    }
}

// The jobs of shard K of N, K + N, K + 2N, ... below the batch's `total`,
// worked out here.
std::vector<std::uint64_t> da_parte(std::uint64_t total, std::uint64_t k, std::uint64_t n) {
    std::vector<std::uint64_t> js;
    for (std::uint64_t i = k; i < total; i += n) js.push_back(i);
    return js;
}

std::vector<std::uint64_t> trabalhos_de(const std::string& saida) {
    std::vector<std::uint64_t> js;
    for (const auto& j : linhas(saida)) js.push_back(j["trabalho"].get<std::uint64_t>());
    return js;
}

// A batch of billions of jobs, one shard of a few: under 200 MB it writes its
// lines and ends (it took 1.9 GB and a minute or two for one line); and
// resumed from half its lines, it writes the rest.
TEST(OitoRecursos, AShardCostsItsOwnJobsWhateverTheBatch) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#endif
    struct Caso {
        std::string lote;
        std::uint64_t total;  // boards × runs
        std::uint64_t k, n;
    };
    const std::uint64_t TODOS = 181440;
    const Caso casos[] = {
        {"--execucoes 1000000000 --parte 0/100000000000", 8 * 1000000000ull, 0, 100000000000ull},
        {"--execucoes 2147483647 --tabuleiros todos --parte 7/100000000000000",
         TODOS * 2147483647ull, 7, 100000000000000ull},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lote);
        const std::vector<std::uint64_t> esperados = da_parte(c.total, c.k, c.n);
        const Execucao r = oito_sob_limite(200000, "lote --metodo otimo -j1 " + c.lote);
        EXPECT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(r.erros, "");
        EXPECT_EQ(trabalhos_de(r.saida), esperados);
        for (const auto& j : linhas(r.saida)) EXPECT_EQ(j["trabalhos"], c.total);

        // The first line kept, the rest run again.
        Arquivo parte(r.saida.substr(0, r.saida.find('\n') + 1));
        const Execucao resto =
            oito_sob_limite(200000, "lote --metodo otimo -j1 " + c.lote + " --saida " + parte.nome +
                                        R"( --continuar && cat ")" + parte.nome + R"(")");
        EXPECT_EQ(resto.status, 0) << resto.erros;
        EXPECT_EQ(trabalhos_de(resto.saida), esperados);
    }
}

// A request whose jobs no 64-bit number counts (48,000 combinations, 240
// generation counts by 200 populations, of every solvable board run
// 2,147,483,647 times) is refused before anything runs.
TEST(OitoRecursos, ARequestTooLargeToCountIsRefusedBeforeItRuns) {
    std::string geracoes = "0", populacoes = "200";
    for (int g = 1; g < 240; ++g) geracoes += "," + std::to_string(g);
    for (int p = 201; p < 400; ++p) populacoes += "," + std::to_string(p);
    const Execucao r = oito("lote --execucoes 2147483647 --tabuleiros todos --geracoes " +
                            geracoes + " --populacao " + populacoes);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.saida, "");
    EXPECT_EQ(r.erros,
              "Erro: 48000 lotes de 181440 tabuleiros com 2147483647 execucoes: mais "
              "trabalhos do que 64 bits contam (veja: oito lote --help)\n");
}

}  // namespace
