// A board's rank: its place among all arrangements of the nine values, so
// that a table or a bit set can hold one entry per board; and the ranks of
// the boards one move away, worked out from the board's own.
#pragma once

#include <array>

#include "board/board.h"

// Arrangements of the values 0 to 8: 9!.
inline constexpr int PERMUTACOES = 362880;

// The board's place, 0 to PERMUTACOES - 1, in the lexicographic order of the
// nine values read row by row (the goal board is 0). The board holds each
// value 0 to 8 once.
int posicao(const Puzzle& PUZZLE);

// What a cell's value weighs in the rank: the arrangements of the cells
// after it, (8 - casa)!.
inline constexpr std::array<int, 9> PESO_DA_CASA{40320, 5040, 720, 120, 24, 6, 2, 1, 1};

// Bits set in each 9-bit mask: std::popcount becomes a library call on a
// baseline x86-64 build.
inline constexpr std::array<int, 512> BITS_NA_MASCARA = [] {
    std::array<int, 512> bits{};
    for (unsigned m = 1; m < 512; ++m) bits[m] = bits[m >> 1] + static_cast<int>(m & 1u);
    return bits;
}();

// For each cell, how many smaller values lie in later cells: the rank is
// their sum, each times its cell's weight.
using Digitos = std::array<int, 9>;

inline int valor_na_casa(const Puzzle& PUZZLE, int casa) {
    return PUZZLE[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)];
}

// The digits, and the blank's cell on the way.
inline Digitos digitos(const Puzzle& PUZZLE, int& branco) {
    Digitos d{};
    unsigned depois = 0;  // the values of the later cells, one bit each
    for (int casa = 8; casa >= 0; --casa) {
        const int valor = valor_na_casa(PUZZLE, casa);
        d[static_cast<std::size_t>(casa)] = BITS_NA_MASCARA[depois & ((1u << valor) - 1u)];
        depois |= 1u << valor;
        branco = valor == 0 ? casa : branco;
    }
    return d;
}

// The ranks of the boards that the legal moves of the blank make, in move-code order, from the
// board's rank `indice`. Exchanging the blank with the value v at cell `para` changes only the
// digits of the two cells and of the cells between them (the blank, the smallest value, counts in
// the digit of every cell before it and of none after), so each rank follows from the board's own
// in a few steps, with no branch on the values.
struct PosicoesVizinhas {
    std::array<int, 4> posicao{};
    int quantas = 0;
};

inline PosicoesVizinhas posicoes_vizinhas(const Puzzle& PUZZLE, int indice) {
    int casa = 0;
    const Digitos d = digitos(PUZZLE, casa);
    const auto peso = [](int c) { return PESO_DA_CASA[static_cast<std::size_t>(c)]; };
    const auto em = [&PUZZLE](int c) { return valor_na_casa(PUZZLE, c); };
    // The part of the change that the two exchanged cells make.
    const auto trocadas = [&](int para, int sinal) {
        const int digito = d[static_cast<std::size_t>(para)];
        return indice - digito * peso(para) + (digito + sinal) * peso(casa);
    };
    // What a cell between them adds (blank moving on) or takes (moving back).
    const auto entre = [&](int c, int valor) { return (em(c) < valor) * (peso(casa) + peso(c)); };
    PosicoesVizinhas v;
    if (casa >= 3) {  // up: the value comes down over the two cells before the blank
        const int para = casa - 3;
        v.posicao[static_cast<std::size_t>(v.quantas++)] =
            trocadas(para, -1) - entre(para + 1, em(para)) - entre(para + 2, em(para));
    }
    if (casa < 6) {  // down
        const int para = casa + 3;
        v.posicao[static_cast<std::size_t>(v.quantas++)] =
            trocadas(para, 1) + entre(casa + 1, em(para)) + entre(casa + 2, em(para));
    }
    if (casa % 3 != 0) v.posicao[static_cast<std::size_t>(v.quantas++)] = trocadas(casa - 1, -1);
    if (casa % 3 != 2) v.posicao[static_cast<std::size_t>(v.quantas++)] = trocadas(casa + 1, 1);
    return v;
}
