/*
 * Ranks rows by packing fitness and row number into one 64-bit key, so plain integer order settles
 * ties by row.
 */
#include "evolver/ordena.h"

#include <algorithm>
#include <cstdint>

std::vector<int> ordena(const VetAptidao& VET_APTIDAO, int quantos) {
    // Fitness above, row below: ordering these keys is a stable ranking.
    std::vector<std::uint64_t> chaves(VET_APTIDAO.size());
    for (std::size_t i = 0; i < chaves.size(); ++i)
        chaves[i] = std::uint64_t(static_cast<std::uint32_t>(VET_APTIDAO[i])) << 32 | i;
    // A count above the population ranks every row; a negative one gives an empty result.
    const auto fim = chaves.begin() + std::clamp<std::ptrdiff_t>(quantos, 0, std::ssize(chaves));
    std::partial_sort(chaves.begin(), fim, chaves.end());
    std::vector<int> linhas;
    linhas.reserve(static_cast<std::size_t>(fim - chaves.begin()));
    for (auto c = chaves.begin(); c != fim; ++c)
        linhas.push_back(static_cast<int>(*c & 0xFFFFFFFFu));
    return linhas;
}
