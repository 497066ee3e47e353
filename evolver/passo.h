// One step of a random walk: a draw turned into a legal move of the blank.
// Shared by the walks that only draw (cromossomo.cpp) and those scored while
// they are drawn (avaliacao.cpp).
#pragma once

#include <array>

#include "board/board.h"
#include "evolver/aleatorio.h"

// A draw v picks among the legal moves (in code order) by v modulo their
// count, 2, 3 or 4. RESTOS_POR_CASA is a multiple of every count, so
// v % RESTOS_POR_CASA % count == v % count, and one table serves every cell:
// PASSOS[RESTOS_POR_CASA x casa + v % RESTOS_POR_CASA] is the move that draw
// v gives from `casa`. Each entry also holds RESTOS_POR_CASA x the cell the
// blank reaches, the start of that cell's entries.
inline constexpr int RESTOS_POR_CASA = 12;
static_assert(RESTOS_POR_CASA % 2 == 0 && RESTOS_POR_CASA % 3 == 0 && RESTOS_POR_CASA % 4 == 0);

struct Passo {
    int mov;
    int proximo;
};

inline constexpr auto PASSOS = [] {
    std::array<Passo, 9 * RESTOS_POR_CASA> passos{};
    for (int casa = 0; casa < 9; ++casa) {
        std::array<int, 4> legais{};
        int quantidade = 0;
        for (int mov = 0; mov < 4; ++mov)
            if (VIZINHO[casa][mov] != casa) legais[quantidade++] = mov;
        for (int r = 0; r < RESTOS_POR_CASA; ++r) {
            const int mov = legais[r % quantidade];
            passos[RESTOS_POR_CASA * casa + r] = {mov, RESTOS_POR_CASA * VIZINHO[casa][mov]};
        }
    }
    return passos;
}();

// One draw from `gerador`, one move from the cell whose entries start at
// `entradas`, which then moves on to the entries of the cell reached.
inline int passo(int& entradas, Gerador& gerador) {
    const Passo& p = PASSOS[static_cast<std::size_t>(entradas) + gerador() % RESTOS_POR_CASA];
    entradas = p.proximo;
    return p.mov;
}
