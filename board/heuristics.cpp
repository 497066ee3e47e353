#include "board/heuristics.h"

#include <cstdlib>

int pecas_trocadas(const Puzzle& PUZZLE) {
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) cont += PUZZLE[i][j] != 3 * i + j;
    return cont;
}

int distancia_man(const Puzzle& PUZZLE) {
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int valor = PUZZLE[i][j];
            cont += std::abs(i - valor / 3) + std::abs(j - valor % 3);
        }
    return cont;
}

int inversoes(const Puzzle& PUZZLE) {
    int cont = 0;
    for (const auto& linha : PUZZLE)
        for (int j = 1; j < 3; ++j) cont += linha[j - 1] == linha[j] + 1;
    return cont;
}
