#include "oito/modelo/resultado.h"

#include <utility>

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
