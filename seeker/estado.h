// Search nodes: the node record, the board operations on a node, root
// creation through the menu, expansion into children, and how many nodes a
// search can make.
#pragma once

#include <array>
#include <iostream>
#include <memory>

#include "board/board.h"
#include "board/otimo.h"

struct ESTADO {
    Puzzle PUZZLE;
    int reservado;
    ESTADO* prox;  // next sibling in the parent's child list
    ESTADO* pai;   // the node whose expansion made this one
};

// Children of a board, by the blank's cell: 2 in a corner, 3 on an edge, 4 in
// the centre.
inline constexpr std::array<int, 9> FILHOS_POR_CASA{2, 3, 2, 3, 4, 3, 2, 3, 2};

// A search expands each board it can reach at most once. The reachable
// boards spread evenly over the nine cells of the blank (20,160 each), so a
// search makes at most 20,160 x 24 = 483,840 children (fewer than the 4 x
// 181,440 of four children each), and at most MAXIMO_DE_NOS nodes with the
// root. The most on the sample boards is 403,761 (board 4).
inline constexpr int TABULEIROS_POR_CASA = TABULEIROS_ALCANCAVEIS / 9;
inline constexpr int MAXIMO_DE_FILHOS = [] {
    int filhos = 0;
    for (int n : FILHOS_POR_CASA) filhos += n * TABULEIROS_POR_CASA;
    return filhos;
}();
inline constexpr int MAXIMO_DE_NOS = 1 + MAXIMO_DE_FILHOS;
static_assert(TABULEIROS_POR_CASA * 9 == TABULEIROS_ALCANCAVEIS);
static_assert(MAXIMO_DE_FILHOS == 483840 && MAXIMO_DE_FILHOS < 4 * TABULEIROS_ALCANCAVEIS);

// The board operations on the node's board.
inline int verificar(const ESTADO* estado) {
    return verificar(estado->PUZZLE);
}
inline void posicao_zero(const ESTADO* estado, int& linha, int& coluna) {
    posicao_zero(estado->PUZZLE, linha, coluna);
}
inline void trocar(ESTADO* estado, int mov, int lin, int col) {
    trocar(estado->PUZZLE, mov, lin, col);
}
inline void imprimir(const ESTADO* estado, std::ostream& out = std::cout) {
    imprimir_puzzle(estado->PUZZLE, out);
}

// Makes the root and fills its board through the seeker's menu; null, with
// the reason printed on `err`, when the input ends or fails before a choice.
std::unique_ptr<ESTADO> criar_raiz(std::istream& in = std::cin, std::ostream& out = std::cout,
                                   std::ostream& err = std::cerr);

class Nos;

// Makes one child per legal move of the blank, in move-code order, chained
// through `prox`, in `nos`; returns the first.
ESTADO* expandir(Nos& nos, ESTADO* estado);
