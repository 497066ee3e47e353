#include "oito/graficos/grafico_varredura.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "oito/base/texto.h"
#include "oito/graficos/eixos.h"
#include "oito/graficos/legenda.h"
#include "oito/graficos/palavras.h"
#include "oito/graficos/svg.h"

std::optional<std::string> recusa_do_grafico(const Varredura& v) {
    if (v.variam.empty()) return "nenhum parametro varia entre as linhas lidas";
    if (v.variam.front() == OBJETIVO_VARIA)
        return "so o objetivo varia, e o grafico pede um parametro numerico";
    return std::nullopt;
}

namespace {

std::string percentual(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f%%", v);
    return texto;
}

// The methods whose combinations the chart draws: those that read the swept parameter.
std::set<Metodo> metodos_desenhados(const Varredura& v) {
    std::set<Metodo> metodos;
    for (const Combinacao& c : v.combinacoes)
        if (valor_do_variavel(c, v.variam.front())) metodos.insert(c.metodo);
    return metodos;
}

// The varying parameters, past the swept one, in which the drawn
// combinations differ: what tells their lines apart. One that the drawn
// methods do not read, or hold at one value, names nothing.
std::vector<std::size_t> variaveis_das_series(const Varredura& v) {
    std::vector<std::size_t> nomeados;
    for (std::size_t k = 1; k < v.variam.size(); ++k) {
        std::set<std::optional<std::string>> valores;
        for (const Combinacao& c : v.combinacoes)
            if (valor_do_variavel(c, v.variam.front()))
                valores.insert(valor_do_variavel(c, v.variam[k]));
        if (valores.size() > 1) nomeados.push_back(v.variam[k]);
    }
    return nomeados;
}

std::string decimal(double v) {
    char texto[32];
    std::snprintf(texto, sizeof texto, v == std::floor(v) ? "%.0f" : "%.1f", v);
    return texto;
}

}  // namespace

std::vector<SerieVarredura> series_da_varredura(const Varredura& v) {
    const std::set<Metodo> metodos = metodos_desenhados(v);
    // Combinations come sorted by their values, so each line's points come
    // in the order of the x axis; the lines in the order of their values.
    const std::vector<std::size_t> nomeados = variaveis_das_series(v);
    std::vector<SerieVarredura> series;
    std::map<std::string, std::size_t> indice;
    for (const Combinacao& c : v.combinacoes) {
        const std::optional<std::string> x = valor_do_variavel(c, v.variam.front());
        if (!x) continue;  // a method that does not read the swept parameter
        std::string nome;
        for (std::size_t variavel : nomeados)
            nome += (nome.empty() ? "" : ", ") + nome_do_variavel(variavel) + " " +
                    valor_do_variavel(c, variavel).value_or("-");
        if (metodos.size() > 1 || nome.empty())
            nome = std::string(nome_do_metodo(c.metodo)) + (nome.empty() ? "" : ", " + nome);
        const Resumo r = resumir(c.linhas);
        auto [it, nova] = indice.try_emplace(nome, series.size());
        if (nova) series.push_back({nome, {}});
        series[it->second].pontos.push_back({std::stod(*x),
                                             r.execucoes ? 100.0 * r.resolvidas / r.execucoes : 0.0,
                                             r.mediana_excesso});
    }
    return series;
}

namespace {

// Lines with equal values at one point stay apart: each line's points are
// moved this many pixels sideways from the next one's.
constexpr double AFASTAMENTO = 5;

constexpr double BORDA_ESQUERDA = 80;

std::vector<std::string> nomes_das_series(const std::vector<SerieVarredura>& series) {
    std::vector<std::string> nomes;
    for (const SerieVarredura& s : series) nomes.push_back(s.nome);
    return nomes;
}

// Whether two of the axis's neighbouring labels would touch: then the
// values are too unevenly spread for their scale.
bool rotulos_se_tocam(const Eixo& e) {
    constexpr double ENTRE_ROTULOS = 4;
    const std::vector<double>& v = e.marcas.valores;
    for (std::size_t k = 1; k < v.size(); ++k)
        if (e.escala.pixel(v[k]) - e.escala.pixel(v[k - 1]) <
            (largura_do_rotulo(v[k]) + largura_do_rotulo(v[k - 1])) / 2 + ENTRE_ROTULOS)
            return true;
    return false;
}

// The values evenly spread in their order, half a place of room at both ends.
Eixo eixo_de_categorias(const std::vector<double>& valores, const Area& area,
                        std::string_view nome) {
    Eixo e;
    e.marcas.valores = valores;
    e.marcas.de = valores.front();
    e.marcas.ate = valores.back();
    e.escala = {-0.5,          static_cast<double>(valores.size()) - 0.5,
                area.esquerda, area.direita,
                false,         valores};
    e.nome = nome;
    return e;
}

// The x axis: the swept values, each marked, a little room at both ends;
// logarithmic when they span more than a decade; evenly spread when on such
// a scale their labels would touch (0, 5 and 2000).
Eixo eixo_x(const std::vector<double>& valores, const Area& area, std::string_view nome) {
    const bool log = pede_escala_logaritmica(valores.front(), valores.back());
    const auto t = [log](double v) { return log ? std::log10(v) : v; };
    const auto de_t = [log](double v) { return log ? std::pow(10.0, v) : v; };
    const double folga = (t(valores.back()) - t(valores.front())) * 0.06;
    Eixo e;
    e.marcas.valores = valores;
    e.marcas.de = de_t(t(valores.front()) - folga);
    e.marcas.ate = de_t(t(valores.back()) + folga);
    e.escala = {e.marcas.de, e.marcas.ate, area.esquerda, area.direita, log};
    e.nome = nome;
    return rotulos_se_tocam(e) ? eixo_de_categorias(valores, area, nome) : e;
}

// A y axis over [menor, maior] with the usual marks and a little room above and below.
Eixo eixo_y(double menor, double maior, const Area& area, std::string_view nome) {
    Eixo e;
    e.marcas = marcas_do_eixo(menor, maior, false);
    const double folga = (e.marcas.ate - e.marcas.de) * 0.04;
    e.escala = {e.marcas.de - folga, e.marcas.ate + folga, area.base, area.topo, false};
    e.nome = nome;
    return e;
}

void desenhar_painel(const Painel& p, const std::vector<SerieVarredura>& series, const Eixo& x,
                     const Eixo& y, std::string_view nome_x, bool sucesso, Svg& svg) {
    desenhar_titulo_do_painel(p, svg);
    Eixo com_nome = x;
    com_nome.nome = nome_x;
    desenhar_eixos(p.area, com_nome, y, "eixos-" + p.id, svg);
    svg.abrir("g", {{"id", p.id}, {"fill", "none"}, {"stroke-width", "2"}});
    for (std::size_t i = 0; i < series.size(); ++i) {
        const SerieVarredura& s = series[i];
        const std::string cor = cor_da_linha(i);
        const double desvio =
            (static_cast<double>(i) - static_cast<double>(series.size() - 1) / 2) * AFASTAMENTO;
        std::string pontos;
        for (const PontoVarredura& q : s.pontos) {
            const std::optional<double> v = sucesso ? std::optional(q.sucesso) : q.excesso;
            if (!v) continue;
            if (!pontos.empty()) pontos += ' ';
            pontos += numero_svg(x.escala.pixel(q.x) + desvio);
            pontos += ',';
            pontos += numero_svg(y.escala.pixel(*v));
        }
        svg.abrir("g", {{"class", "serie"}, {"stroke", cor}});
        if (traco_da_linha(i).empty())
            svg.elemento("polyline", {{"points", pontos}});
        else
            svg.elemento("polyline", {{"points", pontos}, {"stroke-dasharray", traco_da_linha(i)}});
        for (const PontoVarredura& q : s.pontos) {
            const std::optional<double> v = sucesso ? std::optional(q.sucesso) : q.excesso;
            if (!v) continue;
            svg.abrir("circle", {{"cx", numero_svg(x.escala.pixel(q.x) + desvio)},
                                 {"cy", numero_svg(y.escala.pixel(*v))},
                                 {"r", "4"},
                                 {"fill", cor}});
            svg.elemento(
                "title", {},
                s.nome + ", " + std::string(x.nome) + " " + decimal(q.x) + ": " +
                    (sucesso ? "sucesso " + percentual(*v) : "excesso mediano " + decimal(*v)));
            svg.fechar();
        }
        svg.fechar();
    }
    svg.fechar();
}

// What the lines span: the swept values and the excess's range.
struct Extensao {
    std::vector<double> valores;                  // every x of a point, in order
    double menor_excesso = 0, maior_excesso = 1;  // 0 and 1 when no point has an excess
    std::size_t pontos = 0;  // combinations of a method that reads the swept parameter
};

Extensao extensao_de(const std::vector<SerieVarredura>& series) {
    Extensao e;
    std::set<double> xs;
    bool algum_excesso = false;
    for (const SerieVarredura& s : series)
        for (const PontoVarredura& p : s.pontos) {
            ++e.pontos;
            xs.insert(p.x);
            if (!p.excesso) continue;
            e.menor_excesso = algum_excesso ? std::min(e.menor_excesso, *p.excesso) : *p.excesso;
            e.maior_excesso = algum_excesso ? std::max(e.maior_excesso, *p.excesso) : *p.excesso;
            algum_excesso = true;
        }
    e.valores.assign(xs.begin(), xs.end());
    return e;
}

// Where the parts stand, top to bottom: the title, the legend's rows, the
// success panel, the excess panel, the x axis's name.
struct Disposicao {
    std::vector<LugarNaLegenda> legenda;
    Painel sucesso{"sucesso", "Taxa de sucesso", "sucesso (%)", {}};
    Painel excesso{"excesso",
                   "Excesso mediano sobre o ótimo (execuções resolvidas)",
                   "excesso (" + std::string(MOVIMENTOS) + ")",
                   {}};
    double altura = 0;
};

Disposicao dispor(const std::vector<SerieVarredura>& series) {
    Disposicao d;
    d.legenda =
        lugares_da_legenda(nomes_das_series(series), BORDA_ESQUERDA, BORDA_DIREITA, LEGENDA_Y);
    const double fim_da_legenda = d.legenda.empty() ? LEGENDA_Y : d.legenda.back().y;
    const double topo_do_sucesso = fim_da_legenda + ANTES_DO_PAINEL;
    d.sucesso.area = {BORDA_ESQUERDA, BORDA_DIREITA, topo_do_sucesso,
                      topo_do_sucesso + ALTURA_PAINEL};
    const double topo_do_excesso = d.sucesso.area.base + DEPOIS_DO_PAINEL + ANTES_DO_PAINEL;
    d.excesso.area = {BORDA_ESQUERDA, BORDA_DIREITA, topo_do_excesso,
                      topo_do_excesso + ALTURA_PAINEL};
    d.altura = d.excesso.area.base + PE;
    return d;
}

// The background and, over the legend, what is swept, by which methods, in
// how many combinations.
void desenhar_titulo(const Varredura& v, std::size_t combinacoes, Svg& svg) {
    svg.elemento("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}});
    std::string metodos;
    for (const Metodo m : metodos_desenhados(v))
        metodos += (metodos.empty() ? "" : ", ") + std::string(nome_do_metodo(m));
    svg.elemento(
        "text",
        {{"x", numero_svg(BORDA_ESQUERDA)},
         {"y", numero_svg(TITULO_Y)},
         {"font-size", "17"},
         {"font-weight", "bold"}},
        "Sucesso e excesso por " + nome_do_variavel(v.variam.front()) + " (" + metodos + ", " +
            contar(static_cast<long long>(combinacoes), "combinação", "combinações") + ")");
}

}  // namespace

void desenhar_varredura(const Varredura& v, std::ostream& out) {
    const std::vector<SerieVarredura> series = series_da_varredura(v);
    const Extensao e = extensao_de(series);
    const Disposicao d = dispor(series);
    const std::string nome_x = nome_do_variavel(v.variam.front());

    Svg svg(out, LARGURA_VARREDURA, static_cast<int>(d.altura));
    desenhar_titulo(v, e.pontos, svg);
    desenhar_legenda(nomes_das_series(series), d.legenda, svg);
    desenhar_painel(d.sucesso, series, eixo_x(e.valores, d.sucesso.area, nome_x),
                    eixo_y(0, 100, d.sucesso.area, d.sucesso.nome_y), "", true, svg);
    desenhar_painel(d.excesso, series, eixo_x(e.valores, d.excesso.area, nome_x),
                    eixo_y(e.menor_excesso, e.maior_excesso, d.excesso.area, d.excesso.nome_y),
                    nome_x, false, svg);
}
