/*
 * Runs a recursive depth-first search that stops at the first path it finds to the goal, which
 * need not be the shortest. Boards are compared and closed by rank, and a parent works out the
 * ranks of its children. Each search empties the nodes and the closed list, descends from the
 * root, then reads the moves back through `pai`, so the nodes must outlive the descent.
 */
#include "seeker/busca.h"

#include <algorithm>

#include "board/objetivo.h"

namespace {

// The move that takes `pai`'s board to its child `filho`'s.
int movimento_entre(const ESTADO* pai, const ESTADO* filho) {
    const auto de = static_cast<std::size_t>(casa_do_branco(pai->PUZZLE));
    const int para = casa_do_branco(filho->PUZZLE);
    // The scan has no bound of its own: it ends because `filho` is one blank move away from `pai`.
    int mov = CIMA;
    while (VIZINHO[de][static_cast<std::size_t>(mov)] != para) ++mov;
    return mov;
}

}  // namespace

std::optional<std::string> recusa(const ParametrosBusca& p) {
    if (p.profundidade < PROFUNDIDADE_MINIMA || p.profundidade > PROFUNDIDADE_LIMITE)
        return "a profundidade limite deve estar entre " + std::to_string(PROFUNDIDADE_MINIMA) +
               " e " + std::to_string(PROFUNDIDADE_LIMITE);
    if (auto motivo = recusa_do_tabuleiro(p.objetivo)) return "objetivo inválido: " + *motivo;
    return std::nullopt;
}

Buscador::Buscador(const ParametrosBusca& p)
    : limite_(p.profundidade), indice_objetivo_(posicao(p.objetivo)) {}

ResultadoBusca Buscador::buscar(const Puzzle& inicio) {
    // The root is a member so that its children's `pai` links still hold after this call returns.
    raiz_ = ESTADO{inicio, 0, nullptr, nullptr};
    return buscar(&raiz_);
}

ResultadoBusca Buscador::buscar(ESTADO* raiz) {
    // Boards left closed by the previous search would otherwise be skipped in this one.
    nos_.esvaziar();
    fechado_.limpar();
    achado_ = nullptr;
    ResultadoBusca resultado;
    resultado.resolvido = busca(raiz, 0, posicao(raiz->PUZZLE)) != 0;
    resultado.fechados = fechado_.cont_fechado();
    resultado.nos = 1 + nos_.criados();
    if (resultado.resolvido) {
        resultado.profundidade = profundidade_achado_;
        // The climb from goal to root yields the moves last first, hence the reversal; a root that
        // is the goal gives an empty path.
        for (const ESTADO* no = achado_; no->pai != nullptr; no = no->pai)
            resultado.caminho.push_back(movimento_entre(no->pai, no));
        std::reverse(resultado.caminho.begin(), resultado.caminho.end());
    }
    return resultado;
}

int Buscador::busca(ESTADO* estado, int profundidade, int indice) {
    // Tested before the limit, so a goal at exactly `limite_` is still found.
    if (indice == indice_objetivo_) {
        achado_ = estado;
        profundidade_achado_ = profundidade;
        return 1;
    }
    if (profundidade >= limite_) return 0;
    if (!fechado_.verifica_fechado(indice)) fechado_.fechar(estado, indice);
    ESTADO* primeiro = expandir(nos_, estado);
    // The children's ranks, in the order expandir makes them (move codes).
    const PosicoesVizinhas vizinhas = posicoes_vizinhas(estado->PUZZLE, indice);
    // Advances with `filho` even when a child is skipped, or the ranks would slip onto the wrong
    // siblings.
    std::size_t i = 0;
    // A child's lookup waits for its turn: an earlier sibling's subtree may
    // close its board in the meantime.
    for (ESTADO* filho = primeiro; filho != nullptr; filho = filho->prox, ++i) {
        const int indice_do_filho = vizinhas.posicao[i];
        // Keeps each board expanded at most once, even if it is met again at a smaller depth.
        if (fechado_.verifica_fechado(indice_do_filho)) continue;
        if (busca(filho, profundidade + 1, indice_do_filho)) return 1;
    }
    return 0;
}
