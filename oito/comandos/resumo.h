// `oito resumo ARQUIVO...`: reads the JSON Lines of a batch (its shards in
// any order) and prints, per board and overall, what the runs found; a
// sweep as one table, a row per combination, and as a chart.
#pragma once

#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "oito/comandos/contexto.h"
#include "oito/lotes/estatisticas.h"
#include "oito/lotes/por_distancia.h"
#include "oito/lotes/varredura.h"

namespace CLI {
class App;
}

struct OpcoesResumo {
    std::vector<std::string> arquivos;  // none: standard input
    bool csv = false;                   // a table with a header line instead of aligned columns
    bool geral = false;                 // only each method's overall line
    bool por_tabuleiro = false;         // a sweep's rows per board too
    bool por_distancia = false;         // a row per series and optimal distance instead
    std::string svg;  // a sweep's chart (with por_distancia, its own); "-": standard output
};

// The jobs of one JSON Lines text, the file `nome`; at the first line that is
// not a job of a batch, an error (status 2) naming the file, the line and
// what is wrong.
OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome);

// The jobs of each batch, in ChaveDoLote's order, each job once and in the
// order of their job, and what does not add up: a job read more than once
// (the same each time, kept once), jobs of a batch that no line holds.
struct Lotes {
    std::map<ChaveDoLote, std::vector<ResultadoLote>> lotes;
    std::vector<std::string> avisos;  // one line each, without "Aviso: "
};
// An error (status 2) naming both places when two copies of one job differ
// (in more than their CPU time), or when the jobs of a batch cannot all be
// its own (conferir_lote).
OuErro<Lotes> separar_lotes(std::vector<ResultadoLote> resultados);

// The figures as aligned columns, or as CSV (the last columns of `resumo
// --csv`, after those that say the batch).
void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out);

// A sweep as one table of aligned columns: a column per varying parameter
// ("-" where the row's method does not read it), then the columns of
// imprimir_resumos; a row per combination and method with its overall
// figures, and before it, when `por_tabuleiro`, a row per board.
void imprimir_varredura(const Varredura& v, bool por_tabuleiro, std::ostream& out);

// The table by distance (por_distancia) as aligned columns, a row per series
// and distance, the series named with its parameters ("aestrela
// heuristica=trocadas_sem_branco"), "-" for a figure it has not; or as CSV,
// its method and its parameters in columns of their own, empty for a figure
// it has not.
void imprimir_por_distancia(const std::vector<SerieDaDistancia>& series, bool csv,
                            std::ostream& out);

// Reads every file once ("-" or none: standard input; a file given again is
// a warning on `err`) and prints the figures of each batch (batches that
// differ in more than their method each under a title line "lote: ...",
// except the batches of one sweep, which share a table; with `csv`, one
// table whose rows say their batch in columns of their own), with a warning
// on `err` for repeated and missing jobs; with `svg`, draws the sweep. With
// `por_distancia`, one table of every batch read instead (imprimir_por_distancia)
// and, with `svg`, its chart.
// Returns the exit status: 0; 2 when a file name is empty, `geral` and
// `por_tabuleiro` are both asked, or `por_distancia` with either, a file cannot be read, holds
// something that is not a job or a line that contradicts itself or its batch, or two copies of one
// job that differ (one line on `err`), when the input holds no job at all, or when `svg` is asked
// of input that holds no single sweep (with `por_distancia`: no solved run of a search that counts
// its nodes); 1 when the output or the chart's file fails.
int executar_resumo(const OpcoesResumo& opcoes, Contexto& contexto);

void registrar_resumo(CLI::App& app, Contexto& contexto);
