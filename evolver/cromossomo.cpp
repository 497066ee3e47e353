#include "evolver/cromossomo.h"

#include "evolver/aleatorio.h"

namespace {

struct Passo {
    int mov;
    int casa;  // where the blank stands afterwards
};

// PASSOS[casa][v % 12] is the move drawn from `casa` by a draw v: the legal
// moves in code order, indexed by v modulo their count. 12 is a multiple of
// every count (2, 3 or 4), so v % 12 % count == v % count.
constexpr auto PASSOS = [] {
    std::array<std::array<Passo, 12>, 9> passos{};
    for (int casa = 0; casa < 9; ++casa) {
        std::array<int, 4> legais{};
        int quantidade = 0;
        for (int mov = 0; mov < 4; ++mov)
            if (VIZINHO[casa][mov] != casa) legais[quantidade++] = mov;
        for (int r = 0; r < 12; ++r) {
            const int mov = legais[r % quantidade];
            passos[casa][r] = {mov, VIZINHO[casa][mov]};
        }
    }
    return passos;
}();

}  // namespace

int casa_do_branco(const Puzzle& PUZZLE) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    return 3 * linha + coluna;
}

int passo_aleatorio(int& casa) {
    const Passo& passo = PASSOS[casa][aleatorio::gerador() % 12u];
    casa = passo.casa;
    return passo.mov;
}

int sortear_movimento(Puzzle& PUZZLE) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    int casa = 3 * linha + coluna;
    const int mov = passo_aleatorio(casa);
    trocar(PUZZLE, mov, linha, coluna);
    return mov;
}

void passeio_aleatorio(Cromossomo& genes, int de, int casa) {
    for (int j = de; j < TAM_CROMOSSOMO; ++j) genes[j] = passo_aleatorio(casa);
}

void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO) {
    semear();
    // Which moves are legal depends on the blank's cell alone, so a walk
    // follows the blank instead of moving tiles.
    const int inicio = casa_do_branco(PUZZLE);
    for (Cromossomo& cromossomo : POPULACAO) passeio_aleatorio(cromossomo, 0, inicio);
}
