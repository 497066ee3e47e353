// Runs a built program as a user would from a shell, with its standard input
// piped from a string, and collects what it wrote and its exit status.
#pragma once

#include <string>

struct Execucao {
    std::string saida;
    std::string erros;
    int status = -1;
};

// `printf ... | programa > out 2> err`
Execucao executar(const std::string& programa, const std::string& entrada);

// Runs the shell command `comando` with these variables set: PROG (the
// program), IN (a file that holds `entrada`), OUT and ERR (files whose
// contents become `saida` and `erros`), ST (a file in which the command may
// leave a status, taken instead of its own when not empty).
Execucao executar_shell(const std::string& programa, const std::string& entrada,
                        const std::string& comando);
