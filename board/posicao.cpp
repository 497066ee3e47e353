#include "board/posicao.h"

namespace {

// Bits set in each 9-bit mask: std::popcount becomes a library call on a
// baseline x86-64 build.
constexpr std::array<int, 512> BITS = [] {
    std::array<int, 512> bits{};
    for (unsigned m = 1; m < 512; ++m) bits[m] = bits[m >> 1] + static_cast<int>(m & 1u);
    return bits;
}();

}  // namespace

int posicao(const Puzzle& PUZZLE) {
    // Each value weighs the number of smaller values still to come times the
    // arrangements of the cells after it.
    constexpr std::array<int, 9> FATORIAL{40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int indice = 0;
    unsigned vistos = 0;
    for (int k = 0; k < 9; ++k) {
        const int valor = PUZZLE[static_cast<std::size_t>(k / 3)][static_cast<std::size_t>(k % 3)];
        const unsigned menores = vistos & ((1u << valor) - 1u);
        indice += (valor - BITS[menores]) * FATORIAL[static_cast<std::size_t>(k)];
        vistos |= 1u << valor;
    }
    return indice;
}
