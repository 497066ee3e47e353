// `oito resolver TABULEIRO [--metodo ...] [--semente N] [--json]`: every
// method on one board, side by side, with the optimum beside them.
#pragma once

#include <string>

#include "oito/comandos/contexto.h"
#include "oito/modelo/parametros.h"

struct OpcoesResolver {
    std::string tabuleiro;
    std::string metodo{TODOS_OS_METODOS};  // a method, several separated by commas, or todos
    std::string semente;                   // empty: the clock's
    bool json = false;
    OpcoesParametros parametros;
};

// Prints the board, its distances and, per method, its moves, their excess
// over the optimum, its work and its CPU time, then each method's moves in
// words; or all of it as one JSON object. A board that cannot be solved is
// printed with the reason and status 3, and nothing is searched. Returns the
// exit status.
int executar_resolver(const OpcoesResolver& opcoes, Contexto& contexto);

void registrar_resolver(CLI::App& app, Contexto& contexto);
