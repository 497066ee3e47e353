#include "evolver/cromossomo.h"

#include "evolver/passo.h"

int sortear_movimento(Puzzle& PUZZLE, Gerador& gerador) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    int entradas = RESTOS_POR_CASA * (3 * linha + coluna);
    const int mov = passo(entradas, gerador);
    trocar(PUZZLE, mov, linha, coluna);
    return mov;
}

void passeio_aleatorio(std::span<int> genes, int de, int casa, Gerador& gerador) {
    int entradas = RESTOS_POR_CASA * casa;
    // A copy of the generator stays in registers; stores into the genes
    // could otherwise be taken to change it.
    Gerador copia = gerador;
    for (auto j = static_cast<std::size_t>(de); j < genes.size(); ++j)
        genes[j] = passo(entradas, copia);
    gerador = copia;
}

void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO, Gerador& gerador) {
    // Which moves are legal depends on the blank's cell alone, so a walk
    // follows the blank instead of moving tiles.
    const int inicio = casa_do_branco(PUZZLE);
    for (std::size_t i = 0; i < POPULACAO.size(); ++i)
        passeio_aleatorio(POPULACAO[i], 0, inicio, gerador);
}
