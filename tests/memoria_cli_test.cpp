// Both programs under address-space limits (`ulimit -v`): at every limit at
// which a program starts at all it either succeeds or ends with the memory
// message and status 1, never an abort; and the memory it needs stays
// within a bound, so that a limit at which it must succeed lets it succeed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "processo.h"
#include "textos.h"

namespace {

enum class Desfecho { resolvido, sem_memoria, nao_iniciou, outro };

struct Resultado {
    Desfecho desfecho;
    std::string descricao;
};

Resultado sob_limite(const char* programa, const char* escolha, long kb) {
    Preparo preparo;
    preparo.limite_kb = kb;
    const Filho filho = iniciar(programa, preparo);
    escrever_tudo_em(filho.entrada, escolha);
    close(filho.entrada);
    const std::string saida = ler_tudo(filho.saida);
    const std::string erros = ler_tudo(filho.erros);
    close(filho.saida);
    close(filho.erros);
    const int status = esperar_fim(filho.pid);
    const std::string descricao = std::to_string(kb) + " KB: status " + std::to_string(status) +
                                  ", standard error \"" + erros + "\"";
    const bool fim_normal = saida.size() >= textos::PAUSA.size() &&
                            saida.substr(saida.size() - textos::PAUSA.size()) == textos::PAUSA;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && erros.empty() && fim_normal)
        return {Desfecho::resolvido, descricao};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 1 && erros == "Erro: memoria insuficiente\n")
        return {Desfecho::sem_memoria, descricao};
    // The kernel or the loader refused the program before it ran: nothing
    // printed, and the loader's complaint or the kernel's SIGSEGV.
    const bool carregador = WIFEXITED(status) && WEXITSTATUS(status) == 127;
    const bool exec_falhou = WIFSIGNALED(status) && WTERMSIG(status) == SIGSEGV;
    if (saida.empty() && erros.find("Erro") == std::string::npos && (carregador || exec_falhou))
        return {Desfecho::nao_iniciou, descricao};
    return {Desfecho::outro, descricao};
}

struct Caso {
    const char* programa;
    const char* escolha;
    long de_kb;     // too little to start the program
    long basta_kb;  // a limit at which the run must succeed
};

// From a limit too small to start the program up to the first at which it
// succeeds: found in coarse steps, then page by page over the first 2 MB after
// the start (where each of the program's first allocations meets the limit in
// turn), then in coarse steps again.
TEST(MemoriaCli, EveryLimitEndsInSuccessOrTheMessage) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers reserve more address space than any limit here";
#endif
    constexpr long GROSSO = 128;
    constexpr long FINO = 4;
    const Caso casos[] = {
        // seeker, board 4: the most nodes of the eight boards
        {SEEKER_PATH, "4\n", 6000, 44000},
        {EVOLVER_PATH, "1\n", 1000, 8000},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.programa);
        long kb = caso.de_kb;
        while (kb < caso.basta_kb &&
               sob_limite(caso.programa, caso.escolha, kb).desfecho == Desfecho::nao_iniciou)
            kb += GROSSO;
        long inicio = 0;  // the first limit at which it started
        for (kb -= GROSSO; kb < caso.basta_kb; kb += inicio && kb > inicio + 2048 ? GROSSO : FINO) {
            const Resultado r = sob_limite(caso.programa, caso.escolha, kb);
            if (r.desfecho == Desfecho::resolvido) break;
            if (inicio == 0 && r.desfecho != Desfecho::nao_iniciou) inicio = kb;
            ASSERT_EQ(r.desfecho, inicio ? Desfecho::sem_memoria : Desfecho::nao_iniciou)
                << r.descricao;
        }
        EXPECT_NE(inicio, 0) << "no limit at which it started and ran out";
        EXPECT_LT(kb, caso.basta_kb) << "it needs more address space than it should";
        const Resultado r = sob_limite(caso.programa, caso.escolha, caso.basta_kb);
        EXPECT_EQ(r.desfecho, Desfecho::resolvido) << r.descricao;
    }
}

}  // namespace
