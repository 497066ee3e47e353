// One entry per board rank for the graph searches, kept by each thread from
// call to call: an entry belongs to the call whose stamp it bears, so that a
// call starts with every board unseen without clearing 362,880 entries (only
// the first call of a thread, and one in 2^32 after it, clears them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/posicao.h"

namespace buscas {

class Marcas {
  public:
    // Every board unseen.
    void nova_chamada() {
        if (entradas_.empty()) entradas_.resize(PERMUTACOES);
        if (++marca_ == 0) {
            for (Entrada& e : entradas_) e.marca = 0;
            marca_ = 1;
        }
    }
    bool visto(int posicao) const { return entrada(posicao).marca == marca_; }
    // Marks the board seen, with `valor` beside it.
    void marcar(int posicao, std::uint32_t valor) {
        entradas_[static_cast<std::size_t>(posicao)] = {marca_, valor};
    }
    // What the board was last marked with (the board seen).
    std::uint32_t valor(int posicao) const { return entrada(posicao).valor; }
    void mudar(int posicao, std::uint32_t valor) {
        entradas_[static_cast<std::size_t>(posicao)].valor = valor;
    }

  private:
    struct Entrada {
        std::uint32_t marca = 0;
        std::uint32_t valor = 0;
    };
    const Entrada& entrada(int posicao) const {
        return entradas_[static_cast<std::size_t>(posicao)];
    }
    std::vector<Entrada> entradas_;
    std::uint32_t marca_ = 0;
};

}  // namespace buscas
