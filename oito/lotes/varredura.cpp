/*
 * Rebuilds a sweep from batches grouped by key. juntar_varredura makes each batch a Combinacao,
 * finds the parameters in which two batches of one method differ, sorts by those, and last records
 * the values of the others in fixos. The sort needs the finished list of varying parameters, and
 * fixos depends on the sorted order.
 */
#include "oito/lotes/varredura.h"

#include <algorithm>
#include <tuple>

std::string nome_do_variavel(std::size_t variavel) {
    return std::string(PARAMETROS[variavel].nome);
}

Parametros parametros_da_chave(const ChaveDoLote& chave) {
    if (chave.parametros.empty()) return {};
    // With exceptions turned off, malformed text yields a discarded value instead of throwing;
    // whatever parametros_do_json refuses ends as the defaults.
    const OuErro<Parametros> lidos =
        parametros_do_json(nlohmann::ordered_json::parse(chave.parametros, nullptr, false));
    return lidos ? *lidos : Parametros{};
}

std::optional<std::string> valor_do_variavel(const Combinacao& c, std::size_t variavel) {
    const Parametro& parametro = PARAMETROS[variavel];
    if (!parametro.metodos.le(c.metodo)) return std::nullopt;
    return texto_do_valor(parametro.lugar.ler(c.parametros));
}

namespace {

// What a combination sorts by on one parameter: numbers as numbers (250
// before 1000), heuristics in their order, not read first, goals as their text.
std::tuple<bool, int, std::string> ordem(const Combinacao& c, std::size_t variavel) {
    const Parametro& parametro = PARAMETROS[variavel];
    // false sorts before true, which puts the combinations whose method does not read the
    // parameter ahead of the rest.
    if (!parametro.metodos.le(c.metodo)) return {false, 0, ""};
    const ValorDoParametro valor = parametro.lugar.ler(c.parametros);
    if (const int* n = std::get_if<int>(&valor)) return {true, *n, ""};
    if (const Heuristica* h = std::get_if<Heuristica>(&valor))
        return {true, static_cast<int>(*h), ""};
    return {true, 0, texto_do_valor(valor)};
}

}  // namespace

Varredura juntar_varredura(const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes) {
    Varredura v;
    for (const auto& [chave, linhas] : lotes) {
        // The lines are copied, so the Varredura does not depend on the map it was made from.
        v.combinacoes.push_back({chave.metodo, parametros_da_chave(chave), linhas});
    }
    if (v.combinacoes.empty()) return v;
    for (std::size_t variavel = 0; variavel < PARAMETROS.size(); ++variavel) {
        bool varia = false;
        // Only pairs of the same method count: a parameter that two methods hold at different
        // values, each constant within its method, does not vary.
        for (const Combinacao& a : v.combinacoes)
            for (const Combinacao& b : v.combinacoes)
                varia = varia || (a.metodo == b.metodo &&
                                  valor_do_variavel(a, variavel) != valor_do_variavel(b, variavel));
        if (varia) v.variam.push_back(variavel);
    }
    // Combinations equal in the varying values and the method keep the order of the map's keys.
    std::stable_sort(v.combinacoes.begin(), v.combinacoes.end(),
                     [&v](const Combinacao& a, const Combinacao& b) {
                         for (std::size_t variavel : v.variam) {
                             const auto oa = ordem(a, variavel), ob = ordem(b, variavel);
                             if (oa != ob) return oa < ob;
                         }
                         return a.metodo < b.metodo;
                     });
    // Each parameter that does not vary as the first batch that reads it has it.
    for (std::size_t variavel = 0; variavel < PARAMETROS.size(); ++variavel) {
        if (std::ranges::find(v.variam, variavel) != v.variam.end()) continue;
        const Parametro& parametro = PARAMETROS[variavel];
        // Methods may hold different values of a parameter that does not vary, so the first reader
        // in sorted order decides. With no reader the default stays.
        const auto leitor = std::ranges::find_if(
            v.combinacoes, [&](const Combinacao& c) { return parametro.metodos.le(c.metodo); });
        if (leitor != v.combinacoes.end())
            parametro.lugar.definir(v.fixos, parametro.lugar.ler(leitor->parametros));
    }
    return v;
}
