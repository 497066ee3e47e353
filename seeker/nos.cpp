#include "seeker/nos.h"

Nos::~Nos() {
    for (ESTADO* bloco : blocos_) devolver_paginas(bloco, PAGINA_GRANDE);
}

void Nos::proximo_bloco() {
    if (em_uso_ == blocos_.size()) {
        blocos_.reserve(blocos_.size() + 1);  // so that a failure here leaks no block
        blocos_.push_back(static_cast<ESTADO*>(reservar_paginas(PAGINA_GRANDE)));
    }
    livre_ = blocos_[em_uso_++];
    fim_ = livre_ + NOS_POR_BLOCO;
}
