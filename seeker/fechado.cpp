#include "seeker/fechado.h"

#include <algorithm>

namespace {

constexpr std::size_t BYTES_FECHADO = CAPACIDADE_FECHADO * sizeof(ESTADO*);

}  // namespace

// Zeroed pages: a list that is never written is never touched.
Fechado::Fechado() : FECHADO_(static_cast<ESTADO**>(reservar_paginas(BYTES_FECHADO))) {}

Fechado::~Fechado() {
    devolver_paginas(FECHADO_, BYTES_FECHADO);
}

void Fechado::limpar() {
    if (cont_fechado_ == 0) return;
    std::fill_n(FECHADO_, cont_fechado_, nullptr);
    indice_.reset();
    cont_fechado_ = 0;
}
