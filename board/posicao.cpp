/*
 * Sums each cell's digit times its weight, so the goal board gives 0.
 */
#include "board/posicao.h"

int posicao(const Puzzle& PUZZLE) {
    int branco = 0;
    const Digitos d = digitos(PUZZLE, branco);
    int indice = 0;
    for (std::size_t casa = 0; casa < 9; ++casa) indice += d[casa] * PESO_DA_CASA[casa];
    return indice;
}
