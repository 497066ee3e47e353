/*
 * Scores a board against a goal, either cell by cell or through a table from value to goal cell,
 * which the board's values index and so must be 0 to 8.
 */
#include "board/heuristics.h"

#include <cstdlib>

#include "board/objetivo.h"

int pecas_trocadas(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    int cont = 0;
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j) cont += PUZZLE[i][j] != objetivo[i][j];
    return cont;
}

int distancia_man(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    const CasasDoObjetivo casas = casas_do_objetivo(objetivo);
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // On the usual goal, 5 at (0, 0) belongs in cell 5, (1, 2), and adds 1 + 2 = 3.
            const int casa = casas[static_cast<std::size_t>(PUZZLE[i][j])];
            cont += std::abs(i - casa / 3) + std::abs(j - casa % 3);
        }
    return cont;
}

int inversoes(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    const CasasDoObjetivo casas = casas_do_objetivo(objetivo);
    int cont = 0;
    // Row 1 0 2 on the usual goal adds one: cell 1 follows cell 0.
    for (const auto& linha : PUZZLE)
        for (std::size_t j = 1; j < 3; ++j)
            cont += casas[static_cast<std::size_t>(linha[j - 1])] ==
                    casas[static_cast<std::size_t>(linha[j])] + 1;
    return cont;
}
