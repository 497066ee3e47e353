// What the charts of several lines share: each line's colour and dash, told
// apart by most eyes, and the legend that names them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "oito/graficos/eixos.h"

class Svg;

// Where the charts of stacked panels under one title and legend (a sweep's,
// the cost by depth) put things, so that they look alike: the title's and
// the legend's first row's baselines, each panel's height, the room above it
// for its heading and below it for its x labels, the foot under the last
// panel for the x axis's name, and the plots' right edge.
inline constexpr double TITULO_Y = 24;
inline constexpr double LEGENDA_Y = 47;
inline constexpr double ALTURA_PAINEL = 230;
inline constexpr double ANTES_DO_PAINEL = 36;
inline constexpr double DEPOIS_DO_PAINEL = 40;
inline constexpr double PE = 62;
inline constexpr double BORDA_DIREITA = 780;

// One of the stacked panels: its group's id, the heading over it, its y
// axis's name and where it is drawn.
struct Painel {
    std::string id;
    std::string titulo;
    std::string nome_y;
    Area area;
};

// The panel's heading, over its top left corner.
void desenhar_titulo_do_painel(const Painel& p, Svg& svg);

// The i-th line's colour, and its dash ("": solid), repeating past the last.
std::string cor_da_linha(std::size_t i);
std::string traco_da_linha(std::size_t i);

// Where an entry of the legend stands: the left end of its line, on its row.
struct LugarNaLegenda {
    double x, y;
};

// The entries left to right from `esquerda` on the row at `y`, a new row
// when one would pass `direita`.
std::vector<LugarNaLegenda> lugares_da_legenda(const std::vector<std::string>& nomes,
                                               double esquerda, double direita, double y);

// The group "legenda": each line's colour and dash, a point on it, and its name.
void desenhar_legenda(const std::vector<std::string>& nomes,
                      const std::vector<LugarNaLegenda>& lugares, Svg& svg);
