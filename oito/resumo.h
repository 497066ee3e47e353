// `oito resumo ARQUIVO...`: reads the JSON Lines of a batch (its shards in
// any order) and prints, per board and overall, what the runs found.
#pragma once

#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "oito/contexto.h"
#include "oito/estatisticas.h"

namespace CLI {
class App;
}

struct OpcoesResumo {
    std::vector<std::string> arquivos;  // none: standard input
    bool csv = false;                   // a table with a header line instead of aligned columns
    bool geral = false;                 // only each method's overall line
};

// The jobs of one JSON Lines text, the file `nome`; at the first line that is
// not a job of a batch, an error (status 2) naming the file, the line and
// what is wrong.
OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome);

// The jobs of each batch, in ChaveDoLote's order, each job once, and what
// does not add up: a job read more than once (kept the first time), jobs of
// a batch that no line holds.
struct Lotes {
    std::map<ChaveDoLote, std::vector<ResultadoLote>> lotes;
    std::vector<std::string> avisos;  // one line each, without "Aviso: "
};
Lotes separar_lotes(std::vector<ResultadoLote> resultados);

// The figures as aligned columns, or as CSV.
void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out);

// Reads every file ("-" or none: standard input) and prints the figures of
// each batch (batches that differ in more than their method each under a
// title line "lote: ..."), with a warning on `err` for repeated and missing
// jobs. Returns the exit status: 0; 2 when a file cannot be read, holds
// something that is not a job (one line on `err`) or when the input holds no
// job at all; 1 when the output fails.
int executar_resumo(const OpcoesResumo& opcoes, Contexto& contexto);

void registrar_resumo(CLI::App& app, Contexto& contexto);
