/*
 * Turns batches of results into tables of figures by distance. juntar_varredura orders the batches
 * and finds the parameters that vary, variam_no_metodo narrows these to one method, and
 * parametros_da_serie writes their values as the text by which batches join a series. Each series
 * then groups its runs by optimal distance, and figuras_de reduces a group to counts, means and
 * medians. The groups hold pointers into the local Varredura, so the figures must be computed
 * before por_distancia returns.
 */
#include "oito/lotes/por_distancia.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "oito/lotes/varredura.h"

std::string SerieDaDistancia::nome() const {
    const std::string metodo_nome(nome_do_metodo(metodo));
    return parametros.empty() ? metodo_nome : metodo_nome + " " + parametros;
}

std::string texto_da_media(std::optional<double> v, int casas) {
    if (!v) return "-";
    char texto[48];
    // The buffer bounds the text: a number that needs more than 47 characters is cut short, not
    // written past the end.
    std::snprintf(texto, sizeof texto, "%.*f", casas, *v);
    return texto;
}

std::string texto_da_mediana(std::optional<double> v) {
    if (!v) return "-";
    // A median of 12 gives "12" and one of 12.5 gives "12.5".
    return texto_da_media(v, *v == std::floor(*v) ? 0 : 1);
}

std::string texto_do_sucesso(int resolvidas, int execucoes) {
    // Zero runs would divide by zero, hence the 0.0. Starting from 100.0 keeps the division in
    // floating point: 2 of 3 gives 66.7.
    return texto_da_media(execucoes ? 100.0 * resolvidas / execucoes : 0.0);
}

namespace {

// The parameters, among those that vary, in which the combinations of `m`
// differ: what tells the method's series apart.
std::vector<std::size_t> variam_no_metodo(const Varredura& v, Metodo m) {
    std::vector<std::size_t> variam;
    for (std::size_t variavel : v.variam) {
        // Comparing with the method's first combination is enough: if none differs from it, no two
        // differ from each other.
        const Combinacao* primeira = nullptr;
        for (const Combinacao& c : v.combinacoes) {
            if (c.metodo != m) continue;
            if (primeira == nullptr) {
                primeira = &c;
            } else if (valor_do_variavel(c, variavel) != valor_do_variavel(*primeira, variavel)) {
                variam.push_back(variavel);
                break;
            }
        }
    }
    return variam;
}

std::string parametros_da_serie(const Combinacao& c, const std::vector<std::size_t>& variam) {
    std::string texto;
    for (std::size_t variavel : variam) {
        if (!texto.empty()) texto += ' ';
        texto += nome_do_variavel(variavel) + "=" + valor_do_variavel(c, variavel).value_or("-");
    }
    return texto;
}

FigurasDaDistancia figuras_de(int distancia, const std::vector<const ResultadoLote*>& linhas) {
    FigurasDaDistancia f;
    f.distancia = distancia;
    std::vector<std::uint64_t> gerados;
    std::vector<double> ramificacoes;
    std::vector<int> excessos;
    for (const ResultadoLote* x : linhas) {
        ++f.execucoes;
        const Comum& c = comum(x->resultado);
        // An unsolved run has been counted in execucoes by now and adds to no mean or median.
        if (!c.resolvido) continue;
        ++f.resolvidas;
        if (const std::optional<int> excesso = c.excesso()) excessos.push_back(*excesso);
        if (const ProcuraFeita* p = parte_de<ProcuraFeita>(x->resultado)) {
            gerados.push_back(p->gerados);
            if (const std::optional<double> b = p->ramificacao()) ramificacoes.push_back(*b);
        }
    }
    f.media_gerados = media_de(gerados);
    // The mean is taken before this line because the vector is given up here and its contents
    // can't be relied on afterwards. The same holds for excessos.
    f.mediana_gerados = mediana_de(std::move(gerados));
    f.media_ramificacao = media_de(ramificacoes);
    f.media_excesso = media_de(excessos);
    f.mediana_excesso = mediana_de(std::move(excessos));
    return f;
}

// A series as it is gathered: its runs by distance.
struct Juntando {
    Metodo metodo;
    std::string parametros;
    std::map<int, std::vector<const ResultadoLote*>> por_distancia;
};

}  // namespace

std::vector<SerieDaDistancia> por_distancia(
    const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes) {
    const Varredura v = juntar_varredura(lotes);
    std::map<Metodo, std::vector<std::size_t>> variam;
    for (const Combinacao& c : v.combinacoes)
        if (!variam.contains(c.metodo)) variam[c.metodo] = variam_no_metodo(v, c.metodo);

    // The combinations come in the order of their values; batches that share
    // a method and those values (other seeds or boards) join one series.
    std::vector<Juntando> series;
    // By reference, since the addresses of its lines are kept in the series; a copy would leave
    // them dangling after each turn.
    for (const Combinacao& c : v.combinacoes) {
        const std::string parametros = parametros_da_serie(c, variam[c.metodo]);
        auto serie = std::ranges::find_if(series, [&](const Juntando& s) {
            return s.metodo == c.metodo && s.parametros == parametros;
        });
        // insert may move the whole vector, so the iterator is taken anew from its result.
        if (serie == series.end()) serie = series.insert(series.end(), {c.metodo, parametros, {}});
        for (const ResultadoLote& x : c.linhas)
            // Every line of a batch knows its board's distance: lote writes it.
            if (const std::optional<int> otimo = comum(x.resultado).otimo)
                serie->por_distancia[*otimo].push_back(&x);
    }
    // Stability keeps the order of values within a method, which the series inherited from the
    // sorted combinations.
    std::ranges::stable_sort(series, {}, &Juntando::metodo);

    std::vector<SerieDaDistancia> feitas;
    for (const Juntando& s : series) {
        SerieDaDistancia feita{s.metodo, s.parametros, {}};
        // The map walks its keys upwards, which gives the figures in increasing distance.
        for (const auto& [distancia, linhas] : s.por_distancia)
            feita.figuras.push_back(figuras_de(distancia, linhas));
        feitas.push_back(std::move(feita));
    }
    return feitas;
}
