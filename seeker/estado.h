// Search nodes: the node record, the board operations on a node, root
// creation through the menu and expansion into children.
#pragma once

#include <iostream>

#include "board/board.h"

struct ESTADO {
    Puzzle PUZZLE;
    int reservado;
    ESTADO* prox;  // next sibling in the parent's child list
    ESTADO* pai;   // the node whose expansion made this one
};

int verificar(const ESTADO* estado);
void posicao_zero(const ESTADO* estado, int& linha, int& coluna);
void trocar(ESTADO* estado, int mov, int lin, int col);
void imprimir(const ESTADO* estado, std::ostream& out = std::cout);

// Makes the root and fills its board through the seeker's menu; null, with
// the reason printed on `err`, when the input ends or fails before a choice.
ESTADO* criar_raiz(std::istream& in = std::cin, std::ostream& out = std::cout,
                   std::ostream& err = std::cerr);

// Makes one child per legal move of the blank, in move-code order, chained
// through `prox`; returns the first.
ESTADO* expandir(ESTADO* estado);

// Nodes live in a pool until the process ends; a caller that runs many
// searches in one process (tests, benchmarks) hands them all back here.
void descartar_estados();

// Nodes made since the start, or since descartar_estados.
std::size_t estados_criados();
