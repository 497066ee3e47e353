/*
 * Works out axes and draws them for charts that bring their own data. marcas_do_eixo or
 * marcas_que_cabem picks round marks, the caller puts their ends into an Escala, and
 * desenhar_eixos uses that scale to place grid, ticks and labels. Label widths feed back into the
 * layout twice: marcas_que_cabem thins marks until their labels have room, and espaco_do_eixo_y
 * tells how much margin they need.
 */
#include "oito/graficos/eixos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "oito/graficos/svg.h"

// With categories, the place of `v` takes the role of its value and `logaritmica` is ignored. For
// 10, 20 and 50 with `de` 0 and `ate` 2, over pixels 0 to 100, 20 is at place 1 and so at pixel
// 50.
double Escala::pixel(double v) const {
    if (!categorias.empty()) {
        // A binary search, so the categories must be in ascending order. A value not among them
        // takes the place of the next larger one.
        const auto lugar = std::lower_bound(categorias.begin(), categorias.end(), v);
        const double i = static_cast<double>(lugar - categorias.begin());
        return pixel_de + (i - de) / (ate - de) * (pixel_ate - pixel_de);
    }
    // The fraction of the way from `de` to `ate`, not clamped. The ends must differ, and on a
    // logarithmic axis they and `v` must be above 0: from 1 to 100, 10 is halfway.
    const double t = logaritmica
                         ? (std::log10(v) - std::log10(de)) / (std::log10(ate) - std::log10(de))
                         : (v - de) / (ate - de);
    return pixel_de + t * (pixel_ate - pixel_de);
}

bool pede_escala_logaritmica(double menor, double maior) {
    return menor > 0 && maior > 10 * menor;
}

namespace {

// 1, 2, 2.5 or 5 times a power of ten (2.5 only where the step stays whole),
// the smallest such step at or above `bruto`.
double passo_redondo(double bruto) {
    // Needs `bruto` above 0. For 33.3 the power is 10: 10, 20 and 25 are too small, so the step is
    // 50.
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m == 2.5 && potencia < 10) continue;
        if (m * potencia >= bruto * (1 - 1e-9)) return m * potencia;
    }
    return 10 * potencia;
}

// A linear axis's steps, about: 4 to 8 marks.
constexpr int INTERVALOS = 6;

// Steps of about an `intervalos`-th of the values' span.
Marcas marcas_lineares(double menor, double maior, int intervalos = INTERVALOS) {
    // A single 20 becomes 18 to 22, marked at each whole number; a single 0 becomes 0 to 1, since
    // the last line here takes back the negative part.
    if (maior <= menor) {
        // One value: an axis around it.
        const double folga = menor == 0 ? 1 : std::abs(menor) / 10;
        menor -= folga;
        maior += folga;
        if (menor < 0 && maior - folga >= 0) menor = 0;
    }
    const double passo = passo_redondo((maior - menor) / intervalos);
    Marcas m;
    // Ends move outwards to multiples of the step; the 1e-9 stops rounding from adding a needless
    // step to an end that is one already.
    m.de = std::floor(menor / passo + 1e-9) * passo;
    m.ate = std::ceil(maior / passo - 1e-9) * passo;
    // Half a step of slack, so that accumulated rounding cannot drop the last mark.
    for (double v = m.de; v <= m.ate + passo / 2; v += passo) m.valores.push_back(v);
    return m;
}

// Needs values above 0. 3 to 900 spans more than two decades, so only powers of ten are marked: 1,
// 10, 100 and 1000.
Marcas marcas_logaritmicas(double menor, double maior) {
    const bool com_intermedias = std::log10(maior / menor) < 2;
    std::vector<double> candidatas;
    const int d0 = static_cast<int>(std::floor(std::log10(menor)));
    const int d1 = static_cast<int>(std::ceil(std::log10(maior)));
    for (int d = d0; d <= d1; ++d) {
        const double p = std::pow(10.0, d);
        candidatas.push_back(p);
        if (com_intermedias) {
            candidatas.push_back(2 * p);
            candidatas.push_back(5 * p);
        }
    }
    std::sort(candidatas.begin(), candidatas.end());
    Marcas m;
    m.de = candidatas.front();
    m.ate = candidatas.back();
    // The last hit going up is the nearest candidate at or below `menor`; the reverse loop finds
    // the nearest at or above `maior`.
    for (double c : candidatas) {
        if (c <= menor * (1 + 1e-9)) m.de = c;
    }
    for (auto it = candidatas.rbegin(); it != candidatas.rend(); ++it) {
        if (*it >= maior * (1 - 1e-9)) m.ate = *it;
    }
    for (double c : candidatas)
        if (c >= m.de && c <= m.ate) m.valores.push_back(c);
    return m;
}

// Ticks reach outside the plot; labels stand beyond them.
constexpr double TICK = 5;
// Ticks take 5 of these 8 pixels, which leaves 3 between tick and label.
constexpr double ROTULO_Y_X = 8;   // left of the plot
constexpr double ROTULO_X_Y = 20;  // under the plot
constexpr double NOME_X_Y = 45;    // under the plot
constexpr double NOME_Y_X = 20;    // from the chart's left edge
constexpr int TAMANHO_DO_NOME = 14;
// The y axis's name, turned, reaches a quarter of its size right of its
// baseline; its labels stand this far clear of that.
constexpr double DESCIDA_DO_NOME = 0.25 * TAMANHO_DO_NOME;
constexpr double ENTRE_NOME_E_ROTULOS = 4;

constexpr const char* COR_GRADE = "#e4e4e4";
constexpr const char* COR_EIXO = "#333";

}  // namespace

// `%g` alone would turn 1000000 into 1e+06, so whole numbers go through `%.0f`. The tolerance also
// counts as whole a mark that repeated addition has left slightly off.
std::string rotulo_da_marca(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, std::abs(v - std::round(v)) < 1e-9 ? "%.0f" : "%g", v);
    return texto;
}

double largura_do_rotulo(double v) {
    return largura_do_texto(rotulo_da_marca(v), TAMANHO_DO_ROTULO);
}

// Adds up from the left edge: 20 to the name's baseline, 3.5 for its descent, 4 of gap, the widest
// label, and 8 up to the plot. A widest label of 30 pixels gives 65.5.
double espaco_do_eixo_y(const Marcas& marcas) {
    double maior = 0;
    for (double v : marcas.valores) maior = std::max(maior, largura_do_rotulo(v));
    return NOME_Y_X + DESCIDA_DO_NOME + ENTRE_NOME_E_ROTULOS + maior + ROTULO_Y_X;
}

Marcas marcas_do_eixo(double menor, double maior, bool logaritmica) {
    return logaritmica ? marcas_logaritmicas(menor, maior) : marcas_lineares(menor, maior);
}

namespace {

// Whether each two neighbouring labels leave between them the width of one
// of them: their middles as far apart as their two widths together.
bool rotulos_afastados(const Marcas& m, double comprimento) {
    // Labels are centred on their marks, so middles w1 + w2 apart leave a gap of (w1 + w2) / 2,
    // the mean of both widths.
    const double por_unidade = comprimento / (m.ate - m.de);
    for (std::size_t k = 1; k < m.valores.size(); ++k)
        if ((m.valores[k] - m.valores[k - 1]) * por_unidade <
            largura_do_rotulo(m.valores[k]) + largura_do_rotulo(m.valores[k - 1]))
            return false;
    return true;
}

}  // namespace

// Asks for one interval fewer until the labels fit. Rounding can give the same step again: for 0
// to 100, six and five intervals both step by 20, four by 25, three by 50. At one interval the
// marks are returned even if still crowded.
Marcas marcas_que_cabem(double menor, double maior, double comprimento) {
    int intervalos = INTERVALOS;
    Marcas m = marcas_lineares(menor, maior, intervalos);
    while (intervalos > 1 && !rotulos_afastados(m, comprimento))
        m = marcas_lineares(menor, maior, --intervalos);
    return m;
}

void desenhar_eixos(const Area& area, const Eixo& x, const Eixo& y, std::string_view id, Svg& svg) {
    // The group's font size and fill pass down to the labels; the axis names override only the
    // size.
    svg.abrir("g", {{"id", std::string(id)},
                    {"font-size", std::to_string(TAMANHO_DO_ROTULO)},
                    {"fill", COR_EIXO}});
    for (double v : y.marcas.valores) {
        const std::string py = numero_svg(y.escala.pixel(v));
        svg.elemento("line", {{"x1", numero_svg(area.esquerda)},
                              {"y1", py},
                              {"x2", numero_svg(area.direita)},
                              {"y2", py},
                              {"stroke", COR_GRADE}});
        svg.elemento("line", {{"x1", numero_svg(area.esquerda - TICK)},
                              {"y1", py},
                              {"x2", numero_svg(area.esquerda)},
                              {"y2", py},
                              {"stroke", COR_EIXO}});
        svg.elemento("text",
                     {{"x", numero_svg(area.esquerda - ROTULO_Y_X)},
                      {"y", numero_svg(y.escala.pixel(v) + 4)},
                      {"text-anchor", "end"}},
                     rotulo_da_marca(v));
    }
    for (double v : x.marcas.valores) {
        const std::string px = numero_svg(x.escala.pixel(v));
        svg.elemento("line", {{"x1", px},
                              {"y1", numero_svg(area.topo)},
                              {"x2", px},
                              {"y2", numero_svg(area.base)},
                              {"stroke", COR_GRADE}});
        svg.elemento("line", {{"x1", px},
                              {"y1", numero_svg(area.base)},
                              {"x2", px},
                              {"y2", numero_svg(area.base + TICK)},
                              {"stroke", COR_EIXO}});
        svg.elemento(
            "text",
            {{"x", px}, {"y", numero_svg(area.base + ROTULO_X_Y)}, {"text-anchor", "middle"}},
            rotulo_da_marca(v));
    }
    // Drawn after the grid, so the frame covers the grid lines that fall on the plot's edges.
    svg.elemento("rect", {{"x", numero_svg(area.esquerda)},
                          {"y", numero_svg(area.topo)},
                          {"width", numero_svg(area.largura())},
                          {"height", numero_svg(area.altura())},
                          {"fill", "none"},
                          {"stroke", COR_EIXO}});
    if (!x.nome.empty())
        svg.elemento("text",
                     {{"x", numero_svg((area.esquerda + area.direita) / 2)},
                      {"y", numero_svg(area.base + NOME_X_Y)},
                      {"text-anchor", "middle"},
                      {"font-size", std::to_string(TAMANHO_DO_NOME)}},
                     x.nome);
    // Both the name's position and its centre of rotation, which keeps the turned text centred on
    // the axis.
    const std::string meio_y = numero_svg((area.topo + area.base) / 2);
    svg.elemento("text",
                 {{"x", numero_svg(NOME_Y_X)},
                  {"y", meio_y},
                  {"text-anchor", "middle"},
                  {"font-size", std::to_string(TAMANHO_DO_NOME)},
                  {"transform", "rotate(-90 " + numero_svg(NOME_Y_X) + " " + meio_y + ")"}},
                 y.nome);
    svg.fechar();
}
