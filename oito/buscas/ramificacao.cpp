#include "oito/buscas/ramificacao.h"

#include <cmath>

namespace {

// Whether b + b^2 + ... + b^d reaches n (b at least 1): summed from the
// lowest power and stopped as soon as it does, so that nothing overflows.
bool alcanca(double b, int d, double n) {
    double potencia = 1;
    double soma = 0;
    for (int i = 1; i <= d; ++i) {
        potencia *= b;
        soma += potencia;
        if (soma >= n) return true;
    }
    return false;
}

}  // namespace

std::optional<double> ramificacao_efetiva(std::uint64_t gerados, int profundidade) {
    if (profundidade <= 0 || gerados < static_cast<std::uint64_t>(profundidade))
        return std::nullopt;
    // N + 1 = 1 + b + ... + b^d is N = b + ... + b^d, whose right side grows
    // with b, is d at b = 1 and at least b^d: b lies in [1, N^(1/d)], and below
    // 1 + N^(1/d) whatever the rounding of the power.
    const double n = static_cast<double>(gerados);
    const int d = profundidade;
    double abaixo = 1;
    double acima = 1 + std::pow(n, 1.0 / d);
    // A hundred halvings of that interval leave far less than a thousandth.
    for (int i = 0; i < 100; ++i) {
        const double meio = (abaixo + acima) / 2;
        (alcanca(meio, d, n) ? acima : abaixo) = meio;
    }
    return std::round((abaixo + acima) / 2 * 1000) / 1000;
}
