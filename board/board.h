// The 3x3 board, the goal test, the blank search, the move and the printout.
#pragma once

#include <array>
#include <iostream>
#include <string>

// Row-major 3x3 board; 0 is the blank, 1 to 8 the tiles.
using Puzzle = std::array<std::array<int, 3>, 3>;

// Value v belongs at row v / 3, column v % 3.
inline constexpr Puzzle OBJETIVO{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};

// Move codes: where the blank goes.
inline constexpr int CIMA = 0;
inline constexpr int BAIXO = 1;
inline constexpr int ESQUERDA = 2;
inline constexpr int DIREITA = 3;

// 1 when the board is the goal board, else 0.
int verificar(const Puzzle& PUZZLE);

// Row and column of the blank; with no blank they keep their values.
void posicao_zero(const Puzzle& PUZZLE, int& linha, int& coluna);

// Cells are numbered 0 to 8, row by row. VIZINHO[casa][mov] is where the
// blank goes from `casa` with move `mov`; `casa` itself when the move is refused.
inline constexpr std::array<std::array<int, 4>, 9> VIZINHO = [] {
    std::array<std::array<int, 4>, 9> vizinho{};
    for (int casa = 0; casa < 9; ++casa) {
        const int linha = casa / 3;
        const int coluna = casa % 3;
        vizinho[casa] = {linha > 0 ? casa - 3 : casa, linha < 2 ? casa + 3 : casa,
                         coluna > 0 ? casa - 1 : casa, coluna < 2 ? casa + 1 : casa};
    }
    return vizinho;
}();

// Where the blank stands after move `mov` from `casa`; an unknown code leaves it.
inline int casa_seguinte(int casa, int mov) {
    return mov >= 0 && mov < 4 ? VIZINHO[casa][mov] : casa;
}

// Cell of the blank (see posicao_zero).
int casa_do_branco(const Puzzle& PUZZLE);

// 1 when move `mov` keeps a blank at (linha, coluna) on the board, else 0.
int movimento_possivel(int mov, int linha, int coluna);

// Exchanges cell (lin, col) with its neighbour in direction `mov`; an
// impossible move or an unknown code leaves the board as it was.
void trocar(Puzzle& PUZZLE, int mov, int lin, int col);

// Plays move `mov` on the board: true when the blank moved, false (the board
// unchanged) when the move would take it off the board or the code is unknown.
bool jogar(Puzzle& PUZZLE, int mov);

// The nine values row by row as digits, with no separators: "102345678".
std::string texto_tabuleiro(const Puzzle& PUZZLE);

// The five-line printout: column labels, an empty line, one line per row.
void imprimir_puzzle(const Puzzle& PUZZLE, std::ostream& out = std::cout);
