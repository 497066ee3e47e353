// `oito passos TABULEIRO MOVIMENTOS`: a move list replayed step by step.
#pragma once

#include <string>

#include "oito/comandos/contexto.h"
#include "oito/modelo/parametros.h"

namespace CLI {
class App;
}

struct OpcoesPassos {
    std::string tabuleiro;
    std::string movimentos;       // "-": read from standard input
    OpcoesParametros parametros;  // the goal alone
};

// A move list that cannot be read, as the command says it.
Erro movimentos_invalidos(const Erro& erro);

// Prints the start board and its distances, then after each move the move
// (marked "recusado" where the blank cannot go), the board and its distances,
// and at the end whether and at which step the goal was first reached.
// Returns the exit status.
int executar_passos(const OpcoesPassos& opcoes, Contexto& contexto);

void registrar_passos(CLI::App& app, Contexto& contexto);
