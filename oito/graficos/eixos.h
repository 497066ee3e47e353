// The axes that the lab's charts share: how values map onto pixels, the
// values an axis marks, and a plot's grid, ticks, labels, frame and axis
// names.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Maps values between `de` and `ate` onto pixels between `pixel_de` and
// `pixel_ate`; by their places when `categorias` are given: those values, in
// order, evenly spread, a value at its place in them (`de` and `ate` count
// in places).
struct Escala {
    double de = 0, ate = 1;
    double pixel_de = 0, pixel_ate = 1;
    bool logaritmica = false;
    std::vector<double> categorias = {};
    double pixel(double v) const;
};

// Logarithmic when every value is above 0 and the largest is more than ten
// times the smallest.
bool pede_escala_logaritmica(double menor, double maior);

// The values an axis over [menor, maior] marks and ends on. Linear: multiples
// of 1, 2, 2.5 or 5 times a power of ten, 4 to 8 of them, the ends on the first
// multiples outside the values. Logarithmic: the powers of ten, with 2 and 5
// times them when the values span less than two decades, the ends on such
// values.
struct Marcas {
    double de = 0, ate = 1;
    std::vector<double> valores;
};
Marcas marcas_do_eixo(double menor, double maior, bool logaritmica);

// The linear marks of marcas_do_eixo, or fewer where an axis of
// `comprimento` pixels would crowd their labels: the most whose neighbouring
// labels leave between them at least the width of one of them.
Marcas marcas_que_cabem(double menor, double maior, double comprimento);

// The size of the ticks' labels, in pixels.
inline constexpr int TAMANHO_DO_ROTULO = 12;

// About how wide a tick's label is, in pixels (largura_do_texto).
double largura_do_rotulo(double v);

// The label of a tick: whole numbers as they are, others with their decimals.
std::string rotulo_da_marca(double v);

// The least room that a y axis marking `marcas` needs left of its plot, from
// the chart's left edge: for its labels, clear of its name.
double espaco_do_eixo_y(const Marcas& marcas);

class Svg;

// Where a plot goes, in pixels from the top-left corner.
struct Area {
    double esquerda, direita, topo, base;
    double largura() const { return direita - esquerda; }
    double altura() const { return base - topo; }
};

// One axis of a plot: the values it marks, its scale and its name (none:
// the ticks and their labels alone).
struct Eixo {
    Marcas marcas;
    Escala escala;
    std::string_view nome;
};

// The group `id`: the grid, the ticks and their labels (whole numbers as
// they are, others with their decimals), the plot's frame and the axes'
// names, the y axis's turned along the left edge of the chart.
void desenhar_eixos(const Area& area, const Eixo& x, const Eixo& y, std::string_view id, Svg& svg);
