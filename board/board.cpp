/*
 * Finds the blank by scanning the board, then looks up its neighbouring cell through
 * casa_seguinte. A refused move or unknown code yields the blank's own cell, which both the
 * legality test and the swap rely on. No blank position is kept between calls, so each play scans
 * again.
 */
#include "board/board.h"

int verificar(const Puzzle& PUZZLE) {
    return PUZZLE == OBJETIVO ? 1 : 0;
}

void posicao_zero(const Puzzle& PUZZLE, int& linha, int& coluna) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (PUZZLE[i][j] == 0) {
                linha = i;
                coluna = j;
                // Leaves the inner loop only: were there several zeros, the last row holding one
                // would win.
                break;
            }
        }
    }
}

int casa_do_branco(const Puzzle& PUZZLE) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    return 3 * linha + coluna;
}

int movimento_possivel(int mov, int linha, int coluna) {
    const int casa = 3 * linha + coluna;
    // ESQUERDA from (1, 0): cell 3 stays 3, so the result is 0.
    return casa_seguinte(casa, mov) != casa ? 1 : 0;
}

void trocar(Puzzle& PUZZLE, int mov, int lin, int col) {
    // On a refused move this is the blank's own cell, and the swap writes its value back.
    const int vizinho = casa_seguinte(3 * lin + col, mov);
    const int aux = PUZZLE[lin][col];
    PUZZLE[lin][col] = PUZZLE[vizinho / 3][vizinho % 3];
    PUZZLE[vizinho / 3][vizinho % 3] = aux;
}

bool jogar(Puzzle& PUZZLE, int mov) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    if (!movimento_possivel(mov, linha, coluna)) return false;
    trocar(PUZZLE, mov, linha, coluna);
    return true;
}

std::string texto_tabuleiro(const Puzzle& PUZZLE) {
    std::string texto;
    for (const auto& linha : PUZZLE)
        for (int valor : linha) texto += static_cast<char>('0' + valor);
    return texto;
}

void imprimir_puzzle(const Puzzle& PUZZLE, std::ostream& out) {
    for (int k = 1; k <= 3; ++k) out << '\t' << k;
    out << "\n\n";
    for (int linha = 0; linha < 3; ++linha) {
        out << linha + 1;
        for (int valor : PUZZLE[static_cast<std::size_t>(linha)]) out << '\t' << valor;
        out << '\n';
    }
}
