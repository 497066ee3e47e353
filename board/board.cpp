#include "board/board.h"

namespace {

constexpr std::array<int, 4> DESLOCAMENTO_LINHA{-1, 1, 0, 0};
constexpr std::array<int, 4> DESLOCAMENTO_COLUNA{0, 0, -1, 1};

}  // namespace

int verificar(const Puzzle& PUZZLE) {
    return PUZZLE == OBJETIVO ? 1 : 0;
}

void posicao_zero(const Puzzle& PUZZLE, int& linha, int& coluna) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (PUZZLE[i][j] == 0) {
                linha = i;
                coluna = j;
                break;
            }
        }
    }
}

int movimento_possivel(int mov, int lin, int col) {
    if (mov < 0 || mov > 3) return 0;
    const int l = lin + DESLOCAMENTO_LINHA[mov];
    const int c = col + DESLOCAMENTO_COLUNA[mov];
    return l >= 0 && l < 3 && c >= 0 && c < 3 ? 1 : 0;
}

void trocar(Puzzle& PUZZLE, int mov, int lin, int col) {
    if (!movimento_possivel(mov, lin, col)) return;
    const int l = lin + DESLOCAMENTO_LINHA[mov];
    const int c = col + DESLOCAMENTO_COLUNA[mov];
    const int aux = PUZZLE[lin][col];
    PUZZLE[lin][col] = PUZZLE[l][c];
    PUZZLE[l][c] = aux;
}

void imprimir_puzzle(const Puzzle& PUZZLE, std::ostream& out) {
    for (int k = 1; k <= 3; ++k) out << '\t' << k;
    out << "\n\n";
    for (int r = 0; r < 3; ++r) {
        out << r + 1;
        for (int valor : PUZZLE[r]) out << '\t' << valor;
        out << '\n';
    }
}
