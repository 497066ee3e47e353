// Runs a built program as a user would from a shell, with its standard input
// piped from a string, and collects what it wrote and its exit status.
#pragma once

#include <string>

#include "prazo.h"

struct Execucao {
    std::string saida;
    std::string erros;
    int status = -1;
};

// A whole file's bytes; empty when it cannot be read.
std::string ler_arquivo(const std::string& caminho);

// `printf ... | programa > out 2> err`
Execucao executar(const std::string& programa, const std::string& entrada);

// Runs the shell command `comando` with these variables set: PROG (the
// program), IN (a file that holds `entrada`), OUT and ERR (files whose
// contents become `saida` and `erros`), ST (a file in which the command may
// leave a status, taken instead of its own when not empty).
Execucao executar_shell(const std::string& programa, const std::string& entrada,
                        const std::string& comando);

// A program started with its standard input, output and error on pipes that
// the test holds, so that its output can be watched as it comes.
struct Filho {
    int pid = -1;
    int entrada = -1;  // the program's standard input, to write to
    int saida = -1;    // its standard output, to read from
    int erros = -1;    // its standard error, to read from
};

struct Preparo {
    bool sigpipe_ignorado = false;  // as `trap '' PIPE` leaves it
    bool nao_bloqueante = false;    // every pipe left O_NONBLOCK, as some runtimes do
    int tamanho_do_cano = 0;        // the output pipe's capacity, when not 0
    long limite_kb = 0;             // an address-space limit, as `ulimit -v`, when not 0
};

Filho iniciar(const std::string& programa, const Preparo& preparo = {});

// Writes all of `texto`, waiting while the pipe is full.
void escrever_tudo_em(int fd, const std::string& texto);

// Reads from `fd` into `lido` until `texto` has appeared in it, or the end of
// the output, or about `ms` milliseconds; true when it appeared.
bool ler_ate(int fd, std::string& lido, const std::string& texto, int ms = PRAZO_MS);

// Reads from `fd` to the end of the output (about `ms` milliseconds at most).
std::string ler_tudo(int fd, int ms = PRAZO_MS);

// The wait status once the program ends; -1 when it did not end in about
// `ms` milliseconds (it is then killed).
int esperar_fim(int pid, int ms = PRAZO_MS);
