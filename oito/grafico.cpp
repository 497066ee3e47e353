/*
 * Draws a genetic search's convergence as one SVG chart: best and mean fitness per generation,
 * with a circle for each recorded solution. desenhar_grafico finds the span of the data, has
 * marcas_do_eixo widen it to round ends, and builds from those ends the two Escala objects that
 * place grid, lines and circles alike. Elements are written back to front, because SVG paints
 * later ones over earlier ones.
 */
#include "oito/grafico.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "oito/svg.h"

// Finds how far `v` lies from `de` to `ate`, as a fraction, and goes that far between the pixels.
// On a linear axis from 0 to 100 over pixels 440 to 62, 25 gives 440 - 0.25 * 378 = 345.5. Nothing
// is clamped, so a value outside the ends lands outside the plot. The ends must differ, and a
// logarithmic axis needs ends and values above 0.
double Escala::pixel(double v) const {
    const double t = logaritmica
                         ? (std::log10(v) - std::log10(de)) / (std::log10(ate) - std::log10(de))
                         : (v - de) / (ate - de);
    return pixel_de + t * (pixel_ate - pixel_de);
}

// The comparison is strict: 10 to 100 stays linear, 10 to 101 does not. A lowest value of 0 keeps
// the axis linear, as it has no logarithm.
bool pede_escala_logaritmica(double menor, double maior) {
    return menor > 0 && maior > 10 * menor;
}

namespace {

// 1, 2, 2.5 or 5 times a power of ten (2.5 only where the step stays whole),
// the smallest such step at or above `bruto`.
double passo_redondo(double bruto) {
    // The power of ten at or below `bruto`, which must be above 0. For 16.7 it is 10, and the loop
    // refuses 10 and takes 20; for 2.4 it is 1, and as 2.5 is skipped the step is 5.
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (m == 2.5 && potencia < 10) continue;
        // The tolerance accepts a step that equals `bruto` but for rounding, instead of jumping to
        // the next one.
        if (m * potencia >= bruto * (1 - 1e-9)) return m * potencia;
    }
    return 10 * potencia;
}

// Divides the span into about six steps, rounds the step up, then moves both ends outwards to
// multiples of it. 13 to 87 gives 74 / 6 = 12.3, a step of 20 and marks from 0 to 100.
Marcas marcas_lineares(double menor, double maior) {
    if (maior <= menor) {
        // One value: an axis around it.
        const double folga = menor == 0 ? 1 : std::abs(menor) / 10;
        menor -= folga;
        maior += folga;
        // A lone 0 would get an axis from -1 to 1; this keeps it from 0 to 1. Positive values stay
        // above 0 after losing a tenth.
        if (menor < 0 && maior - folga >= 0) menor = 0;
    }
    const double passo = passo_redondo((maior - menor) / 6);
    Marcas m;
    // The 1e-9 keeps an end that is already a multiple from moving one more step outwards through
    // rounding.
    m.de = std::floor(menor / passo + 1e-9) * passo;
    m.ate = std::ceil(maior / passo - 1e-9) * passo;
    // The half step of slack keeps the last mark when repeated addition has drifted slightly past
    // `ate`.
    for (double v = m.de; v <= m.ate + passo / 2; v += passo) m.valores.push_back(v);
    return m;
}

// Both values must be above 0. For 30 to 800, a ratio under 100, the candidates are 1, 2 and 5
// times 10, 100 and 1000; the ends become 20 and 1000, and the marks 20, 50, 100, 200, 500 and
// 1000.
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
    // Going upwards, the last match is the largest candidate not above `menor`; the loop after it
    // goes downwards and so ends on the smallest one not below `maior`.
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

std::string rotulo(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.0f", v);
    return texto;
}

constexpr double AREA_ESQUERDA = 80, AREA_DIREITA = 780, AREA_TOPO = 62, AREA_BASE = 440;
constexpr const char* COR_MELHOR = "#1f5fbf";
constexpr const char* COR_MEDIA = "#e07b00";
constexpr const char* COR_REGISTRO = "#c0182a";
constexpr const char* COR_GRADE = "#e4e4e4";

// Builds a polyline's "x,y x,y" list from one field of each generation. Exactly one of the two
// member pointers is to be given and the other null, which lets the double mean and the int best
// share this loop. No generations give an empty string.
std::string pontos(const std::vector<EstadoGeracao>& geracoes, const Escala& x, const Escala& y,
                   double EstadoGeracao::*campo_double, int EstadoGeracao::*campo_int) {
    std::string p;
    for (const EstadoGeracao& g : geracoes) {
        const double v = campo_double ? g.*campo_double : g.*campo_int;
        if (!p.empty()) p += ' ';
        p += num(x.pixel(g.geracao)) + "," + num(y.pixel(v));
    }
    return p;
}

}  // namespace

Marcas marcas_do_eixo(double menor, double maior, bool logaritmica) {
    return logaritmica ? marcas_logaritmicas(menor, maior) : marcas_lineares(menor, maior);
}

void desenhar_grafico(const Convergencia& c, std::ostream& out) {
    // The span used when there are no generations; records can still widen it.
    double menor = 0, maior = 1;
    int ultima = 1;
    if (!c.geracoes.empty()) {
        menor = c.geracoes.front().melhor;
        maior = menor;
        // At least 1, so that a run holding only generation 0 still has an x axis with some
        // length. Taking the last element relies on the generations being in ascending order.
        ultima = std::max(1, c.geracoes.back().geracao);
    }
    for (const EstadoGeracao& g : c.geracoes) {
        menor = std::min(menor, static_cast<double>(g.melhor));
        maior = std::max(maior, g.media);
    }
    for (const RegistroSolucao& r : c.registros) {
        menor = std::min(menor, static_cast<double>(r.aptidao));
        maior = std::max(maior, static_cast<double>(r.aptidao));
    }
    const bool log = pede_escala_logaritmica(menor, maior);
    const Marcas my = marcas_do_eixo(menor, maior, log);
    const Marcas mx = marcas_do_eixo(0, ultima, false);
    const Escala x{mx.de, mx.ate, AREA_ESQUERDA, AREA_DIREITA, false};
    // The base comes first because SVG's y grows downwards: higher fitness is drawn higher up.
    const Escala y{my.de, my.ate, AREA_BASE, AREA_TOPO, log};

    Svg svg(out, LARGURA_GRAFICO, ALTURA_GRAFICO);
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    svg.elemento(
        "text",
        {{"x", num(AREA_ESQUERDA)}, {"y", "24"}, {"font-size", "17"}, {"font-weight", "bold"}},
        "Busca genetica: tabuleiro " + c.tabuleiro + ", semente " + std::to_string(c.semente));

    // Legend, in a row under the title, clear of the lines.
    svg.abrir("g", {{"id", "legenda"}, {"font-size", "13"}});
    // The legend's coordinates are literals: its first line starts at 80, as AREA_ESQUERDA does,
    // and has to be moved by hand with it.
    svg.elemento("line", {{"x1", "80"},
                          {"y1", "43"},
                          {"x2", "104"},
                          {"y2", "43"},
                          {"stroke", COR_MELHOR},
                          {"stroke-width", "2.5"}});
    svg.elemento("text", {{"x", "110"}, {"y", "47"}}, "melhor aptidao");
    svg.elemento("line", {{"x1", "230"},
                          {"y1", "43"},
                          {"x2", "254"},
                          {"y2", "43"},
                          {"stroke", COR_MEDIA},
                          {"stroke-width", "1.5"}});
    svg.elemento("text", {{"x", "260"}, {"y", "47"}}, "aptidao media da populacao");
    svg.elemento("circle", {{"cx", "466"},
                            {"cy", "43"},
                            {"r", "4"},
                            {"fill", "white"},
                            {"stroke", COR_REGISTRO},
                            {"stroke-width", "1.5"}});
    svg.elemento("text", {{"x", "476"}, {"y", "47"}},
                 "registro de solucao (" + std::to_string(c.registros.size()) + ")");
    svg.fechar();

    // Grid, ticks and their labels.
    svg.abrir("g", {{"id", "eixos"}, {"font-size", "12"}, {"fill", "#333"}});
    for (double v : my.valores) {
        const std::string py = num(y.pixel(v));
        svg.elemento("line", {{"x1", num(AREA_ESQUERDA)},
                              {"y1", py},
                              {"x2", num(AREA_DIREITA)},
                              {"y2", py},
                              {"stroke", COR_GRADE}});
        svg.elemento("line", {{"x1", num(AREA_ESQUERDA - 5)},
                              {"y1", py},
                              {"x2", num(AREA_ESQUERDA)},
                              {"y2", py},
                              {"stroke", "#333"}});
        // The 4 pixels lower the baseline so that the digits stand about level with their tick.
        svg.elemento(
            "text",
            {{"x", num(AREA_ESQUERDA - 8)}, {"y", num(y.pixel(v) + 4)}, {"text-anchor", "end"}},
            rotulo(v));
    }
    for (double v : mx.valores) {
        const std::string px = num(x.pixel(v));
        svg.elemento("line", {{"x1", px},
                              {"y1", num(AREA_TOPO)},
                              {"x2", px},
                              {"y2", num(AREA_BASE)},
                              {"stroke", COR_GRADE}});
        svg.elemento("line", {{"x1", px},
                              {"y1", num(AREA_BASE)},
                              {"x2", px},
                              {"y2", num(AREA_BASE + 5)},
                              {"stroke", "#333"}});
        svg.elemento("text", {{"x", px}, {"y", num(AREA_BASE + 20)}, {"text-anchor", "middle"}},
                     rotulo(v));
    }
    svg.elemento("rect", {{"x", num(AREA_ESQUERDA)},
                          {"y", num(AREA_TOPO)},
                          {"width", num(AREA_DIREITA - AREA_ESQUERDA)},
                          {"height", num(AREA_BASE - AREA_TOPO)},
                          {"fill", "none"},
                          {"stroke", "#333"}});
    svg.elemento("text",
                 {{"x", num((AREA_ESQUERDA + AREA_DIREITA) / 2)},
                  {"y", num(AREA_BASE + 45)},
                  {"text-anchor", "middle"},
                  {"font-size", "14"}},
                 "geracao");
    // Used twice, as the text's position and as the centre of its rotation, so that the turned
    // name stays in the middle of the axis.
    const std::string meio_y = num((AREA_TOPO + AREA_BASE) / 2);
    svg.elemento("text",
                 {{"x", "20"},
                  {"y", meio_y},
                  {"text-anchor", "middle"},
                  {"font-size", "14"},
                  {"transform", "rotate(-90 20 " + meio_y + ")"}},
                 log ? "aptidao (menor e melhor; escala logaritmica)" : "aptidao (menor e melhor)");
    svg.fechar();

    // The mean goes first, so the thicker line of the best covers it where they meet.
    svg.elemento("polyline",
                 {{"id", "media"},
                  {"fill", "none"},
                  {"stroke", COR_MEDIA},
                  {"stroke-width", "1.5"},
                  {"points", pontos(c.geracoes, x, y, &EstadoGeracao::media, nullptr)}});
    svg.elemento("polyline",
                 {{"id", "melhor"},
                  {"fill", "none"},
                  {"stroke", COR_MELHOR},
                  {"stroke-width", "2.5"},
                  {"stroke-linejoin", "round"},
                  {"points", pontos(c.geracoes, x, y, nullptr, &EstadoGeracao::melhor)}});

    svg.abrir("g", {{"id", "registros"},
                    {"fill", "white"},
                    {"stroke", COR_REGISTRO},
                    {"stroke-width", "1.5"}});
    for (std::size_t k = 0; k < c.registros.size(); ++k) {
        const RegistroSolucao& r = c.registros[k];
        // Opened rather than written whole, because the title that viewers show on hover must be
        // the circle's child.
        svg.abrir("circle",
                  {{"cx", num(x.pixel(r.geracao))}, {"cy", num(y.pixel(r.aptidao))}, {"r", "4"}});
        svg.elemento("title", {},
                     "registro " + std::to_string(k + 1) + ": geracao " +
                         std::to_string(r.geracao) + ", " + std::to_string(r.movimentos) +
                         " movimentos, aptidao " + std::to_string(r.aptidao));
        svg.fechar();
    }
    svg.fechar();
}
