// One step of a random walk: a draw turned into a legal move of the blank.
// Shared by the walks that only draw (cromossomo.cpp) and those scored while
// they are drawn (avaliacao.cpp).
#pragma once

#include <array>

#include "board/board.h"
#include "evolver/aleatorio.h"

// PASSOS[12 * casa + v % 12] is the move drawn from `casa` by a draw v: the
// legal moves in code order, indexed by v modulo their count; 12 is a multiple
// of every count (2, 3 or 4), so v % 12 % count == v % count. Each entry also
// holds 12 times the cell the blank reaches, the start of that cell's entries.
struct Passo {
    int mov;
    int proximo;
};

inline constexpr auto PASSOS = [] {
    std::array<Passo, 9 * 12> passos{};
    for (int casa = 0; casa < 9; ++casa) {
        std::array<int, 4> legais{};
        int quantidade = 0;
        for (int mov = 0; mov < 4; ++mov)
            if (VIZINHO[casa][mov] != casa) legais[quantidade++] = mov;
        for (int r = 0; r < 12; ++r) {
            const int mov = legais[r % quantidade];
            passos[12 * casa + r] = {mov, 12 * VIZINHO[casa][mov]};
        }
    }
    return passos;
}();

// One draw from `gerador`, one move from the cell whose entries start at
// `entradas`, which then moves on to the entries of the cell reached.
inline int passo(int& entradas, Gerador& gerador) {
    const Passo& p = PASSOS[static_cast<std::size_t>(entradas) + gerador() % 12u];
    entradas = p.proximo;
    return p.mov;
}
