// The chart of the table by distance as SVG: each search's mean nodes
// generated against the boards' optimal distance on a logarithmic axis, and
// its mean effective branching factor b* in a second panel, one line per
// series (a method and the parameters that tell its batches apart).
#pragma once

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "oito/lotes/por_distancia.h"

inline constexpr int LARGURA_DISTANCIA = 800;

// Why the series cannot be drawn (none of them a search that counts its
// nodes, or none of its runs solved); none when they can.
std::optional<std::string> recusa_do_grafico_por_distancia(
    const std::vector<SerieDaDistancia>& series);

// The whole chart, LARGURA_DISTANCIA wide: a title, a legend (the group
// "legenda") naming the series drawn (those with nodes), the panels "gerados"
// and "ramificacao", each with its axes (groups "eixos-gerados",
// "eixos-ramificacao") and one group of class "serie" per line, holding a
// polyline and a circle per distance with its figures on hover. Only for
// series that recusa_do_grafico_por_distancia accepts.
void desenhar_por_distancia(const std::vector<SerieDaDistancia>& series, std::ostream& out);
