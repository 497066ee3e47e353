// Plain versions of the board moves and of the depth-first search to depth
// 100 with a closed list, for the lab's tests, sharing no code with the
// program: a board is the text of
// its nine values row by row ("102345678"), a move the blank's direction
// (0 up, 1 down, 2 left, 3 right).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace jogo {

inline const std::string OBJETIVO = "012345678";

// Plays `mov` on `tabuleiro`; false, and nothing changed, when the blank
// would leave the board.
inline bool jogar(std::string& tabuleiro, int mov) {
    const auto branco = tabuleiro.find('0');
    const int linha = static_cast<int>(branco) / 3 + (mov == 1) - (mov == 0);
    const int coluna = static_cast<int>(branco) % 3 + (mov == 3) - (mov == 2);
    if (mov < 0 || mov > 3 || linha < 0 || linha > 2 || coluna < 0 || coluna > 2) return false;
    std::swap(tabuleiro[branco], tabuleiro[static_cast<std::size_t>(3 * linha + coluna)]);
    return true;
}

struct Replay {
    std::string fim;        // the board after every move
    int primeiro_objetivo;  // moves played when the goal was first on the board; -1 never
    int recusados;
};

inline Replay reproduzir(std::string tabuleiro, const std::vector<int>& movimentos) {
    Replay r{tabuleiro, tabuleiro == OBJETIVO ? 0 : -1, 0};
    for (std::size_t i = 0; i < movimentos.size(); ++i) {
        if (!jogar(r.fim, movimentos[i])) ++r.recusados;
        if (r.primeiro_objetivo < 0 && r.fim == OBJETIVO)
            r.primeiro_objetivo = static_cast<int>(i) + 1;
    }
    return r;
}

// Distance of every board that can reach the goal, by breadth-first search from it.
inline std::unordered_map<std::string, int> distancias() {
    std::unordered_map<std::string, int> d{{OBJETIVO, 0}};
    std::vector<std::string> fronteira{OBJETIVO};
    for (std::size_t i = 0; i < fronteira.size(); ++i) {
        for (int mov = 0; mov < 4; ++mov) {
            std::string vizinho = fronteira[i];
            if (jogar(vizinho, mov) && d.emplace(vizinho, d[fronteira[i]] + 1).second)
                fronteira.push_back(vizinho);
        }
    }
    return d;
}

// The depth-first search, step by step: the goal test, then the depth
// limit of 100, then the board closed and its children (legal moves in code
// order) tried one by one, each looked up in the closed list when its turn
// comes.
struct BuscaSimples {
    std::unordered_set<std::string> fechado;
    std::vector<int> caminho;
    std::size_t nos = 1;

    bool busca(const std::string& tabuleiro, int profundidade) {
        if (tabuleiro == OBJETIVO) return true;
        if (profundidade >= 100) return false;
        fechado.insert(tabuleiro);
        std::vector<std::pair<int, std::string>> filhos;
        for (int mov = 0; mov < 4; ++mov) {
            std::string filho = tabuleiro;
            if (jogar(filho, mov)) filhos.emplace_back(mov, filho);
        }
        nos += filhos.size();
        for (const auto& [mov, filho] : filhos) {
            if (fechado.count(filho)) continue;
            caminho.push_back(mov);
            if (busca(filho, profundidade + 1)) return true;
            caminho.pop_back();
        }
        return false;
    }
};

// Tile pairs (the blank left out) in the wrong order, read row by row.
inline int pares_invertidos(const std::string& tabuleiro) {
    int pares = 0;
    for (std::size_t i = 0; i < 9; ++i)
        for (std::size_t j = i + 1; j < 9; ++j)
            pares += tabuleiro[i] != '0' && tabuleiro[j] != '0' && tabuleiro[i] > tabuleiro[j];
    return pares;
}

}  // namespace jogo
