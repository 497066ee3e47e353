// What the searches keep of a board: the nine values packed into one word
// (evolver/avaliacao.h), with the blank's cell and the board's rank beside
// it, so that a move is a few operations, the goal test one comparison, and
// the ranks of the children follow from the parent's (board/posicao.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "board/board.h"
#include "board/posicao.h"
#include "evolver/avaliacao.h"

namespace buscas {

inline constexpr Compacto MASCARA_DA_CASA = (Compacto{1} << BITS_POR_CASA) - 1;

inline int valor_compacto(Compacto p, int casa) {
    return static_cast<int>((p >> (BITS_POR_CASA * casa)) & MASCARA_DA_CASA);
}

inline Puzzle descompactar(Compacto p) {
    Puzzle PUZZLE{};
    for (int casa = 0; casa < 9; ++casa)
        PUZZLE[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)] =
            valor_compacto(p, casa);
    return PUZZLE;
}

// The board after the blank at `branco` moves to `para`: the value there
// takes the blank's cell, which holds 0.
inline Compacto jogado(Compacto p, int branco, int para) {
    const Compacto valor = (p >> (BITS_POR_CASA * para)) & MASCARA_DA_CASA;
    return p ^ (valor << (BITS_POR_CASA * para)) ^ (valor << (BITS_POR_CASA * branco));
}

// The legal moves from each cell of the blank, in move-code order, and the
// cell each takes it to.
struct Lance {
    int mov;
    int para;
};
struct LancesDaCasa {
    std::array<Lance, 4> lance{};
    int quantos = 0;
};

inline constexpr std::array<LancesDaCasa, 9> LANCES_LEGAIS = [] {
    std::array<LancesDaCasa, 9> lances{};
    for (std::size_t casa = 0; casa < 9; ++casa)
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            const int para = VIZINHO[casa][static_cast<std::size_t>(mov)];
            if (para == static_cast<int>(casa)) continue;
            LancesDaCasa& l = lances[casa];
            l.lance[static_cast<std::size_t>(l.quantos++)] = {mov, para};
        }
    return lances;
}();

inline const LancesDaCasa& lances_de(int branco) {
    return LANCES_LEGAIS[static_cast<std::size_t>(branco)];
}

// A board's children: each legal move's board, blank's cell and rank, in
// move-code order.
struct Filho {
    Compacto tabuleiro;
    int posicao;
    int branco;
    int mov;
};
struct Filhos {
    std::array<Filho, 4> filho{};
    int quantos = 0;
};

inline Filhos filhos(Compacto p, int branco, int posicao_do_pai) {
    const PosicoesVizinhas posicoes = posicoes_vizinhas(descompactar(p), posicao_do_pai);
    const LancesDaCasa& lances = lances_de(branco);
    Filhos f;
    f.quantos = lances.quantos;
    for (std::size_t i = 0; i < static_cast<std::size_t>(lances.quantos); ++i) {
        const Lance& l = lances.lance[i];
        f.filho[i] = {jogado(p, branco, l.para), posicoes.posicao[i], l.para, l.mov};
    }
    return f;
}

}  // namespace buscas
