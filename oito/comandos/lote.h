// `oito lote`: every (board, run) job of a batch, on every core, as JSON
// Lines; `--parte K/N` keeps one shard of the jobs so that processes or
// machines split a batch with no coordination.
#pragma once

#include <cstdint>
#include <string>

#include "oito/comandos/contexto.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/parametros.h"

namespace CLI {
class App;
}

inline constexpr Metodo METODO_PADRAO_DO_LOTE = Metodo::genetico;

struct OpcoesLote {
    // A Metodo's name, several separated by commas, or TODOS_OS_METODOS.
    std::string metodo{nome_do_metodo(METODO_PADRAO_DO_LOTE)};
    // menu, aleatorios:N, distancia:LISTA:N, todos, a file or - (standard input)
    std::string tabuleiros = "menu";
    int execucoes = 1;          // runs of each board
    std::string semente = "1";  // the batch's seed
    int threads = 0;            // 0: one per CPU the process may use
    std::string parte = "0/1";
    std::string saida;               // empty or "-": standard output
    bool continuar = false;          // keep the lines `saida` holds, run only the missing jobs
    bool descartar_cortada = false;  // with `continuar`: drop a cut last line first
    bool esperar = false;            // wait for another run that holds `saida`, not refuse
    bool progresso = false;          // a progress line on `err`
    OpcoesParametros parametros;     // lists of values: a batch of every combination
};

// Runs the batch, one combination of the parameters after another, each with
// its own seeds (the batch's seed for the defaults); returns the exit status.
int executar_lote(const OpcoesLote& opcoes, Contexto& contexto);

void registrar_lote(CLI::App& app, Contexto& contexto);
