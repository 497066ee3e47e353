// `oito resumo ARQUIVO...`: reads the JSON Lines of a batch (its shards in
// any order) and prints, per board and overall, what the runs found.
#pragma once

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "oito/contexto.h"
#include "oito/estatisticas.h"

namespace CLI {
class App;
}

struct OpcoesResumo {
    std::vector<std::string> arquivos;
    bool csv = false;    // a table with a header line instead of aligned columns
    bool geral = false;  // only each method's overall line
};

// The jobs of one JSON Lines text, the file `nome`; at the first line that is
// not a job, an error (status 2) naming the file, the line and what is wrong.
OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome);

// The figures as aligned columns, or as CSV.
void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out);

// Reads every file and prints the figures. Returns the exit status: 0; 2
// when a file cannot be read or holds something that is not a job (one line
// on `err`); 1 when the output fails.
int executar_resumo(const OpcoesResumo& opcoes, Contexto& contexto);

void registrar_resumo(CLI::App& app, Contexto& contexto);
