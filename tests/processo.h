// Runs a built program as a user would from a shell, with its standard input
// piped from a string, and collects what it wrote and its exit status.
#pragma once

#include <string>

struct Execucao {
    std::string saida;
    std::string erros;
    int status = -1;
};

Execucao executar(const std::string& programa, const std::string& entrada);
