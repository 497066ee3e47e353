#include "oito/graficos/grafico_distancia.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "oito/base/texto.h"  // contar
#include "oito/graficos/eixos.h"
#include "oito/graficos/legenda.h"
#include "oito/graficos/palavras.h"
#include "oito/graficos/svg.h"

namespace {

// A series' point on one panel: its distance and its value there.
struct Ponto {
    double distancia, valor;
    const FigurasDaDistancia* figuras;
};

// The nodes of a series where a solved run counted some (none at the goal
// itself, which a logarithmic axis cannot hold), and its b* where it has one.
std::vector<Ponto> pontos_de_gerados(const SerieDaDistancia& s) {
    std::vector<Ponto> pontos;
    for (const FigurasDaDistancia& f : s.figuras)
        if (f.media_gerados && *f.media_gerados > 0)
            pontos.push_back({static_cast<double>(f.distancia), *f.media_gerados, &f});
    return pontos;
}
std::vector<Ponto> pontos_de_ramificacao(const SerieDaDistancia& s) {
    std::vector<Ponto> pontos;
    for (const FigurasDaDistancia& f : s.figuras)
        if (f.media_ramificacao)
            pontos.push_back({static_cast<double>(f.distancia), *f.media_ramificacao, &f});
    return pontos;
}

// The series the chart draws: those with a point of nodes.
std::vector<const SerieDaDistancia*> desenhadas(const std::vector<SerieDaDistancia>& series) {
    std::vector<const SerieDaDistancia*> d;
    for (const SerieDaDistancia& s : series)
        if (!pontos_de_gerados(s).empty()) d.push_back(&s);
    return d;
}

constexpr double BORDA_MINIMA = 80;  // left of the plots, at least
constexpr double RAIO = 4;

// What the lines span: every distance drawn, and each panel's values.
struct Extensao {
    std::vector<double> distancias;
    double menor_gerados = 1, maior_gerados = 10;
    double menor_ramificacao = 1, maior_ramificacao = 2;  // when no point has a b*
};

Extensao extensao_de(const std::vector<const SerieDaDistancia*>& series) {
    Extensao e;
    std::set<double> xs;
    std::vector<double> gerados, ramificacoes;
    for (const SerieDaDistancia* s : series) {
        for (const Ponto& p : pontos_de_gerados(*s)) {
            xs.insert(p.distancia);
            gerados.push_back(p.valor);
        }
        for (const Ponto& p : pontos_de_ramificacao(*s)) {
            xs.insert(p.distancia);
            ramificacoes.push_back(p.valor);
        }
    }
    e.distancias.assign(xs.begin(), xs.end());
    if (!gerados.empty()) {
        e.menor_gerados = *std::ranges::min_element(gerados);
        e.maior_gerados = *std::ranges::max_element(gerados);
    }
    if (!ramificacoes.empty()) {
        e.menor_ramificacao = *std::ranges::min_element(ramificacoes);
        e.maior_ramificacao = *std::ranges::max_element(ramificacoes);
    }
    return e;
}

// Between two labels of the nodes' axis, at least: their height and half of it.
constexpr double ENTRE_MARCAS = 1.5 * TAMANHO_DO_ROTULO;

// The nodes on powers of ten; a decade at least, so that the axis has two
// ends however close the means lie; every second (third...) power alone
// when the decades would crowd the panel's height.
Marcas marcas_dos_gerados(const Extensao& e) {
    Marcas m =
        marcas_do_eixo(e.menor_gerados, std::max(e.maior_gerados, 10 * e.menor_gerados), true);
    const double decadas = std::log10(m.ate / m.de);
    const auto passo = static_cast<std::size_t>(std::ceil(decadas * ENTRE_MARCAS / ALTURA_PAINEL));
    if (passo > 1) {
        std::vector<double> ralas;
        for (std::size_t k = 0; k < m.valores.size(); k += passo) ralas.push_back(m.valores[k]);
        m.valores = std::move(ralas);
    }
    return m;
}

Marcas marcas_da_ramificacao(const Extensao& e) {
    return marcas_do_eixo(e.menor_ramificacao, e.maior_ramificacao, false);
}

// Every distance drawn marked, when their labels stand apart on the axis;
// round steps otherwise. Half a distance of room at both ends, at least.
Eixo eixo_x(const std::vector<double>& distancias, const Area& area) {
    const double menor = distancias.front(), maior = distancias.back();
    const double folga = std::max(0.5, (maior - menor) * 0.04);
    Eixo e;
    e.marcas = {menor, maior, distancias};
    e.escala = {menor - folga, maior + folga, area.esquerda, area.direita, false};
    bool afastados = true;
    for (std::size_t k = 1; k < distancias.size(); ++k)
        afastados = afastados &&
                    e.escala.pixel(distancias[k]) - e.escala.pixel(distancias[k - 1]) >=
                        largura_do_rotulo(distancias[k]) + largura_do_rotulo(distancias[k - 1]);
    if (!afastados) {
        e.marcas = marcas_que_cabem(menor, maior, area.largura());
        e.escala.de = std::min(e.escala.de, e.marcas.de);
        e.escala.ate = std::max(e.escala.ate, e.marcas.ate);
    }
    return e;
}

Eixo eixo_dos_gerados(const Extensao& e, const Area& area, std::string_view nome) {
    Eixo eixo;
    eixo.marcas = marcas_dos_gerados(e);
    eixo.escala = {eixo.marcas.de, eixo.marcas.ate, area.base, area.topo, true};
    eixo.nome = nome;
    return eixo;
}

// The usual marks and a little room above and below.
Eixo eixo_da_ramificacao(const Extensao& e, const Area& area, std::string_view nome) {
    Eixo eixo;
    eixo.marcas = marcas_da_ramificacao(e);
    const double folga = (eixo.marcas.ate - eixo.marcas.de) * 0.04;
    eixo.escala = {eixo.marcas.de - folga, eixo.marcas.ate + folga, area.base, area.topo, false};
    eixo.nome = nome;
    return eixo;
}

std::string resolvidas_de(const FigurasDaDistancia& f) {
    return std::to_string(f.resolvidas) + " de " + std::to_string(f.execucoes) + " resolvidas";
}

// What a point says on hover: its series, its distance and its figures.
std::string dito_de_gerados(const SerieDaDistancia& s, const Ponto& p) {
    return s.nome() + ", distância " + std::to_string(p.figuras->distancia) + ": " +
           texto_da_media(p.valor) + " nós gerados (média; mediana " +
           texto_da_mediana(p.figuras->mediana_gerados) + "), " + resolvidas_de(*p.figuras);
}
std::string dito_de_ramificacao(const SerieDaDistancia& s, const Ponto& p) {
    return s.nome() + ", distância " + std::to_string(p.figuras->distancia) + ": b* " +
           texto_da_media(p.valor, CASAS_DA_RAMIFICACAO) + " (média), " + resolvidas_de(*p.figuras);
}

using PontosDe = std::vector<Ponto> (*)(const SerieDaDistancia&);
using DitoDe = std::string (*)(const SerieDaDistancia&, const Ponto&);

void desenhar_painel(const Painel& p, const std::vector<const SerieDaDistancia*>& series,
                     const Eixo& x, const Eixo& y, PontosDe pontos_de, DitoDe dito_de, Svg& svg) {
    desenhar_titulo_do_painel(p, svg);
    desenhar_eixos(p.area, x, y, "eixos-" + p.id, svg);
    svg.abrir("g", {{"id", p.id}, {"fill", "none"}, {"stroke-width", "2"}});
    for (std::size_t i = 0; i < series.size(); ++i) {
        const std::vector<Ponto> pontos = pontos_de(*series[i]);
        std::string linha;
        for (const Ponto& q : pontos) {
            if (!linha.empty()) linha += ' ';
            linha +=
                numero_svg(x.escala.pixel(q.distancia)) + ',' + numero_svg(y.escala.pixel(q.valor));
        }
        svg.abrir("g", {{"class", "serie"}, {"stroke", cor_da_linha(i)}});
        if (traco_da_linha(i).empty())
            svg.elemento("polyline", {{"points", linha}});
        else
            svg.elemento("polyline", {{"points", linha}, {"stroke-dasharray", traco_da_linha(i)}});
        for (const Ponto& q : pontos) {
            svg.abrir("circle", {{"cx", numero_svg(x.escala.pixel(q.distancia))},
                                 {"cy", numero_svg(y.escala.pixel(q.valor))},
                                 {"r", numero_svg(RAIO)},
                                 {"fill", cor_da_linha(i)}});
            svg.elemento("title", {}, dito_de(*series[i], q));
            svg.fechar();
        }
        svg.fechar();
    }
    svg.fechar();
}

// Where the parts stand, top to bottom: the title, the legend's rows, the
// nodes' panel, b*'s panel, the x axis's name; left, room for the widest
// labels of either y axis.
struct Disposicao {
    std::vector<LugarNaLegenda> legenda;
    Painel gerados{"gerados", "Nós gerados (média das execuções resolvidas)", "nós gerados", {}};
    Painel ramificacao{"ramificacao",
                       "Fator de ramificação efetivo b* (média das execuções resolvidas)",
                       "b*",
                       {}};
    double altura = 0;
};

Disposicao dispor(const std::vector<std::string>& nomes, const Extensao& e) {
    Disposicao d;
    const double esquerda = std::max({BORDA_MINIMA, espaco_do_eixo_y(marcas_dos_gerados(e)),
                                      espaco_do_eixo_y(marcas_da_ramificacao(e))});
    d.legenda = lugares_da_legenda(nomes, esquerda, BORDA_DIREITA, LEGENDA_Y);
    const double fim_da_legenda = d.legenda.empty() ? LEGENDA_Y : d.legenda.back().y;
    const double topo_dos_gerados = fim_da_legenda + ANTES_DO_PAINEL;
    d.gerados.area = {esquerda, BORDA_DIREITA, topo_dos_gerados, topo_dos_gerados + ALTURA_PAINEL};
    const double topo_da_ramificacao = d.gerados.area.base + DEPOIS_DO_PAINEL + ANTES_DO_PAINEL;
    d.ramificacao.area = {esquerda, BORDA_DIREITA, topo_da_ramificacao,
                          topo_da_ramificacao + ALTURA_PAINEL};
    d.altura = d.ramificacao.area.base + PE;
    return d;
}

}  // namespace

std::optional<std::string> recusa_do_grafico_por_distancia(
    const std::vector<SerieDaDistancia>& series) {
    if (desenhadas(series).empty())
        return "nenhuma execucao resolvida de uma busca que conte nos gerados (" +
               std::string(nome_do_metodo(Metodo::largura)) + ", " +
               std::string(nome_do_metodo(Metodo::aprofundamento)) + ", " +
               std::string(nome_do_metodo(Metodo::guloso)) + " ou " +
               std::string(nome_do_metodo(Metodo::aestrela)) + ")";
    return std::nullopt;
}

void desenhar_por_distancia(const std::vector<SerieDaDistancia>& todas, std::ostream& out) {
    const std::vector<const SerieDaDistancia*> series = desenhadas(todas);
    std::vector<std::string> nomes;
    for (const SerieDaDistancia* s : series) nomes.push_back(s->nome());
    const Extensao e = extensao_de(series);
    const Disposicao d = dispor(nomes, e);
    const std::string nome_x = "distância ótima (" + std::string(MOVIMENTOS) + ")";

    Svg svg(out, LARGURA_DISTANCIA, static_cast<int>(d.altura));
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    svg.elemento("text",
                 {{"x", numero_svg(d.gerados.area.esquerda)},
                  {"y", numero_svg(TITULO_Y)},
                  {"font-size", "17"},
                  {"font-weight", "bold"}},
                 "Nós gerados e b* por distância ótima (" +
                     contar(static_cast<long long>(series.size()), "série", "séries") + ")");
    desenhar_legenda(nomes, d.legenda, svg);
    Eixo x = eixo_x(e.distancias, d.gerados.area);
    desenhar_painel(d.gerados, series, x, eixo_dos_gerados(e, d.gerados.area, d.gerados.nome_y),
                    pontos_de_gerados, dito_de_gerados, svg);
    x.nome = nome_x;
    desenhar_painel(d.ramificacao, series, x,
                    eixo_da_ramificacao(e, d.ramificacao.area, d.ramificacao.nome_y),
                    pontos_de_ramificacao, dito_de_ramificacao, svg);
}
