// `oito lote`: every (board, run) job of a batch, on every core, as JSON
// Lines; `--parte K/N` keeps one shard of the jobs so that processes or
// machines split a batch with no coordination.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "oito/contexto.h"
#include "oito/metodos.h"
#include "oito/trabalhos.h"

namespace CLI {
class App;
}

struct OpcoesLote {
    std::string metodo = "genetico";  // busca, genetico or otimo
    std::string tabuleiros = "menu";  // menu, aleatorios:N, todos or a file
    int execucoes = 1;                // runs of each board
    std::string semente = "1";        // the batch's seed
    int threads = 0;                  // 0: one per CPU the process may use
    std::string parte = "0/1";
    std::string saida;       // empty: standard output
    bool progresso = false;  // a progress line on `err`
};

// A job's line: tabuleiro, metodo, semente (genetico), resolvido, movimentos,
// movimentos_limpos (genetico), otimo, excesso, geracao, primeira_geracao,
// registros (genetico), fechados (busca), tempo_cpu (last, the only field
// that may differ between two runs of the same batch). Counts that only a
// solution has are null when the goal was not reached.
nlohmann::ordered_json json_do_trabalho(const Puzzle& tabuleiro, const ResultadoMetodo& r,
                                        int otimo);

// Runs the batch; returns the exit status.
int executar_lote(const OpcoesLote& opcoes, Contexto& contexto);

void registrar_lote(CLI::App& app, Contexto& contexto);
