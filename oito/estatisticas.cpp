/*
 * Turns a list of runs into summary figures, per method and board and per method overall.
 * resumir_lote groups the runs, resumir condenses each group, and mediana gives the middle values,
 * or nothing where there are none.
 */
#include "oito/estatisticas.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "board/tabuleiros.h"

// Takes a copy because nth_element reorders it. With an even count the lower middle is the largest
// value before `meio`: {7, 1, 5, 3} has 5 at index 2, then 3, giving 4.
std::optional<double> mediana(std::vector<int> valores) {
    if (valores.empty()) return std::nullopt;
    const std::size_t meio = valores.size() / 2;
    std::nth_element(valores.begin(), valores.begin() + static_cast<std::ptrdiff_t>(meio),
                     valores.end());
    const double alto = valores[meio];
    if (valores.size() % 2 == 1) return alto;
    const double baixo =
        *std::max_element(valores.begin(), valores.begin() + static_cast<std::ptrdiff_t>(meio));
    return (baixo + alto) / 2;
}

Resumo resumir(const std::vector<ResultadoLote>& resultados) {
    Resumo r;
    std::vector<int> movimentos;
    std::vector<int> limpos;
    std::vector<int> excessos;
    std::vector<int> primeiras;
    for (const ResultadoLote& x : resultados) {
        ++r.execucoes;
        // Unsolved runs count in `execucoes` alone, so the figures below describe solved runs.
        if (!x.resolvido) continue;
        ++r.resolvidas;
        if (x.movimentos) movimentos.push_back(*x.movimentos);
        if (x.movimentos_limpos) limpos.push_back(*x.movimentos_limpos);
        if (x.excesso) excessos.push_back(*x.excesso);
        if (x.primeira_geracao) primeiras.push_back(*x.primeira_geracao);
    }
    // Must come before the move below, which gives the vector away.
    if (!movimentos.empty())
        r.melhor_movimentos = *std::min_element(movimentos.begin(), movimentos.end());
    r.mediana_movimentos = mediana(std::move(movimentos));
    r.mediana_limpos = mediana(std::move(limpos));
    r.mediana_excesso = mediana(std::move(excessos));
    r.mediana_primeira_geracao = mediana(std::move(primeiras));
    return r;
}

namespace {

// Menu boards first, in menu order, then the others by their text.
std::tuple<int, std::string> ordem_do_tabuleiro(const std::string& texto) {
    for (std::size_t k = 0; k < TABULEIROS_MENU.size(); ++k) {
        if (texto_tabuleiro(TABULEIROS_MENU[k]) == texto) return {static_cast<int>(k), texto};
    }
    // One past the last menu rank, so other boards sort after the menu and, sharing this rank, by
    // text.
    return {static_cast<int>(TABULEIROS_MENU.size()), texto};
}

}  // namespace

std::vector<Resumo> resumir_lote(const std::vector<ResultadoLote>& resultados) {
    using Chave = std::tuple<int, std::string>;
    std::map<std::string, std::map<Chave, std::vector<ResultadoLote>>> grupos;
    for (const ResultadoLote& x : resultados)
        grupos[x.metodo][ordem_do_tabuleiro(x.tabuleiro)].push_back(x);

    std::vector<Resumo> resumos;
    for (const auto& [metodo, por_tabuleiro] : grupos) {
        std::vector<ResultadoLote> todos;
        for (const auto& [chave, grupo] : por_tabuleiro) {
            Resumo r = resumir(grupo);
            r.metodo = metodo;
            r.tabuleiro = std::get<1>(chave);
            resumos.push_back(std::move(r));
            // The overall line needs the runs themselves: medians 1 of {1, 1, 1} and 9 of {9}
            // would average 5, while the joint median is 1.
            todos.insert(todos.end(), grupo.begin(), grupo.end());
        }
        Resumo geral = resumir(todos);
        geral.metodo = metodo;
        resumos.push_back(std::move(geral));
    }
    return resumos;
}
