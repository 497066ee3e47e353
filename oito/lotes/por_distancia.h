// The table every search course draws for this puzzle: for each method (and
// each set of the parameters that tell its batches apart) and each optimal
// distance of the boards, how often it solved them, the nodes it generated,
// its effective branching factor b* and its excess over the optimum.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "oito/lotes/estatisticas.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/metodo.h"

// The runs of one method's series on the boards of one distance. Nodes, b*
// and excess are taken over the solved runs, as the textbook's tables
// average over the instances solved: a run of iterative deepening stopped by
// its budget counts among the runs (and against the success rate) and in
// nothing else. Nodes and b* only for the searches that count them
// (e_procura); b* only over the runs with a path of one move at least.
struct FigurasDaDistancia {
    int distancia = 0;  // the boards' optimal distance to the goal ("otimo")
    int execucoes = 0;
    int resolvidas = 0;
    std::optional<double> media_gerados;
    std::optional<double> mediana_gerados;
    std::optional<double> media_ramificacao;
    std::optional<double> media_excesso;
    std::optional<double> mediana_excesso;
};

// A method with one value for each parameter that differs between its
// batches: its runs from every batch read, whatever their seed, boards and
// runs per board.
struct SerieDaDistancia {
    Metodo metodo = Metodo::genetico;
    std::string parametros;                   // "heuristica=trocadas_sem_branco", several
                                              // separated by spaces; empty when none differ
    std::vector<FigurasDaDistancia> figuras;  // by distance, increasing
    std::string nome() const;                 // "aestrela heuristica=trocadas_sem_branco"
};

// How the table and the chart write a mean: to CASAS_DA_MEDIA decimals, b*
// to CASAS_DA_RAMIFICACAO (as each run's is reckoned); "-" for none.
inline constexpr int CASAS_DA_MEDIA = 1;
inline constexpr int CASAS_DA_RAMIFICACAO = 3;
std::string texto_da_media(std::optional<double> v, int casas = CASAS_DA_MEDIA);
// A median: whole numbers as they are, halves (of an even count) with one
// decimal; "-" for none.
std::string texto_da_mediana(std::optional<double> v);

// The percentage of the runs solved, one decimal: "66.7" (0.0 of none).
std::string texto_do_sucesso(int resolvidas, int execucoes);

// The batches read (separar_lotes: each job once), as series in Metodo's
// order, one method's series in the order of their values (as a sweep sorts
// them: numbers as numbers, heuristics in their order).
std::vector<SerieDaDistancia> por_distancia(
    const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes);
