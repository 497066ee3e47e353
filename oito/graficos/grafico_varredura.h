// The chart of a sweep as SVG: each combination's success rate and median
// excess over the optimum (the whole batch of each method), in two panels
// over the values of the first varying parameter, one line per value of the
// others (and per method, when there are several).
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "oito/lotes/varredura.h"

inline constexpr int LARGURA_VARREDURA = 800;

// Why `v` cannot be drawn (no varying parameter, or only the goal board,
// which has no numeric axis); none when it can.
std::optional<std::string> recusa_do_grafico(const Varredura& v);

// A line of the chart: its name in the legend and one point per value of
// the x axis that it has, in order.
struct PontoVarredura {
    double x = 0;
    double sucesso = 0;             // percent
    std::optional<double> excesso;  // none: no run solved
};
struct SerieVarredura {
    std::string nome;
    std::vector<PontoVarredura> pontos;
};
std::vector<SerieVarredura> series_da_varredura(const Varredura& v);

// The whole chart, LARGURA_VARREDURA wide: a title, a legend (the group
// "legenda"), the panels "sucesso" and "excesso", each with its axes (groups
// "eixos-sucesso", "eixos-excesso") and one group of class "serie" per line,
// holding a polyline and a circle per point with its figures on hover. Only
// for a sweep that recusa_do_grafico accepts.
void desenhar_varredura(const Varredura& v, std::ostream& out);
