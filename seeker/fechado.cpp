#include "seeker/fechado.h"

#include <algorithm>
#include <bitset>

#include "seeker/paginas.h"

// Aligned to a huge page, so that the entries a search can use (at most
// 181,440, under 2 MiB) can lie on one.
#ifdef __linux__
alignas(PAGINA_GRANDE)
#endif
    std::array<ESTADO*, CAPACIDADE_FECHADO> FECHADO{};

namespace {

// Entries [0, escritas) may have been written since the list was last
// emptied; all the others are still null. A fresh process starts with all of
// them null, so emptying it touches nothing.
std::size_t escritas = 0;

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
    const auto entrada = static_cast<std::size_t>(cont_fechado);
    // The entries a search can use (at most 181,440) fit in the first huge page.
    if (escritas == 0) pedir_paginas_grandes(FECHADO.data(), PAGINA_GRANDE);
    FECHADO[entrada] = estado;
    escritas = std::max(escritas, entrada + 1);
    fechados.set(static_cast<std::size_t>(posicao(estado->PUZZLE)));
    ++cont_fechado;
}

void limpar_fechado() {
    if (escritas == 0) return;
    std::fill_n(FECHADO.begin(), escritas, nullptr);
    fechados.reset();
    escritas = 0;
}
