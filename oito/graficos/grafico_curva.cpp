#include "oito/graficos/grafico_curva.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "oito/base/texto.h"
#include "oito/graficos/palavras.h"
#include "oito/graficos/svg.h"

namespace {

// The chart's words.
constexpr std::string_view GERACAO = "geração";
constexpr std::string_view APTIDAO = "aptidão";

// Across: the plot from ESQUERDA, room for the y axis's labels and name
// (more where they need it), to DIREITA short of the chart's right edge,
// room for half the last x label (more where it needs it, to stand
// ROTULO_ATE_A_BORDA clear of the edge); the title and the legend no nearer
// than MARGEM to either edge.
constexpr double ESQUERDA = 80;
constexpr double DIREITA = 20;
constexpr double ROTULO_ATE_A_BORDA = 2;
constexpr double MARGEM = 10;
// Down: the title's first baseline, the legend's first under the title's
// last, the plot under the legend's last, and under the plot the x axis's
// labels and name.
constexpr double TITULO_Y = 24;
constexpr double TITULO_ATE_A_LEGENDA = 23;
constexpr double LEGENDA_ATE_A_PLOTAGEM = 15;
constexpr double ALTURA_DA_PLOTAGEM = 378;
constexpr double PE = 60;

// The title: bold, down to the smallest size when two lines of it will not
// fit at its own.
constexpr int TAMANHO_DO_TITULO = 17;
constexpr int TAMANHO_MINIMO = 11;
constexpr double ENTRELINHA = 1.3;  // baseline to baseline, in the title's size
// The legend: each entry a mark and, ANTES_DO_NOME after it, its words, whose
// baseline is TEXTO_SOB_A_MARCA under the mark's middle; rows
// LINHA_DA_LEGENDA apart.
constexpr int TAMANHO_DA_LEGENDA = 13;
constexpr double LINHA_DA_LEGENDA = 20;
constexpr double TEXTO_SOB_A_MARCA = 4;
constexpr double TRACO_LEGENDA = 24;    // a line's mark
constexpr double RAIO_DO_REGISTRO = 4;  // a record's circle, in the legend and on the plot
constexpr double ANTES_DO_NOME = 6;
constexpr double ENTRE_ENTRADAS = 20;  // after an entry's words, in a row
// Where the entries have always stood, from the legend's left: in one row
// wherever the last fits there.
constexpr double LUGARES_DE_SEMPRE[] = {0, 150, 382};

constexpr CoresDaCurva COR{"#1f5fbf", "#e07b00", "#c0182a"};
// How thick the best fitness's line, the mean's and a record's circle are
// drawn, on the plot and in the legend.
constexpr const char* ESPESSURA_MELHOR = "2.5";
constexpr const char* ESPESSURA_MEDIA = "1.5";
constexpr const char* ESPESSURA_REGISTRO = "1.5";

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

// The title's two parts, which a narrow chart puts on two lines.
std::array<std::string, 2> partes_do_titulo(const Convergencia& c) {
    return {"Busca genética: tabuleiro " + c.tabuleiro + ",",
            "semente " + std::to_string(c.semente)};
}

// A legend entry: its mark (a line or a record's circle), and its words.
struct Entrada {
    bool circulo;
    std::string nome;
    // From where the entry starts to where its words do.
    double ate_o_nome() const {
        return (circulo ? 2 * RAIO_DO_REGISTRO : TRACO_LEGENDA) + ANTES_DO_NOME;
    }
    double largura() const { return ate_o_nome() + largura_do_texto(nome, TAMANHO_DA_LEGENDA); }
};

std::array<Entrada, 3> entradas_da_legenda(const Convergencia& c) {
    return {{{false, "melhor " + std::string(APTIDAO)},
             {false, std::string(APTIDAO) + " média da população"},
             {true, registros_de_solucao(c.registros.size())}}};
}

// Where an entry starts, and in which of the legend's rows.
struct Lugar {
    double x;
    int linha;
};

// From `esquerda` to `direita`: at their places of always where the last fits
// there, else left to right, a new row where one would pass `direita`.
std::array<Lugar, 3> dispor_legenda(const std::array<Entrada, 3>& entradas, double esquerda,
                                    double direita) {
    std::array<Lugar, 3> lugares;
    if (esquerda + LUGARES_DE_SEMPRE[2] + entradas[2].largura() <= direita) {
        for (std::size_t k = 0; k < lugares.size(); ++k)
            lugares[k] = {esquerda + LUGARES_DE_SEMPRE[k], 0};
        return lugares;
    }
    double x = esquerda;
    int linha = 0;
    for (std::size_t k = 0; k < lugares.size(); ++k) {
        if (x > esquerda && x + entradas[k].largura() > direita) {
            x = esquerda;
            ++linha;
        }
        lugares[k] = {x, linha};
        x += entradas[k].largura() + ENTRE_ENTRADAS;
    }
    return lugares;
}

// The title's lines and their size.
struct Titulo {
    std::vector<std::string> linhas;
    int tamanho = TAMANHO_DO_TITULO;
};

bool cabe(const Titulo& t, double espaco) {
    return std::all_of(t.linhas.begin(), t.linhas.end(), [&](const std::string& linha) {
        return largura_do_texto(linha, t.tamanho, true) <= espaco;
    });
}

// In `espaco` pixels: on one line where it fits at its size, else on two at
// the largest size that fits them, down to the smallest.
Titulo dispor_titulo(const std::array<std::string, 2>& partes, double espaco) {
    Titulo t{{partes[0] + " " + partes[1]}};
    if (cabe(t, espaco)) return t;
    t.linhas = {partes[0], partes[1]};
    while (t.tamanho > TAMANHO_MINIMO && !cabe(t, espaco)) --t.tamanho;
    return t;
}

// What the axes span: fitness from the lowest best or record to the highest
// mean or record, generations from 0 to the last there will be.
struct Extensao {
    double menor = 0, maior = 1;
    int ultima = 1;
};

Extensao extensao_de(const Convergencia& c, std::optional<int> ultima_geracao) {
    Extensao e;
    if (!c.geracoes.empty()) {
        e.menor = c.geracoes.front().melhor;
        e.maior = e.menor;
        e.ultima = std::max(1, c.geracoes.back().geracao);
    }
    if (ultima_geracao) e.ultima = std::max(1, *ultima_geracao);
    for (const EstadoGeracao& g : c.geracoes) {
        e.menor = std::min(e.menor, static_cast<double>(g.melhor));
        e.maior = std::max(e.maior, g.media);
    }
    for (const RegistroSolucao& r : c.registros) {
        e.menor = std::min(e.menor, static_cast<double>(r.aptidao));
        e.maior = std::max(e.maior, static_cast<double>(r.aptidao));
    }
    return e;
}

// The generation axis's marks over the plot from its left edge to DIREITA
// short of the chart's right edge, or further short where the last label
// would come nearer that edge than ROTULO_ATE_A_BORDA; the plot's right
// edge set to match.
Marcas marcas_das_geracoes(const Convergencia& c, std::optional<int> ultima_geracao, int ultima,
                           int largura, Area& plotagem) {
    if (so_a_geracao_0(c, ultima_geracao)) {
        plotagem.direita = largura - DIREITA;
        return {-1, 1, {0}};
    }
    const auto marcas_ate = [&](double direita) {
        plotagem.direita = direita;
        return marcas_que_cabem(0, ultima, plotagem.largura());
    };
    const Marcas m = marcas_ate(largura - DIREITA);
    const double metade = largura_do_rotulo(m.valores.back()) / 2 + ROTULO_ATE_A_BORDA;
    return metade <= DIREITA ? m : marcas_ate(largura - metade);
}

// The title and the legend start over the plot's left edge where they fit
// there, the title at its own size; else they take the chart's whole width,
// from MARGEM.
double esquerda_do_texto(const std::array<std::string, 2>& partes,
                         const std::array<Entrada, 3>& entradas, double esquerda_da_plotagem,
                         double direita) {
    const double espaco = direita - esquerda_da_plotagem;
    const Titulo t = dispor_titulo(partes, espaco);
    const bool cabem = t.tamanho == TAMANHO_DO_TITULO && cabe(t, espaco) &&
                       std::all_of(entradas.begin(), entradas.end(), [&](const Entrada& entrada) {
                           return entrada.largura() <= espaco;
                       });
    return cabem ? esquerda_da_plotagem : MARGEM;
}

// Where the chart's parts stand on a chart `largura` wide, and its axes.
struct Disposicao {
    int largura, altura;
    double esquerda;  // the title's and the legend's
    Titulo titulo;
    std::array<Entrada, 3> entradas;
    std::array<Lugar, 3> legenda;
    double legenda_y;  // the baseline of its first row
    Area plotagem;
    QuadroDaCurva quadro;
};

// Top to bottom: the title's lines, the legend's rows, the plot, what stands under it.
void dispor_na_altura(Disposicao& d) {
    const double ultima_do_titulo =
        TITULO_Y + static_cast<double>(d.titulo.linhas.size() - 1) * ENTRELINHA * d.titulo.tamanho;
    d.legenda_y = ultima_do_titulo + TITULO_ATE_A_LEGENDA;
    d.plotagem.topo =
        d.legenda_y + d.legenda.back().linha * LINHA_DA_LEGENDA + LEGENDA_ATE_A_PLOTAGEM;
    d.plotagem.base = d.plotagem.topo + ALTURA_DA_PLOTAGEM;
    d.altura = static_cast<int>(std::ceil(d.plotagem.base + PE));
}

Disposicao dispor(const Convergencia& c, std::optional<int> ultima_geracao, int largura_pedida) {
    Disposicao d;
    d.largura = std::clamp(largura_pedida, LARGURA_MINIMA_GRAFICO, LARGURA_MAXIMA_GRAFICO);
    const Extensao e = extensao_de(c, ultima_geracao);
    QuadroDaCurva& q = d.quadro;
    q.log = pede_escala_logaritmica(e.menor, e.maior);
    q.my = marcas_do_eixo(e.menor, e.maior, q.log);
    d.plotagem.esquerda = std::max(ESQUERDA, espaco_do_eixo_y(q.my));

    const double direita = d.largura - MARGEM;
    const std::array<std::string, 2> partes = partes_do_titulo(c);
    d.entradas = entradas_da_legenda(c);
    d.esquerda = esquerda_do_texto(partes, d.entradas, d.plotagem.esquerda, direita);
    d.titulo = dispor_titulo(partes, direita - d.esquerda);
    d.legenda = dispor_legenda(d.entradas, d.esquerda, direita);
    dispor_na_altura(d);

    q.mx = marcas_das_geracoes(c, ultima_geracao, e.ultima, d.largura, d.plotagem);
    q.x = {q.mx.de, q.mx.ate, d.plotagem.esquerda, d.plotagem.direita, false};
    q.y = {q.my.de, q.my.ate, d.plotagem.base, d.plotagem.topo, q.log};
    return d;
}

}  // namespace

QuadroDaCurva quadro_da_curva(const Convergencia& c, std::optional<int> ultima_geracao,
                              int largura) {
    return dispor(c, ultima_geracao, largura).quadro;
}

CoresDaCurva cores_da_curva() {
    return COR;
}

namespace {

void desenhar_titulo(const Disposicao& d, Svg& svg) {
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    for (std::size_t k = 0; k < d.titulo.linhas.size(); ++k)
        svg.elemento(
            "text",
            {{"x", numero_svg(d.esquerda)},
             {"y", numero_svg(TITULO_Y + static_cast<double>(k) * ENTRELINHA * d.titulo.tamanho)},
             {"font-size", std::to_string(d.titulo.tamanho)},
             {"font-weight", "bold"}},
            d.titulo.linhas[k]);
}

// In rows under the title, clear of the lines.
void desenhar_legenda(const Disposicao& d, Svg& svg) {
    svg.abrir("g", {{"id", "legenda"}, {"font-size", std::to_string(TAMANHO_DA_LEGENDA)}});
    const char* cores[] = {COR.melhor, COR.media, COR.registro};
    const char* espessuras[] = {ESPESSURA_MELHOR, ESPESSURA_MEDIA, ESPESSURA_REGISTRO};
    for (std::size_t k = 0; k < d.entradas.size(); ++k) {
        const Entrada& e = d.entradas[k];
        const double x = d.legenda[k].x;
        const double y = d.legenda_y + d.legenda[k].linha * LINHA_DA_LEGENDA;
        const double marca_y = y - TEXTO_SOB_A_MARCA;
        if (e.circulo)
            svg.elemento("circle", {{"cx", numero_svg(x + RAIO_DO_REGISTRO)},
                                    {"cy", numero_svg(marca_y)},
                                    {"r", numero_svg(RAIO_DO_REGISTRO)},
                                    {"fill", "white"},
                                    {"stroke", cores[k]},
                                    {"stroke-width", espessuras[k]}});
        else
            svg.elemento("line", {{"x1", numero_svg(x)},
                                  {"y1", numero_svg(marca_y)},
                                  {"x2", numero_svg(x + TRACO_LEGENDA)},
                                  {"y2", numero_svg(marca_y)},
                                  {"stroke", cores[k]},
                                  {"stroke-width", espessuras[k]}});
        svg.elemento("text", {{"x", numero_svg(x + e.ate_o_nome())}, {"y", numero_svg(y)}}, e.nome);
    }
    svg.fechar();
}

void desenhar_eixos_de(const QuadroDaCurva& q, const Area& plotagem, Svg& svg) {
    const std::string nome_y =
        std::string(APTIDAO) + " (menor é melhor" + (q.log ? "; escala logarítmica" : "") + ")";
    desenhar_eixos(plotagem, {q.mx, q.x, GERACAO}, {q.my, q.y, nome_y}, "eixos", svg);
}

void desenhar_linhas(const Convergencia& c, const QuadroDaCurva& q, Svg& svg) {
    svg.elemento("polyline",
                 {{"id", "media"},
                  {"fill", "none"},
                  {"stroke", COR.media},
                  {"stroke-width", ESPESSURA_MEDIA},
                  {"points", pontos(c.geracoes, q.x, q.y, &EstadoGeracao::media, nullptr)}});
    svg.elemento("polyline",
                 {{"id", "melhor"},
                  {"fill", "none"},
                  {"stroke", COR.melhor},
                  {"stroke-width", ESPESSURA_MELHOR},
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
                    {"stroke-width", ESPESSURA_REGISTRO}});
    for (std::size_t k = 0; k < c.registros.size(); ++k) {
        const RegistroSolucao& r = c.registros[k];
        svg.abrir("circle", {{"cx", numero_svg(q.x.pixel(r.geracao))},
                             {"cy", numero_svg(q.y.pixel(r.aptidao))},
                             {"r", numero_svg(RAIO_DO_REGISTRO)}});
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

void desenhar_grafico(const Convergencia& c, std::ostream& out, std::optional<int> ultima_geracao,
                      int largura) {
    const Disposicao d = dispor(c, ultima_geracao, largura);
    Svg svg(out, d.largura, d.altura);
    desenhar_titulo(d, svg);
    desenhar_legenda(d, svg);
    desenhar_eixos_de(d.quadro, d.plotagem, svg);
    desenhar_linhas(c, d.quadro, svg);
    desenhar_registros(c, d.quadro, svg);
}
