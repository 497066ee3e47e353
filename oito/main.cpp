#include <CLI/CLI.hpp>

#include "oito/curva.h"
#include "oito/lote.h"
#include "oito/passos.h"
#include "oito/programa.h"
#include "oito/resolver.h"
#include "oito/resumo.h"

namespace {

// One line per command, in the order the help lists them.
void registrar_comandos(CLI::App& app, Contexto& contexto) {
    registrar_resolver(app, contexto);
    registrar_passos(app, contexto);
    registrar_curva(app, contexto);
    registrar_lote(app, contexto);
    registrar_resumo(app, contexto);
}

}  // namespace

int main(int argc, char** argv) {
    return executar_no_terminal(argc, argv, registrar_comandos);
}
