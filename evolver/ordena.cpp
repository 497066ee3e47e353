#include "evolver/ordena.h"

#include <algorithm>
#include <cstdint>

void ordena(Populacao& POPULACAO, VetAptidao& VET_APTIDAO) {
    // Fitness above, row below: ordering these keys is a stable ranking, and
    // each row then moves once instead of once per place it is passed by.
    std::array<std::uint64_t, TAM_POPULACAO> chaves;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        chaves[i] = std::uint64_t(static_cast<std::uint32_t>(VET_APTIDAO[i])) << 32 | i;
    std::sort(chaves.begin(), chaves.end());

    // Row i takes the row that ranks i-th, following each cycle of the
    // permutation with one spare row.
    std::array<bool, TAM_POPULACAO> no_lugar{};
    for (std::size_t inicio = 0; inicio < chaves.size(); ++inicio) {
        if (no_lugar[inicio]) continue;
        const Cromossomo vet_aux = POPULACAO[inicio];
        const int aux = VET_APTIDAO[inicio];
        std::size_t i = inicio;
        for (;;) {
            no_lugar[i] = true;
            const auto origem = static_cast<std::size_t>(chaves[i] & 0xFFFFFFFFu);
            if (origem == inicio) break;
            POPULACAO[i] = POPULACAO[origem];
            VET_APTIDAO[i] = VET_APTIDAO[origem];
            i = origem;
        }
        POPULACAO[i] = vet_aux;
        VET_APTIDAO[i] = aux;
    }
}
