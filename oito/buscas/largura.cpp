/*
 * Explores boards level by level from the start until the goal comes up for expansion. The node
 * vector doubles as the queue: an index walks it while children are appended behind. Since nodes
 * are not moved to other indexes or erased during a call, the parent indexes still lead back from
 * the goal to the start.
 */
#include "oito/buscas/largura.h"

#include <cstdint>
#include <vector>

#include "board/posicao.h"
#include "oito/buscas/compacto.h"
#include "oito/buscas/marcas.h"
#include "oito/buscas/nos.h"

namespace {

// A thread's tables, kept from call to call: the boards seen, and the nodes
// in the order they were entered, which is the frontier's order too.
struct Largura {
    buscas::Marcas vistos;
    std::vector<buscas::No> nos;
};

}  // namespace

Procura busca_em_largura(const Puzzle& partida, const Puzzle& objetivo) {
    thread_local Largura t;
    t.vistos.nova_chamada();
    t.nos.clear();
    const Compacto alvo = compactar(objetivo);
    const int inicio = posicao(partida);
    // The start is node 0 and its own parent, which is where caminho_ate stops; a start equal to
    // the goal gives an empty path.
    t.nos.push_back(
        {compactar(partida), inicio, 0, 0, static_cast<std::int8_t>(casa_do_branco(partida)), -1});
    t.vistos.marcar(inicio, 0);
    Procura r;
    for (std::uint32_t i = 0; i < t.nos.size(); ++i) {
        // A copy, because the push_back below may reallocate the vector and leave a reference
        // dangling.
        const buscas::No no = t.nos[i];
        if (no.tabuleiro == alvo) {
            r.resolvido = true;
            r.caminho = buscas::caminho_ate(t.nos, i);
            break;
        }
        ++r.expandidos;
        const buscas::Filhos f = buscas::filhos(no.tabuleiro, no.branco, no.posicao);
        r.gerados += static_cast<std::uint64_t>(f.quantos);
        for (int k = 0; k < f.quantos; ++k) {
            const buscas::Filho& filho = f.filho[static_cast<std::size_t>(k)];
            if (t.vistos.visto(filho.posicao)) continue;
            // Marked on entering the queue, not on expansion, so that two parents cannot both
            // queue the same board.
            t.vistos.marcar(filho.posicao, 0);
            t.nos.push_back({filho.tabuleiro, filho.posicao, i, no.movimentos + 1,
                             static_cast<std::int8_t>(filho.branco),
                             static_cast<std::int8_t>(filho.mov)});
        }
    }
    r.mantidos = t.nos.size();
    return r;
}
