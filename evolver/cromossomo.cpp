#include "evolver/cromossomo.h"

#include "evolver/aleatorio.h"

namespace {

// PASSOS[12 * casa + v % 12] is the move drawn from `casa` by a draw v: the
// legal moves in code order, indexed by v modulo their count; 12 is a multiple
// of every count (2, 3 or 4), so v % 12 % count == v % count. Each entry also
// holds 12 times the cell the blank reaches, the start of that cell's entries.
struct Passo {
    int mov;
    int proximo;
};

constexpr auto PASSOS = [] {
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

// One draw, one move from the cell whose entries start at `entradas`, which
// then moves on to the entries of the cell reached.
int passo(int& entradas) {
    const Passo& p = PASSOS[static_cast<std::size_t>(entradas) + aleatorio::gerador() % 12u];
    entradas = p.proximo;
    return p.mov;
}

}  // namespace

int sortear_movimento(Puzzle& PUZZLE) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    int entradas = 12 * (3 * linha + coluna);
    const int mov = passo(entradas);
    trocar(PUZZLE, mov, linha, coluna);
    return mov;
}

void passeio_aleatorio(Cromossomo& genes, int de, int casa) {
    int entradas = 12 * casa;
    for (int j = de; j < TAM_CROMOSSOMO; ++j) genes[j] = passo(entradas);
}

void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO) {
    // Which moves are legal depends on the blank's cell alone, so a walk
    // follows the blank instead of moving tiles.
    const int inicio = casa_do_branco(PUZZLE);
    for (Cromossomo& cromossomo : POPULACAO) passeio_aleatorio(cromossomo, 0, inicio);
}
