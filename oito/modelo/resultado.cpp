#include "oito/modelo/resultado.h"

#include <utility>

#include "oito/base/texto.h"

namespace {

template <std::size_t... I>
ResultadoMetodo vazio(std::size_t indice, std::index_sequence<I...>) {
    ResultadoMetodo r;
    ((indice == I ? (void)r.emplace<I>() : (void)0), ...);
    return r;
}

}  // namespace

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
            if (r.resolvido)
                texto = palavras("geração ") + std::to_string(r.geracao) + ", linha " +
                        std::to_string(r.linha) + ", ";
            return texto + contar(r.registros, "registro", "registros");
        }
        std::string operator()(const OtimoFeito& r) const {
            return contar(static_cast<long long>(r.explorados), "explorado", "explorados");
        }
    } contagens;
    return std::visit(contagens, resultado);
}
