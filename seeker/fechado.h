// The closed list: every board the search has entered, in the order entered,
// with an index so that a lookup costs the same however long the list is.
#pragma once

#include <bitset>
#include <cstddef>

#include "board/otimo.h"
#include "board/posicao.h"
#include "seeker/estado.h"
#include "seeker/paginas.h"

inline constexpr int CAPACIDADE_FECHADO = 500000;

// One search closes each board it reaches at most once, so the list never
// fills, and the entries a search can use lie within one huge page.
static_assert(TABULEIROS_ALCANCAVEIS <= CAPACIDADE_FECHADO);
static_assert(TABULEIROS_ALCANCAVEIS * sizeof(ESTADO*) <= PAGINA_GRANDE);

class Fechado {
  public:
    Fechado();
    ~Fechado();
    Fechado(const Fechado&) = delete;
    Fechado& operator=(const Fechado&) = delete;

    // 1 when a closed node holds a board equal to `estado`'s, else 0.
    int verifica_fechado(const ESTADO* estado) const {
        return verifica_fechado(posicao(estado->PUZZLE));
    }

    // The same for the board whose posicao is `indice`.
    int verifica_fechado(int indice) const {
        return indice_.test(static_cast<std::size_t>(indice)) ? 1 : 0;
    }

    // Appends `estado` at entry cont_fechado() and advances the count; a full
    // list takes nothing more.
    void fechar(ESTADO* estado) { fechar(estado, posicao(estado->PUZZLE)); }

    // The same when the board's posicao, `indice`, is known.
    void fechar(ESTADO* estado, int indice) {
        if (cont_fechado_ >= CAPACIDADE_FECHADO) return;
        FECHADO_[cont_fechado_++] = estado;
        indice_.set(static_cast<std::size_t>(indice));
    }

    // Empties the list: only the entries written since the last time are
    // touched.
    void limpar();

    // Entries in use; entry cont_fechado() is the next free one.
    int cont_fechado() const { return cont_fechado_; }

    // Entry i: a closed node for i < cont_fechado(), null from there on.
    const ESTADO* operator[](std::size_t i) const { return FECHADO_[i]; }

  private:
    ESTADO** FECHADO_;  // CAPACIDADE_FECHADO entries, null until written
    int cont_fechado_ = 0;
    std::bitset<PERMUTACOES> indice_;  // one bit per board, at its posicao
};
