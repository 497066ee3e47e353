#include "oito/graficos/grafico_curva.h"

#include <algorithm>
#include <string>

#include "oito/base/texto.h"
#include "oito/graficos/palavras.h"
#include "oito/graficos/svg.h"

namespace {

// The chart's words.
constexpr std::string_view GERACAO = "geração";
constexpr std::string_view APTIDAO = "aptidão";

// The plot: the lines, the records, the grid.
constexpr Area PLOTAGEM{80, 780, 62, 440};
// The title's baseline, over the legend's row.
constexpr double TITULO_Y = 24;
// The legend: one row under the title, each entry a mark and its words.
constexpr double LEGENDA_Y = 43;
constexpr double LEGENDA_TEXTO_Y = LEGENDA_Y + 4;
constexpr double LEGENDA_MELHOR_X = PLOTAGEM.esquerda;
constexpr double LEGENDA_MEDIA_X = 230;
constexpr double LEGENDA_REGISTRO_X = 466;  // the circle's centre
constexpr double TRACO_LEGENDA = 24;        // a line's mark
constexpr CoresDaCurva COR{"#1f5fbf", "#e07b00", "#c0182a"};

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

// A run of generation 0 alone, and no more to come: its axis is that one
// generation, which fractions of a generation around it would only blur.
bool so_a_geracao_0(const Convergencia& c, std::optional<int> ultima_geracao) {
    if (ultima_geracao) return *ultima_geracao == 0;
    return c.geracoes.size() == 1 && c.geracoes.front().geracao == 0;
}

// "nenhum registro de solução", "1 registro de solução", "21 registros de solução".
std::string registros_de_solucao(std::size_t n) {
    constexpr std::string_view SINGULAR = "registro de solução", PLURAL = "registros de solução";
    if (n == 0) return "nenhum " + std::string(SINGULAR);
    return contar(static_cast<long long>(n), SINGULAR, PLURAL);
}

}  // namespace

QuadroDaCurva quadro_da_curva(const Convergencia& c, std::optional<int> ultima_geracao) {
    double menor = 0, maior = 1;
    int ultima = 1;
    if (!c.geracoes.empty()) {
        menor = c.geracoes.front().melhor;
        maior = menor;
        ultima = std::max(1, c.geracoes.back().geracao);
    }
    if (ultima_geracao) ultima = std::max(1, *ultima_geracao);
    for (const EstadoGeracao& g : c.geracoes) {
        menor = std::min(menor, static_cast<double>(g.melhor));
        maior = std::max(maior, g.media);
    }
    for (const RegistroSolucao& r : c.registros) {
        menor = std::min(menor, static_cast<double>(r.aptidao));
        maior = std::max(maior, static_cast<double>(r.aptidao));
    }
    QuadroDaCurva q;
    q.log = pede_escala_logaritmica(menor, maior);
    q.my = marcas_do_eixo(menor, maior, q.log);
    q.mx =
        so_a_geracao_0(c, ultima_geracao) ? Marcas{-1, 1, {0}} : marcas_do_eixo(0, ultima, false);
    q.x = {q.mx.de, q.mx.ate, PLOTAGEM.esquerda, PLOTAGEM.direita, false};
    q.y = {q.my.de, q.my.ate, PLOTAGEM.base, PLOTAGEM.topo, q.log};
    return q;
}

CoresDaCurva cores_da_curva() {
    return COR;
}

namespace {

void desenhar_titulo(const Convergencia& c, Svg& svg) {
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    svg.elemento(
        "text",
        {{"x", numero_svg(PLOTAGEM.esquerda)},
         {"y", numero_svg(TITULO_Y)},
         {"font-size", "17"},
         {"font-weight", "bold"}},
        "Busca genética: tabuleiro " + c.tabuleiro + ", semente " + std::to_string(c.semente));
}

// In a row under the title, clear of the lines.
void desenhar_legenda(const Convergencia& c, Svg& svg) {
    svg.abrir("g", {{"id", "legenda"}, {"font-size", "13"}});
    const auto traco = [&svg](double x, const char* cor, const char* largura,
                              const std::string& nome) {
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
    traco(LEGENDA_MELHOR_X, COR.melhor, "2.5", "melhor " + std::string(APTIDAO));
    traco(LEGENDA_MEDIA_X, COR.media, "1.5", std::string(APTIDAO) + " média da população");
    svg.elemento("circle", {{"cx", numero_svg(LEGENDA_REGISTRO_X)},
                            {"cy", numero_svg(LEGENDA_Y)},
                            {"r", "4"},
                            {"fill", "white"},
                            {"stroke", COR.registro},
                            {"stroke-width", "1.5"}});
    svg.elemento("text",
                 {{"x", numero_svg(LEGENDA_REGISTRO_X + 10)}, {"y", numero_svg(LEGENDA_TEXTO_Y)}},
                 registros_de_solucao(c.registros.size()));
    svg.fechar();
}

void desenhar_eixos_de(const QuadroDaCurva& q, Svg& svg) {
    const std::string nome_y =
        std::string(APTIDAO) + " (menor é melhor" + (q.log ? "; escala logarítmica" : "") + ")";
    desenhar_eixos(PLOTAGEM, {q.mx, q.x, GERACAO}, {q.my, q.y, nome_y}, "eixos", svg);
}

void desenhar_linhas(const Convergencia& c, const QuadroDaCurva& q, Svg& svg) {
    svg.elemento("polyline",
                 {{"id", "media"},
                  {"fill", "none"},
                  {"stroke", COR.media},
                  {"stroke-width", "1.5"},
                  {"points", pontos(c.geracoes, q.x, q.y, &EstadoGeracao::media, nullptr)}});
    svg.elemento("polyline",
                 {{"id", "melhor"},
                  {"fill", "none"},
                  {"stroke", COR.melhor},
                  {"stroke-width", "2.5"},
                  {"stroke-linejoin", "round"},
                  {"points", pontos(c.geracoes, q.x, q.y, nullptr, &EstadoGeracao::melhor)}});
    // A line of one point draws nothing: the point stands for it.
    if (c.geracoes.size() != 1) return;
    const EstadoGeracao& g = c.geracoes.front();
    const std::string x = numero_svg(q.x.pixel(g.geracao));
    svg.elemento("circle", {{"id", "ponto-media"},
                            {"cx", x},
                            {"cy", numero_svg(q.y.pixel(g.media))},
                            {"r", "3"},
                            {"fill", COR.media}});
    svg.elemento("circle", {{"id", "ponto-melhor"},
                            {"cx", x},
                            {"cy", numero_svg(q.y.pixel(g.melhor))},
                            {"r", "4"},
                            {"fill", COR.melhor}});
}

// A circle where each record was made, its figures on hover.
void desenhar_registros(const Convergencia& c, const QuadroDaCurva& q, Svg& svg) {
    svg.abrir("g", {{"id", "registros"},
                    {"fill", "white"},
                    {"stroke", COR.registro},
                    {"stroke-width", "1.5"}});
    for (std::size_t k = 0; k < c.registros.size(); ++k) {
        const RegistroSolucao& r = c.registros[k];
        svg.abrir("circle", {{"cx", numero_svg(q.x.pixel(r.geracao))},
                             {"cy", numero_svg(q.y.pixel(r.aptidao))},
                             {"r", "4"}});
        svg.elemento("title", {},
                     "registro " + std::to_string(k + 1) + ": " + std::string(GERACAO) + " " +
                         std::to_string(r.geracao) + ", " +
                         contar(r.movimentos, MOVIMENTO, MOVIMENTOS) + ", " + std::string(APTIDAO) +
                         " " + std::to_string(r.aptidao));
        svg.fechar();
    }
    svg.fechar();
}

}  // namespace

void desenhar_grafico(const Convergencia& c, std::ostream& out, std::optional<int> ultima_geracao) {
    const QuadroDaCurva q = quadro_da_curva(c, ultima_geracao);
    Svg svg(out, LARGURA_GRAFICO, ALTURA_GRAFICO);
    desenhar_titulo(c, svg);
    desenhar_legenda(c, svg);
    desenhar_eixos_de(q, svg);
    desenhar_linhas(c, q, svg);
    desenhar_registros(c, q, svg);
}
