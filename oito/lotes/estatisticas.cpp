/*
 * Groups the results of a batch by method and board and reduces each group to counts, a best value
 * and medians. Both public functions pass pointers into the caller's vector to one helper, which
 * does the arithmetic and leaves the labels to its caller. The order of the summaries comes from
 * the sorted keys of the maps.
 */
#include "oito/lotes/estatisticas.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "board/tabuleiros.h"

namespace {

// Over pointers, so that grouping the jobs copies none of them.
Resumo resumir_de(const std::vector<const ResultadoLote*>& resultados) {
    Resumo r;
    std::vector<int> movimentos;
    std::vector<int> limpos;
    std::vector<int> excessos;
    std::vector<int> primeiras;
    for (const ResultadoLote* x : resultados) {
        ++r.execucoes;
        const Comum& c = comum(x->resultado);
        // An unsolved run counts in `execucoes` and nowhere else. Runs with 20, 24 and 22 moves
        // plus one unsolved give 4 runs, 3 solved, best 20 and median 22.
        if (!c.resolvido) continue;
        ++r.resolvidas;
        movimentos.push_back(c.movimentos);
        // May hold fewer values than `movimentos`, since a solved run can lack an excess.
        if (const std::optional<int> excesso = c.excesso()) excessos.push_back(*excesso);
        // Other methods add nothing here, so their two medians stay empty.
        if (const auto* g = std::get_if<GeneticoFeito>(&x->resultado)) {
            limpos.push_back(g->movimentos_limpos);
            primeiras.push_back(g->primeira_geracao);
        }
    }
    // Must come before `movimentos` is moved from below; the test avoids dereferencing end() when
    // nothing was solved.
    if (!movimentos.empty())
        r.melhor_movimentos = *std::min_element(movimentos.begin(), movimentos.end());
    r.mediana_movimentos = mediana(std::move(movimentos));
    r.mediana_limpos = mediana(std::move(limpos));
    r.mediana_excesso = mediana(std::move(excessos));
    r.mediana_primeira_geracao = mediana(std::move(primeiras));
    return r;
}

// Menu boards first, in menu order, then the others by their text.
std::tuple<int, std::string> ordem_do_tabuleiro(const Puzzle& tabuleiro) {
    const std::string texto = texto_tabuleiro(tabuleiro);
    for (std::size_t k = 0; k < TABULEIROS_MENU.size(); ++k) {
        if (TABULEIROS_MENU[k] == tabuleiro) return {static_cast<int>(k), texto};
    }
    // One past the last menu index, shared by all the other boards, so the text alone orders them.
    return {static_cast<int>(TABULEIROS_MENU.size()), texto};
}

}  // namespace

Resumo resumir(const std::vector<ResultadoLote>& resultados) {
    std::vector<const ResultadoLote*> todos;
    for (const ResultadoLote& x : resultados) todos.push_back(&x);
    return resumir_de(todos);
}

std::vector<Resumo> resumir_lote(const std::vector<ResultadoLote>& resultados) {
    using Chave = std::tuple<int, std::string>;
    std::map<Metodo, std::map<Chave, std::vector<const ResultadoLote*>>> grupos;
    for (const ResultadoLote& x : resultados)
        grupos[metodo_de(x.resultado)][ordem_do_tabuleiro(comum(x.resultado).tabuleiro)].push_back(
            &x);

    std::vector<Resumo> resumos;
    for (const auto& [metodo, por_tabuleiro] : grupos) {
        std::vector<const ResultadoLote*> todos;
        for (const auto& [chave, grupo] : por_tabuleiro) {
            Resumo r = resumir_de(grupo);
            r.metodo = metodo;
            r.tabuleiro = std::get<1>(chave);
            resumos.push_back(std::move(r));
            // The overall median needs the jobs themselves: boards with moves {10} and {20, 22,
            // 24} have medians 10 and 22, but together give 21.
            todos.insert(todos.end(), grupo.begin(), grupo.end());
        }
        Resumo geral = resumir_de(todos);
        geral.metodo = metodo;
        resumos.push_back(std::move(geral));
    }
    return resumos;
}
