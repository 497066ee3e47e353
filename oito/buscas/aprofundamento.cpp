#include "oito/buscas/aprofundamento.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "oito/buscas/compacto.h"

namespace {

// The shortest cycles of moves that change the board are 12 moves long
// (three turns of the blank around a 2 x 2 square), and every move takes
// the blank to a cell of the other colour of a chessboard: a child can be
// its grandparent, or a board 12, 14, 16, ... moves up its path, and no
// other of the path.
constexpr int CICLO_MINIMO = 12;

// More than the legal moves of any cell: what a board at the round's limit
// has left to try.
constexpr int SEM_LANCES = 4;

enum class Fim { achou, esgotou, acabou };

// One search: the path of the round under way, a board per depth, and the
// counts over all the rounds.
struct Aprofundamento {
    Compacto alvo;
    std::uint64_t orcamento;
    std::vector<Compacto> tabuleiros;  // the path, the start at depth 0
    std::vector<int> brancos;          // the blank's cell at each depth
    std::vector<int> proximos;         // the next of its legal moves to try
    std::vector<int> movimentos;       // movimentos[k]: the move from depth k
    bool cortada = false;              // the round's limit cut a board's children off
    int mais_fundo = 0;                // the deepest board visited
    int profundidade_do_alvo = 0;
    Procura r;

    bool no_caminho(Compacto filho, int profundidade) const {
        const auto em = [this](int k) { return tabuleiros[static_cast<std::size_t>(k)]; };
        if (profundidade >= 2 && em(profundidade - 2) == filho) return true;
        for (int k = profundidade - CICLO_MINIMO; k >= 0; k -= 2)
            if (em(k) == filho) return true;
        return false;
    }

    // Enters the board at `profundidade` (its goal test, its cut or its
    // expansion); true when it is the goal.
    bool visitar(int profundidade, int limite) {
        const auto k = static_cast<std::size_t>(profundidade);
        mais_fundo = std::max(mais_fundo, profundidade);
        if (tabuleiros[k] == alvo) {
            profundidade_do_alvo = profundidade;
            return true;
        }
        if (profundidade == limite) {
            cortada = true;
            proximos[k] = SEM_LANCES;
        } else {
            // Counted as its expansion starts: a board whose children the
            // budget cuts off is expanded all the same.
            ++r.expandidos;
            proximos[k] = 0;
        }
        return false;
    }

    Fim rodada(Compacto partida, int branco, int limite) {
        const auto tamanho = static_cast<std::size_t>(limite) + 1;
        tabuleiros.resize(tamanho);
        brancos.resize(tamanho);
        proximos.resize(tamanho);
        movimentos.resize(tamanho);
        tabuleiros[0] = partida;
        brancos[0] = branco;
        cortada = false;
        if (visitar(0, limite)) return Fim::achou;
        int profundidade = 0;
        while (profundidade >= 0) {
            const auto k = static_cast<std::size_t>(profundidade);
            const buscas::LancesDaCasa& lances = buscas::lances_de(brancos[k]);
            if (proximos[k] >= lances.quantos) {
                --profundidade;
                continue;
            }
            const buscas::Lance lance = lances.lance[static_cast<std::size_t>(proximos[k]++)];
            if (r.gerados == orcamento) return Fim::esgotou;
            ++r.gerados;
            const Compacto filho = buscas::jogado(tabuleiros[k], brancos[k], lance.para);
            if (no_caminho(filho, profundidade + 1)) continue;
            movimentos[k] = lance.mov;
            ++profundidade;
            tabuleiros[k + 1] = filho;
            brancos[k + 1] = lance.para;
            if (visitar(profundidade, limite)) return Fim::achou;
        }
        return Fim::acabou;
    }

    void buscar(const Puzzle& partida) {
        const Compacto inicio = compactar(partida);
        const int branco = casa_do_branco(partida);
        for (int limite = 0;; ++limite) {
            const Fim fim = rodada(inicio, branco, limite);
            if (fim == Fim::achou) {
                r.resolvido = true;
                r.caminho.assign(movimentos.begin(), movimentos.begin() + profundidade_do_alvo);
                return;
            }
            if (fim == Fim::esgotou) r.orcamento_esgotado = true;
            if (fim == Fim::esgotou || !cortada) return;
        }
    }
};

}  // namespace

Procura aprofundamento_iterativo(const Puzzle& partida, std::uint64_t orcamento,
                                 const Puzzle& objetivo) {
    Aprofundamento a{compactar(objetivo), orcamento, {}, {}, {}, {}, false, 0, 0, {}};
    a.buscar(partida);
    a.r.mantidos = static_cast<std::uint64_t>(a.mais_fundo) + 1;
    return a.r;
}
