// Memory for search nodes: blocks of one huge page each, handed out in turn
// and kept from one search to the next, so that a batch of searches asks the
// kernel for memory only while the largest search so far grows.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "seeker/estado.h"
#include "seeker/paginas.h"

class Nos {
  public:
    static constexpr std::size_t NOS_POR_BLOCO = PAGINA_GRANDE / sizeof(ESTADO);

    Nos() = default;
    ~Nos();
    Nos(const Nos&) = delete;
    Nos& operator=(const Nos&) = delete;

    // One more node; its fields are the caller's to set.
    ESTADO* novo() {
        if (livre_ == fim_) proximo_bloco();
        return new (livre_++) ESTADO;
    }

    // Forgets every node made; the blocks stay for the next search.
    void esvaziar() {
        em_uso_ = 0;
        livre_ = fim_ = nullptr;
    }

    // Nodes made since the last esvaziar.
    std::size_t criados() const {
        return em_uso_ == 0 ? 0
                            : (em_uso_ - 1) * NOS_POR_BLOCO +
                                  static_cast<std::size_t>(livre_ - blocos_[em_uso_ - 1]);
    }

  private:
    void proximo_bloco();

    std::vector<ESTADO*> blocos_;  // every block ever asked for
    std::size_t em_uso_ = 0;       // blocks handed out since the last esvaziar
    ESTADO* livre_ = nullptr;      // next node of the last block in use
    ESTADO* fim_ = nullptr;        // end of that block
};
