// `oito resolver TABULEIRO [--metodo ...] [--semente N] [--json]`: every
// method on one board, side by side, with the optimum beside them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "evolver/corrida.h"
#include "oito/comandos/contexto.h"
#include "oito/comandos/preambulo.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/resultado.h"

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

// The methods asked for on the board that `preambulo` read (one that can be
// solved), in the lab's order, each with the optimum `otimo` (IDA*'s result,
// which is also the method `otimo`) beside it. The optimum comes first
// because IDA* takes well under a millisecond on any board, where the table
// of every board's distance takes some 15. An unseeded genetic search takes
// its seed from `relogio`; `observar` sees each of its generations.
std::vector<ResultadoMetodo> executar_metodos(const Preambulo& preambulo,
                                              const MetodosPedidos& metodos,
                                              const OtimoFeito& otimo, std::uint64_t (*relogio)(),
                                              const ObservadorGeracao& observar = {});

void registrar_resolver(CLI::App& app, Contexto& contexto);
