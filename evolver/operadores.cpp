#include "evolver/operadores.h"

#include <algorithm>

#include "evolver/aleatorio.h"
#include "evolver/ordena.h"

void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                VetAptidao& VET_APTIDAO) {
    ordena(POPULACAO, VET_APTIDAO);
    std::copy_n(POPULACAO.begin(), QTD_CROM, POP_AUX.begin());
    auto inicio = static_cast<std::size_t>(QTD_CROM);

    const Cromossomo& pai1 = POP_AUX[0];
    for (int par = 0; par < QTD_CROSS; ++par) {
        const Cromossomo& pai2 = POP_AUX[static_cast<std::size_t>(sortear(QTD_CROM))];
        Cromossomo& filho1 = POP_AUX[inicio++];
        Cromossomo& filho2 = POP_AUX[inicio++];
        std::copy_n(pai1.begin(), CROSS, filho1.begin());
        std::copy(pai2.begin() + CROSS, pai2.end(), filho1.begin() + CROSS);
        std::copy_n(pai2.begin(), CROSS, filho2.begin());
        std::copy(pai1.begin() + CROSS, pai1.end(), filho2.begin() + CROSS);
    }

    // Legal moves depend on the blank's cell alone, so the head of a mutant
    // is replayed on that cell instead of on a board.
    const int branco = casa_do_branco(PUZZLE);
    for (int m = 0; m < MUTACAO; ++m) {
        Cromossomo& mutante = POP_AUX[inicio++];
        mutante = POP_AUX[static_cast<std::size_t>(sortear(QTD_CROM))];
        const int gene = sortear(TAM_CROMOSSOMO);
        int casa = branco;
        for (int k = 0; k < gene; ++k) casa = casa_seguinte(casa, mutante[k]);
        passeio_aleatorio(mutante, gene, casa);
    }

    for (; inicio < POP_AUX.size(); ++inicio) passeio_aleatorio(POP_AUX[inicio], 0, branco);

    POPULACAO = POP_AUX;
}
