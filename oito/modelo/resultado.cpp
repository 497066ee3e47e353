/*
 * Makes an empty result for a method known only at run time, and sums up a result's work as one
 * line of text. Both turn on ResultadoMetodo: the first picks the alternative by the method's
 * number, the second visits the alternative held and words its counts.
 */
#include "oito/modelo/resultado.h"

#include <array>
#include <cstdio>
#include <utility>

#include "oito/base/texto.h"
#include "oito/buscas/ramificacao.h"

namespace {

std::string tres_casas(double x) {
    // A longer number is cut to 31 characters, never written past the array; 2.13 gives "2.130".
    std::array<char, 32> escrito{};
    std::snprintf(escrito.data(), escrito.size(), "%.3f", x);
    return escrito.data();
}

template <std::size_t... I>
ResultadoMetodo vazio(std::size_t indice, std::index_sequence<I...>) {
    ResultadoMetodo r;
    ((indice == I ? (void)r.emplace<I>() : (void)0), ...);
    return r;
}

}  // namespace

std::optional<double> ProcuraFeita::ramificacao() const {
    // Without a solution there is no path depth to measure the nodes against.
    if (!resolvido) return std::nullopt;
    return ramificacao_efetiva(gerados, movimentos);
}

ResultadoMetodo resultado_vazio(Metodo m) {
    return vazio(static_cast<std::size_t>(m),
                 std::make_index_sequence<std::variant_size_v<ResultadoMetodo>>{});
}

std::string esforco(const ResultadoMetodo& resultado) {
    struct {
        std::string operator()(const BuscaFeita& r) const {
            return contar(r.fechados, "fechado", "fechados") + ", " +
                   palavras(contar(static_cast<long long>(r.nos), "nó", "nós"));
        }
        std::string operator()(const GeneticoFeito& r) const {
            std::string texto;
            // Unsolved, the text is the record count alone.
            if (r.resolvido)
                texto = palavras("geração ") + std::to_string(r.geracao) + ", linha " +
                        std::to_string(r.linha) + ", ";
            return texto + contar(r.registros, "registro", "registros");
        }
        std::string operator()(const OtimoFeito& r) const {
            return contar(static_cast<long long>(r.explorados), "explorado", "explorados");
        }
        // Takes every ProcuraDe through its base class.
        std::string operator()(const ProcuraFeita& r) const {
            std::string texto =
                contar(static_cast<long long>(r.gerados), "gerado", "gerados") + ", " +
                contar(static_cast<long long>(r.expandidos), "expandido", "expandidos") + ", " +
                contar(static_cast<long long>(r.mantidos), "mantido", "mantidos");
            if (const std::optional<double> b = r.ramificacao()) texto += ", b* " + tres_casas(*b);
            if (r.orcamento_esgotado) texto += palavras(", orçamento esgotado");
            return texto;
        }
    } contagens;
    return std::visit(contagens, resultado);
}
