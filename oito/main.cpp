#include <CLI/CLI.hpp>

#include "oito/passos.h"
#include "oito/programa.h"

namespace {

// One line per command, in the order the help lists them.
void registrar_comandos(CLI::App& app, Contexto& contexto) {
    registrar_passos(app, contexto);
}

}  // namespace

int main(int argc, char** argv) {
    return executar_no_terminal(argc, argv, registrar_comandos);
}
