/*
 * Draws a genetic search's convergence as an SVG chart, in two stages. quadro_de first reduces the
 * data to a Quadro, the marks and scales of both axes; the drawing functions then share it, so
 * that grid, lines and circles agree on where a value lies. desenhar_grafico calls them from back
 * to front, as SVG paints later elements over earlier ones. The axes go through desenhar_eixos,
 * which knows nothing of generations or fitness and takes only an area, two axes and an id.
 */
#include "oito/graficos/grafico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "oito/base/texto.h"
#include "oito/graficos/svg.h"

// Linear interpolation, on the logarithms when `logaritmica` is set. `pixel_de` may be the larger
// pixel, as on the y axis: from 1 to 100 over 440 to 62, 10 is halfway and lands on 251. Values
// beyond the ends are extrapolated, not clamped. Equal ends would divide by zero, and a
// logarithmic scale needs everything above 0.
double Escala::pixel(double v) const {
    const double t = logaritmica
                         ? (std::log10(v) - std::log10(de)) / (std::log10(ate) - std::log10(de))
                         : (v - de) / (ate - de);
    return pixel_de + t * (pixel_ate - pixel_de);
}

// Exactly ten times is still linear: 5 to 50 is, 5 to 51 is not. Testing `menor` first keeps 0 and
// negative values away from the logarithms.
bool pede_escala_logaritmica(double menor, double maior) {
    return menor > 0 && maior > 10 * menor;
}

namespace {

// 1, 2, 2.5 or 5 times a power of ten (2.5 only where the step stays whole),
// the smallest such step at or above `bruto`.
double passo_redondo(double bruto) {
    // `bruto` must be above 0, or the logarithm has no finite value. For 21.7 the power is 10; 10
    // and 20 are too small and 25 is taken. For 0.17 it is 0.1 and the step is 0.2.
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m == 2.5 && potencia < 10) continue;
        // Without the tolerance, a `bruto` a hair above a round step through rounding would get
        // the next larger step.
        if (m * potencia >= bruto * (1 - 1e-9)) return m * potencia;
    }
    return 10 * potencia;
}

// Aims at six steps; rounding the step up and the ends outwards changes that number a little. 0 to
// 130 gives 21.7, so a step of 25 and seven marks from 0 to 150.
Marcas marcas_lineares(double menor, double maior) {
    if (maior <= menor) {
        // One value: an axis around it.
        const double folga = menor == 0 ? 1 : std::abs(menor) / 10;
        menor -= folga;
        maior += folga;
        // Applies to a lone 0, whose margin of 1 would otherwise start the axis at -1.
        if (menor < 0 && maior - folga >= 0) menor = 0;
    }
    const double passo = passo_redondo((maior - menor) / 6);
    Marcas m;
    // An end that is already a multiple stays put: the 1e-9 absorbs a quotient such as
    // 2.9999999999, which would round down to 2.
    m.de = std::floor(menor / passo + 1e-9) * passo;
    m.ate = std::ceil(maior / passo - 1e-9) * passo;
    // Adding steps gathers rounding error; half a step of slack still lets the last mark in.
    for (double v = m.de; v <= m.ate + passo / 2; v += passo) m.valores.push_back(v);
    return m;
}

// Takes values above 0. For 4 to 90, a ratio of 22.5, the candidates run 1, 2, 5, 10 and so on to
// 500; the axis goes from 2 to 100 and marks 2, 5, 10, 20, 50 and 100.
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
    // Candidates ascend, so the last one accepted is the closest at or below `menor`. The next
    // loop mirrors this from the top for `maior`.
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

// Whole marks are printed in full, where `%g` would shorten 1000000 to 1e+06; fractions such as
// 0.2 keep their decimals.
std::string rotulo(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, std::abs(v - std::round(v)) < 1e-9 ? "%.0f" : "%g", v);
    return texto;
}
// The plot: the lines, the records, the grid.
constexpr Area PLOTAGEM{80, 780, 62, 440};
// The title's baseline, over the legend's row.
constexpr double TITULO_Y = 24;
// The legend: one row under the title, each entry a mark and its words.
constexpr double LEGENDA_Y = 43;
constexpr double LEGENDA_TEXTO_Y = LEGENDA_Y + 4;
// Starts level with the plot's left edge. The other two entries have fixed places, so a longer
// text or a moved plot means adjusting them by hand.
constexpr double LEGENDA_MELHOR_X = PLOTAGEM.esquerda;
constexpr double LEGENDA_MEDIA_X = 230;
constexpr double LEGENDA_REGISTRO_X = 466;  // the circle's centre
constexpr double TRACO_LEGENDA = 24;        // a line's mark
// Ticks reach outside the plot; labels stand beyond them.
constexpr double TICK = 5;
constexpr double ROTULO_Y_X = 8;   // left of the plot
constexpr double ROTULO_X_Y = 20;  // under the plot
constexpr double NOME_X_Y = 45;    // under the plot
constexpr double NOME_Y_X = 20;    // from the chart's left edge

constexpr const char* COR_MELHOR = "#1f5fbf";
constexpr const char* COR_MEDIA = "#e07b00";
constexpr const char* COR_REGISTRO = "#c0182a";
constexpr const char* COR_GRADE = "#e4e4e4";
constexpr const char* COR_EIXO = "#333";

// Makes the "x,y x,y" list of a polyline from one field of each generation. Callers pass one
// member pointer and null for the other, as the mean is a double and the best an int;
// `campo_double` wins if it is set.
std::string pontos(const std::vector<EstadoGeracao>& geracoes, const Escala& x, const Escala& y,
                   double EstadoGeracao::*campo_double, int EstadoGeracao::*campo_int) {
    std::string p;
    for (const EstadoGeracao& g : geracoes) {
        const double v = campo_double ? g.*campo_double : g.*campo_int;
        if (!p.empty()) p += ' ';
        p += numero_svg(x.pixel(g.geracao)) + "," + numero_svg(y.pixel(v));
    }
    return p;
}

}  // namespace

Marcas marcas_do_eixo(double menor, double maior, bool logaritmica) {
    return logaritmica ? marcas_logaritmicas(menor, maior) : marcas_lineares(menor, maior);
}

namespace {

// The two axes of a chart: the values they span, their marks and scales.
struct Quadro {
    // Each scale is built on the ends of its own marks, not on the raw data, so the first and last
    // marks fall on the plot's edges.
    Marcas mx, my;
    Escala x, y;
    bool log = false;
};

// Generations from 0 to `ultima_geracao`, or else the last; fitness from the
// lowest best or record to the highest mean or record, logarithmic when it
// spans more than a decade.
Quadro quadro_de(const Convergencia& c, std::optional<int> ultima_geracao) {
    // Without generations the fitness axis starts from 0 to 1, and records may widen it. Otherwise
    // both limits start at the first best, so the axis is not forced to include 0.
    double menor = 0, maior = 1;
    int ultima = 1;
    if (!c.geracoes.empty()) {
        menor = c.geracoes.front().melhor;
        maior = menor;
        ultima = std::max(1, c.geracoes.back().geracao);
    }
    // The caller's number replaces the run's own, so charts given the same one share an x axis.
    // One lower than the data may push points past the right edge, because the scale does not
    // clamp. The minimum of 1 keeps the axis from having no length.
    if (ultima_geracao) ultima = std::max(1, *ultima_geracao);
    for (const EstadoGeracao& g : c.geracoes) {
        menor = std::min(menor, static_cast<double>(g.melhor));
        maior = std::max(maior, g.media);
    }
    for (const RegistroSolucao& r : c.registros) {
        menor = std::min(menor, static_cast<double>(r.aptidao));
        maior = std::max(maior, static_cast<double>(r.aptidao));
    }
    Quadro q;
    q.log = pede_escala_logaritmica(menor, maior);
    q.my = marcas_do_eixo(menor, maior, q.log);
    q.mx = marcas_do_eixo(0, ultima, false);
    q.x = {q.mx.de, q.mx.ate, PLOTAGEM.esquerda, PLOTAGEM.direita, false};
    // Base before top: SVG's y grows downwards, and larger values must appear higher.
    q.y = {q.my.de, q.my.ate, PLOTAGEM.base, PLOTAGEM.topo, q.log};
    return q;
}

void desenhar_titulo(const Convergencia& c, Svg& svg) {
    // The white background covers the whole chart, so it has to be drawn before everything else.
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    svg.elemento(
        "text",
        {{"x", numero_svg(PLOTAGEM.esquerda)},
         {"y", numero_svg(TITULO_Y)},
         {"font-size", "17"},
         {"font-weight", "bold"}},
        "Busca genetica: tabuleiro " + c.tabuleiro + ", semente " + std::to_string(c.semente));
}

// In a row under the title, clear of the lines.
void desenhar_legenda(const Convergencia& c, Svg& svg) {
    svg.abrir("g", {{"id", "legenda"}, {"font-size", "13"}});
    // Draws one line entry: a 24-pixel stroke and its words 6 pixels further, so an entry at 80
    // has its text at 110. The colours and widths passed in repeat those of desenhar_linhas and
    // must change with them.
    const auto traco = [&svg](double x, const char* cor, const char* largura, const char* nome) {
        svg.elemento("line", {{"x1", numero_svg(x)},
                              {"y1", numero_svg(LEGENDA_Y)},
                              {"x2", numero_svg(x + TRACO_LEGENDA)},
                              {"y2", numero_svg(LEGENDA_Y)},
                              {"stroke", cor},
                              {"stroke-width", largura}});
        svg.elemento("text",
                     {{"x", numero_svg(x + TRACO_LEGENDA + 6)}, {"y", numero_svg(LEGENDA_TEXTO_Y)}},
                     nome);
    };
    traco(LEGENDA_MELHOR_X, COR_MELHOR, "2.5", "melhor aptidao");
    traco(LEGENDA_MEDIA_X, COR_MEDIA, "1.5", "aptidao media da populacao");
    svg.elemento("circle", {{"cx", numero_svg(LEGENDA_REGISTRO_X)},
                            {"cy", numero_svg(LEGENDA_Y)},
                            {"r", "4"},
                            {"fill", "white"},
                            {"stroke", COR_REGISTRO},
                            {"stroke-width", "1.5"}});
    svg.elemento("text",
                 {{"x", numero_svg(LEGENDA_REGISTRO_X + 10)}, {"y", numero_svg(LEGENDA_TEXTO_Y)}},
                 "registro de solucao (" + std::to_string(c.registros.size()) + ")");
    svg.fechar();
}

// Adds only the names and the id. The y name says when the scale is logarithmic, since equal
// distances then mean equal ratios.
void desenhar_eixos_de(const Quadro& q, Svg& svg) {
    desenhar_eixos(
        PLOTAGEM, {q.mx, q.x, "geracao"},
        {q.my, q.y,
         q.log ? "aptidao (menor e melhor; escala logaritmica)" : "aptidao (menor e melhor)"},
        "eixos", svg);
}

// The mean is drawn first, so that the thicker best line stays visible where the two overlap.
void desenhar_linhas(const Convergencia& c, const Quadro& q, Svg& svg) {
    svg.elemento("polyline",
                 {{"id", "media"},
                  {"fill", "none"},
                  {"stroke", COR_MEDIA},
                  {"stroke-width", "1.5"},
                  {"points", pontos(c.geracoes, q.x, q.y, &EstadoGeracao::media, nullptr)}});
    svg.elemento("polyline",
                 {{"id", "melhor"},
                  {"fill", "none"},
                  {"stroke", COR_MELHOR},
                  {"stroke-width", "2.5"},
                  {"stroke-linejoin", "round"},
                  {"points", pontos(c.geracoes, q.x, q.y, nullptr, &EstadoGeracao::melhor)}});
}

// A circle where each record was made, its figures on hover.
void desenhar_registros(const Convergencia& c, const Quadro& q, Svg& svg) {
    // Fill and stroke are set once on the group and inherited by the circles. The white fill hides
    // the lines behind each one.
    svg.abrir("g", {{"id", "registros"},
                    {"fill", "white"},
                    {"stroke", COR_REGISTRO},
                    {"stroke-width", "1.5"}});
    for (std::size_t k = 0; k < c.registros.size(); ++k) {
        const RegistroSolucao& r = c.registros[k];
        // Left open so that the title becomes the circle's child, which viewers show as a tooltip;
        // the fechar after it closes this circle, not the group.
        svg.abrir("circle", {{"cx", numero_svg(q.x.pixel(r.geracao))},
                             {"cy", numero_svg(q.y.pixel(r.aptidao))},
                             {"r", "4"}});
        svg.elemento("title", {},
                     "registro " + std::to_string(k + 1) + ": geracao " +
                         std::to_string(r.geracao) + ", " +
                         contar(r.movimentos, "movimento", "movimentos") + ", aptidao " +
                         std::to_string(r.aptidao));
        svg.fechar();
    }
    svg.fechar();
}

}  // namespace

// Draws y marks, x marks, frame and names, in that order, so the frame covers grid lines on its
// edges. Positions come from each axis's scale, which therefore has to match its marks and `area`.
void desenhar_eixos(const Area& area, const Eixo& x, const Eixo& y, std::string_view id, Svg& svg) {
    svg.abrir("g", {{"id", std::string(id)}, {"font-size", "12"}, {"fill", COR_EIXO}});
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
        // Right-aligned 8 pixels left of the plot, 3 beyond the tick; the 4 added to y centres the
        // digits on it.
        svg.elemento("text",
                     {{"x", numero_svg(area.esquerda - ROTULO_Y_X)},
                      {"y", numero_svg(y.escala.pixel(v) + 4)},
                      {"text-anchor", "end"}},
                     rotulo(v));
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
            rotulo(v));
    }
    svg.elemento("rect", {{"x", numero_svg(area.esquerda)},
                          {"y", numero_svg(area.topo)},
                          {"width", numero_svg(area.largura())},
                          {"height", numero_svg(area.altura())},
                          {"fill", "none"},
                          {"stroke", COR_EIXO}});
    // An empty x name leaves out its element; the y name is written whatever it holds.
    if (!x.nome.empty())
        svg.elemento("text",
                     {{"x", numero_svg((area.esquerda + area.direita) / 2)},
                      {"y", numero_svg(area.base + NOME_X_Y)},
                      {"text-anchor", "middle"},
                      {"font-size", "14"}},
                     x.nome);
    // Serves as position and as centre of rotation, so that turning the name by 90 degrees leaves
    // it centred on the axis.
    const std::string meio_y = numero_svg((area.topo + area.base) / 2);
    svg.elemento("text",
                 {{"x", numero_svg(NOME_Y_X)},
                  {"y", meio_y},
                  {"text-anchor", "middle"},
                  {"font-size", "14"},
                  {"transform", "rotate(-90 " + numero_svg(NOME_Y_X) + " " + meio_y + ")"}},
                 y.nome);
    svg.fechar();
}

void desenhar_grafico(const Convergencia& c, std::ostream& out, std::optional<int> ultima_geracao) {
    // Computed once, before any drawing, as the axes, lines and records all read it.
    const Quadro q = quadro_de(c, ultima_geracao);
    Svg svg(out, LARGURA_GRAFICO, ALTURA_GRAFICO);
    desenhar_titulo(c, svg);
    desenhar_legenda(c, svg);
    desenhar_eixos_de(q, svg);
    desenhar_linhas(c, q, svg);
    desenhar_registros(c, q, svg);
}
