// `oito lote`: every (board, run) job of a batch, on every core, as JSON
// Lines; `--parte K/N` keeps one shard of the jobs so that processes or
// machines split a batch with no coordination.
#pragma once

#include <cstdint>
#include <string>

#include "oito/comandos/contexto.h"
#include "oito/comandos/pedido_do_lote.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/parametros.h"

namespace CLI {
class App;
}

// Runs the batch, one combination of the parameters after another, each with
// its own seeds (the batch's seed for the defaults); returns the exit status.
int executar_lote(const OpcoesLote& opcoes, Contexto& contexto);

void registrar_lote(CLI::App& app, Contexto& contexto);
