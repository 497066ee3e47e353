// `oito curva TABULEIRO [--semente N] [--csv ARQUIVO] [--svg ARQUIVO
// [--largura N]]`: one genetic run followed generation by generation, as a
// table and as a chart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "evolver/corrida.h"
#include "oito/comandos/contexto.h"
#include "oito/modelo/convergencia.h"
#include "oito/modelo/parametros.h"

namespace CLI {
class App;
}

struct OpcoesCurva {
    std::string tabuleiro;
    std::string semente;         // empty: the clock's, printed
    std::string csv;             // empty: no table
    std::string svg;             // empty: no chart
    std::optional<int> largura;  // the chart's; none: LARGURA_GRAFICO
    OpcoesParametros parametros;
};

// An observer that appends each scored generation of a run to `c`: the
// population's best, mean and worst fitness, the records made so far and
// the best of them.
ObservadorGeracao observar_convergencia(Convergencia& c);

// The chart's width: --largura's, for a chart and within its bounds;
// LARGURA_GRAFICO when not given.
OuErro<int> largura_do_grafico(const OpcoesCurva& opcoes);

// Runs the search and prints a short summary (board, seed, first generation
// with a solution, the best record, the number of records); writes the table
// and the chart where asked. Returns the exit status.
int executar_curva(const OpcoesCurva& opcoes, Contexto& contexto);

void registrar_curva(CLI::App& app, Contexto& contexto);
