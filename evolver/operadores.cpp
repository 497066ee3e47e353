#include "evolver/operadores.h"

#include <algorithm>
#include <utility>

#include "evolver/aleatorio.h"
#include "evolver/ordena.h"

void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                const VetAptidao& VET_APTIDAO, Avaliacoes& avaliacoes, Gerador& gerador) {
    Avaliacoes novas;
    std::size_t inicio = 0;
    for (int linha : ordena(VET_APTIDAO, QTD_CROM)) {
        const auto origem = static_cast<std::size_t>(linha);
        POP_AUX[inicio] = POPULACAO[origem];
        novas[inicio++] = avaliacoes[origem];
    }

    const Cromossomo& pai1 = POP_AUX[0];
    for (int par = 0; par < QTD_CROSS; ++par) {
        const Cromossomo& pai2 = POP_AUX[static_cast<std::size_t>(sortear(gerador, QTD_CROM))];
        Cromossomo& filho1 = POP_AUX[inicio];
        Cromossomo& filho2 = POP_AUX[inicio + 1];
        std::copy_n(pai1.begin(), CROSS, filho1.begin());
        std::copy(pai2.begin() + CROSS, pai2.end(), filho1.begin() + CROSS);
        std::copy_n(pai2.begin(), CROSS, filho2.begin());
        std::copy(pai1.begin() + CROSS, pai1.end(), filho2.begin() + CROSS);
        novas[inicio++] = DESCONHECIDA;
        novas[inicio++] = DESCONHECIDA;
    }

    const Percurso partida = percurso_inicial(PUZZLE);
    for (int m = 0; m < MUTACAO; ++m, ++inicio) {
        Cromossomo& mutante = POP_AUX[inicio];
        mutante = POP_AUX[static_cast<std::size_t>(sortear(gerador, QTD_CROM))];
        const int gene = sortear(gerador, TAM_CROMOSSOMO);
        novas[inicio] =
            passeio_avaliado(mutante, gene, percorrer(partida, mutante, 0, gene), gerador);
    }

    for (; inicio < POP_AUX.size(); ++inicio)
        novas[inicio] = passeio_avaliado(POP_AUX[inicio], 0, partida, gerador);

    std::swap(POPULACAO, POP_AUX);
    avaliacoes = novas;
}
