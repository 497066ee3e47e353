/*
 * Gives each line a colour and dash by its index, places and draws the legend's entries, and
 * writes the panels' headings. A chart asks for the places first, since the last row tells it
 * where the panels can begin, then passes the same names and places back for drawing. An entry
 * matches its line in the panels by index, so names and series must keep the same order.
 */
#include "oito/graficos/legenda.h"

#include "oito/graficos/svg.h"

namespace {

// Colours told apart by most eyes, and dashes for when they are not.
constexpr const char* CORES[] = {"#0072b2", "#d55e00", "#009e73", "#cc79a7",
                                 "#e69f00", "#56b4e9", "#000000", "#8c564b"};
constexpr const char* TRACOS[] = {"", "8 4", "2 3"};

constexpr double LEGENDA_LINHA = 20;  // between rows
constexpr double TRACO_LEGENDA = 28;
constexpr double LETRA = 7.2;  // a character of the legend, about
constexpr const char* COR_TEXTO = "#333";

}  // namespace

std::string cor_da_linha(std::size_t i) {
    return CORES[i % std::size(CORES)];
}

std::string traco_da_linha(std::size_t i) {
    return TRACOS[i % std::size(TRACOS)];
}

std::vector<LugarNaLegenda> lugares_da_legenda(const std::vector<std::string>& nomes,
                                               double esquerda, double direita, double y) {
    std::vector<LugarNaLegenda> lugares;
    double x = esquerda;
    for (const std::string& nome : nomes) {
        // The final 22 is the gap before the next entry, which the edge test takes off again. A
        // name of 10 bytes needs 128: from 80 with the edge at 780, five entries fit, and the
        // sixth, at 720, would reach 826 and moves down.
        const double largura = TRACO_LEGENDA + 6 + LETRA * static_cast<double>(nome.size()) + 22;
        // An entry already at the left edge stays there however long it is, as a new row would
        // give it no more room.
        if (x > esquerda && x + largura - 22 > direita) {
            x = esquerda;
            y += LEGENDA_LINHA;
        }
        lugares.push_back({x, y});
        x += largura;
    }
    return lugares;
}

void desenhar_legenda(const std::vector<std::string>& nomes,
                      const std::vector<LugarNaLegenda>& lugares, Svg& svg) {
    svg.abrir("g", {{"id", "legenda"}, {"font-size", "13"}, {"fill", COR_TEXTO}});
    // `lugares` needs a place for every name, at the same index.
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        const LugarNaLegenda& l = lugares[i];
        if (traco_da_linha(i).empty())
            svg.elemento("line", {{"x1", numero_svg(l.x)},
                                  {"y1", numero_svg(l.y)},
                                  {"x2", numero_svg(l.x + TRACO_LEGENDA)},
                                  {"y2", numero_svg(l.y)},
                                  {"stroke", cor_da_linha(i)},
                                  {"stroke-width", "2"}});
        else
            svg.elemento("line", {{"x1", numero_svg(l.x)},
                                  {"y1", numero_svg(l.y)},
                                  {"x2", numero_svg(l.x + TRACO_LEGENDA)},
                                  {"y2", numero_svg(l.y)},
                                  {"stroke", cor_da_linha(i)},
                                  {"stroke-width", "2"},
                                  {"stroke-dasharray", traco_da_linha(i)}});
        svg.elemento("circle", {{"cx", numero_svg(l.x + TRACO_LEGENDA / 2)},
                                {"cy", numero_svg(l.y)},
                                {"r", "4"},
                                {"fill", cor_da_linha(i)}});
        svg.elemento("text",
                     {{"x", numero_svg(l.x + TRACO_LEGENDA + 6)}, {"y", numero_svg(l.y + 4)}},
                     nomes[i]);
    }
    svg.fechar();
}

void desenhar_titulo_do_painel(const Painel& p, Svg& svg) {
    svg.elemento("text",
                 {{"x", numero_svg(p.area.esquerda)},
                  {"y", numero_svg(p.area.topo - 10)},
                  {"font-size", "14"},
                  {"font-weight", "bold"}},
                 p.titulo);
}
