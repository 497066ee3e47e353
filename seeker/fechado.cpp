#include "seeker/fechado.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t BYTES_FECHADO = CAPACIDADE_FECHADO * sizeof(ESTADO*);

// Bits set in each 9-bit mask: std::popcount becomes a library call on a
// baseline x86-64 build.
constexpr std::array<int, 512> BITS = [] {
    std::array<int, 512> bits{};
    for (unsigned m = 1; m < 512; ++m) bits[m] = bits[m >> 1] + static_cast<int>(m & 1u);
    return bits;
}();

}  // namespace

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

// Zeroed pages: a list that is never written is never touched.
Fechado::Fechado() : FECHADO_(static_cast<ESTADO**>(reservar_paginas(BYTES_FECHADO))) {}

Fechado::~Fechado() {
    devolver_paginas(FECHADO_, BYTES_FECHADO);
}

void Fechado::fechar(ESTADO* estado) {
    if (cont_fechado_ >= CAPACIDADE_FECHADO) return;
    FECHADO_[cont_fechado_++] = estado;
    indice_.set(static_cast<std::size_t>(posicao(estado->PUZZLE)));
}

void Fechado::limpar() {
    if (cont_fechado_ == 0) return;
    std::fill_n(FECHADO_, cont_fechado_, nullptr);
    indice_.reset();
    cont_fechado_ = 0;
}
