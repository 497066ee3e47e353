// The nodes a graph search makes, in the order it makes them: each knows
// the node it came from, so that the path is read back from the goal.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "evolver/avaliacao.h"

namespace buscas {

struct No {
    Compacto tabuleiro;
    std::int32_t posicao;
    std::uint32_t pai;  // index of the node it came from; the start's own
    std::uint32_t movimentos;
    std::int8_t branco;
    std::int8_t mov;  // the move that made it; none for the start
};

inline std::vector<int> caminho_ate(const std::vector<No>& nos, std::uint32_t i) {
    std::vector<int> caminho;
    for (; nos[i].pai != i; i = nos[i].pai) caminho.push_back(nos[i].mov);
    std::reverse(caminho.begin(), caminho.end());
    return caminho;
}

}  // namespace buscas
