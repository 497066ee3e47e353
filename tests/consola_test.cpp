// The programs' frame run in a child process on pipes: what a failed write
// and a failed allocation leave on standard output and error, and where the
// run stops.
#include "consola/consola.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <new>
#include <string>
#include <vector>

namespace {

struct Fim {
    std::string saida, erros;
    int status = -1;
};

std::string ler_tudo(int fd) {
    std::string texto;
    char bloco[4096];
    for (ssize_t n; (n = read(fd, bloco, sizeof bloco)) > 0;)
        texto.append(bloco, static_cast<std::size_t>(n));
    return texto;
}

// executar_programa(executar) in a child, its standard output on a pipe that
// is read (or, with `sem_leitor`, one whose reader is gone, SIGPIPE
// ignored) and its standard error on another.
Fim no_filho(Execucao executar, bool sem_leitor = false) {
    int saida[2], erros[2];
    if (pipe(saida) != 0 || pipe(erros) != 0) return {};
    if (sem_leitor) close(saida[0]);
    const pid_t filho = fork();
    if (filho == 0) {
        signal(SIGPIPE, SIG_IGN);
        dup2(saida[1], 1);
        dup2(erros[1], 2);
        close(saida[1]);
        close(erros[1]);
        _exit(executar_programa(executar));
    }
    close(saida[1]);
    close(erros[1]);
    Fim fim;
    if (!sem_leitor) fim.saida = ler_tudo(saida[0]);
    fim.erros = ler_tudo(erros[0]);
    if (!sem_leitor) close(saida[0]);
    close(erros[0]);
    int status = 0;
    waitpid(filho, &status, 0);
    fim.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return fim;
}

// A write that fails ends the run right there: what follows it in the
// program never runs (it would say so on standard error).
TEST(Consola, AFailedWriteEndsTheRunAtThatWrite) {
    const Fim fim = no_filho(
        [](std::istream&, std::ostream& out, std::ostream& err, int) {
            out << "menu" << std::flush;
            err << "after the write" << std::flush;
            return 0;
        },
        true);
    EXPECT_EQ(fim.erros, std::string(FALHA_NA_SAIDA) + "Broken pipe\n");
    EXPECT_EQ(fim.status, 1);
}

// Memory that runs out: what was printed but not yet written goes out first,
// then the message, and status 1; nothing is thrown for anyone to catch.
TEST(Consola, MemoryThatRunsOutEndsWithWhatWasPrintedThenTheMessage) {
#ifdef OITO_SANITIZE
    GTEST_SKIP() << "the sanitizers end the process on an allocation that large themselves";
#endif
    const Fim fim = no_filho([](std::istream&, std::ostream& out, std::ostream& err, int) {
        out << "resolvendo...";  // not flushed
        try {
            std::vector<char> demais(std::size_t{1} << 62);
            out << demais.size();
        } catch (const std::bad_alloc&) {
            err << "thrown";
        }
        return 0;
    });
    EXPECT_EQ(fim.saida, "resolvendo...");
    EXPECT_EQ(fim.erros, std::string(SEM_MEMORIA) + "\n");
    EXPECT_EQ(fim.status, 1);
}

}  // namespace
