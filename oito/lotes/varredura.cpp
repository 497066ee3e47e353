#include "oito/lotes/varredura.h"

#include <algorithm>
#include <tuple>

std::string nome_do_variavel(std::size_t variavel) {
    return variavel == OBJETIVO_VARIA ? "objetivo" : std::string(NOMES_DOS_PARAMETROS[variavel]);
}

std::optional<std::string> valor_do_variavel(const Combinacao& c, std::size_t variavel) {
    if (variavel == OBJETIVO_VARIA) return texto_tabuleiro(c.parametros.objetivo());
    if (!usa_parametro(c.metodo, variavel)) return std::nullopt;
    return std::to_string(valor_do_parametro(c.parametros, variavel));
}

namespace {

// What a combination sorts by on one parameter: numbers as numbers (250
// before 1000), not read first, goals as their text.
std::tuple<bool, int, std::string> ordem(const Combinacao& c, std::size_t variavel) {
    if (variavel == OBJETIVO_VARIA) return {true, 0, texto_tabuleiro(c.parametros.objetivo())};
    if (!usa_parametro(c.metodo, variavel)) return {false, 0, ""};
    return {true, valor_do_parametro(c.parametros, variavel), ""};
}

}  // namespace

Varredura juntar_varredura(const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes) {
    Varredura v;
    for (const auto& [chave, linhas] : lotes) {
        Combinacao c{chave.metodo, {}, linhas};
        // The key was read back from a line whose parameters were checked then.
        if (!chave.parametros.empty())
            parametros_do_json(nlohmann::ordered_json::parse(chave.parametros, nullptr, false),
                               c.parametros);
        v.combinacoes.push_back(std::move(c));
    }
    if (v.combinacoes.empty()) return v;
    for (std::size_t variavel = 0; variavel <= OBJETIVO_VARIA; ++variavel) {
        bool varia = false;
        for (const Combinacao& a : v.combinacoes)
            for (const Combinacao& b : v.combinacoes)
                varia = varia || (a.metodo == b.metodo &&
                                  valor_do_variavel(a, variavel) != valor_do_variavel(b, variavel));
        if (varia) v.variam.push_back(variavel);
    }
    std::stable_sort(v.combinacoes.begin(), v.combinacoes.end(),
                     [&v](const Combinacao& a, const Combinacao& b) {
                         for (std::size_t variavel : v.variam) {
                             const auto oa = ordem(a, variavel), ob = ordem(b, variavel);
                             if (oa != ob) return oa < ob;
                         }
                         return a.metodo < b.metodo;
                     });
    // Each parameter that does not vary as a method that reads it has it.
    for (std::size_t variavel = 0; variavel < OBJETIVO_VARIA; ++variavel) {
        if (std::ranges::find(v.variam, variavel) != v.variam.end()) continue;
        for (const Combinacao& c : v.combinacoes)
            if (usa_parametro(c.metodo, variavel))
                definir_parametro(v.fixos, variavel, valor_do_parametro(c.parametros, variavel));
    }
    if (std::ranges::find(v.variam, OBJETIVO_VARIA) == v.variam.end())
        v.fixos.genetico.objetivo = v.combinacoes.front().parametros.objetivo();
    return v;
}
