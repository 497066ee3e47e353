/*
 * Replays genes from a board and keeps the moves that lead on, without refused moves or loops.
 */
#include "oito/metodos.h"

#include <algorithm>

std::vector<int> limpar_caminho(const Puzzle& PUZZLE, const std::vector<int>& genes) {
    // passados[k] is the board reached after caminho's first k moves.
    std::vector<Puzzle> passados{PUZZLE};
    std::vector<int> caminho;
    Puzzle atual = PUZZLE;
    for (int mov : genes) {
        // Tested before each gene, so a board already at the goal gives an empty path.
        if (verificar(atual)) break;
        int linha = 0;
        int coluna = 0;
        posicao_zero(atual, linha, coluna);
        if (!movimento_possivel(mov, linha, coluna)) continue;
        trocar(atual, mov, linha, coluna);
        const auto volta = std::find(passados.begin(), passados.end(), atual);
        if (volta != passados.end()) {
            // Board k was reached by k moves, so k + 1 boards and k moves remain. A move undone at
            // once from the start has k = 0 and leaves no moves.
            const auto k = static_cast<std::size_t>(volta - passados.begin());
            passados.resize(k + 1);
            caminho.resize(k);
        } else {
            passados.push_back(atual);
            caminho.push_back(mov);
        }
    }
    return caminho;
}
