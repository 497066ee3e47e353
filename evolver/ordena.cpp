#include "evolver/ordena.h"

#include <algorithm>
#include <cstdint>

std::vector<int> ordena(const VetAptidao& VET_APTIDAO, int quantos) {
    // Fitness above, row below: ordering these keys is a stable ranking.
    std::array<std::uint64_t, TAM_POPULACAO> chaves;
    for (std::size_t i = 0; i < chaves.size(); ++i)
        chaves[i] = std::uint64_t(static_cast<std::uint32_t>(VET_APTIDAO[i])) << 32 | i;
    const auto fim = chaves.begin() + std::clamp(quantos, 0, TAM_POPULACAO);
    std::partial_sort(chaves.begin(), fim, chaves.end());
    std::vector<int> linhas;
    linhas.reserve(static_cast<std::size_t>(fim - chaves.begin()));
    for (auto c = chaves.begin(); c != fim; ++c)
        linhas.push_back(static_cast<int>(*c & 0xFFFFFFFFu));
    return linhas;
}
