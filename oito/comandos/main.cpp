#include <CLI/CLI.hpp>

#include "oito/base/texto.h"
#include "oito/comandos/curva.h"
#include "oito/comandos/lote.h"
#include "oito/comandos/passos.h"
#include "oito/comandos/programa.h"
#include "oito/comandos/resolver.h"
#include "oito/comandos/resumo.h"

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
    // The lab's texts, accented in the page, are ASCII here as the two
    // programs' are.
    escrever_sem_acentos();
    return executar_no_terminal(argc, argv, registrar_comandos);
}
