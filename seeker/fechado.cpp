#include "seeker/fechado.h"

#include <bitset>

std::array<ESTADO*, CAPACIDADE_FECHADO> FECHADO{};

namespace {

constexpr int PERMUTACOES = 362880;  // 9!

// One bit per arrangement of the nine values; the board's rank among all
// permutations is its bit.
std::bitset<PERMUTACOES> fechados;

// Bits set in each 9-bit mask: std::popcount becomes a library call on a
// baseline x86-64 build.
constexpr std::array<int, 512> BITS = [] {
    std::array<int, 512> bits{};
    for (unsigned m = 1; m < 512; ++m) bits[m] = bits[m >> 1] + static_cast<int>(m & 1u);
    return bits;
}();

int posicao(const Puzzle& PUZZLE) {
    constexpr std::array<int, 9> FATORIAL{40320, 5040, 720, 120, 24, 6, 2, 1, 1};
    int indice = 0;
    unsigned vistos = 0;
    for (int k = 0; k < 9; ++k) {
        const int valor = PUZZLE[k / 3][k % 3];
        const unsigned menores = vistos & ((1u << valor) - 1u);
        indice += (valor - BITS[menores]) * FATORIAL[k];
        vistos |= 1u << valor;
    }
    return indice;
}

}  // namespace

int verifica_fechado(const ESTADO* estado) {
    return fechados.test(static_cast<std::size_t>(posicao(estado->PUZZLE))) ? 1 : 0;
}

void fechar(ESTADO* estado, int& cont_fechado) {
    if (cont_fechado >= CAPACIDADE_FECHADO) return;
    FECHADO[static_cast<std::size_t>(cont_fechado)] = estado;
    fechados.set(static_cast<std::size_t>(posicao(estado->PUZZLE)));
    ++cont_fechado;
}

void limpar_fechado() {
    FECHADO.fill(nullptr);
    fechados.reset();
}
