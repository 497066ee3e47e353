#include "oito/buscas/melhor_primeiro.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/otimo.h"
#include "board/posicao.h"
#include "oito/buscas/compacto.h"
#include "oito/buscas/estimador.h"
#include "oito/buscas/marcas.h"
#include "oito/buscas/nos.h"

namespace {

// A frontier entry is one word, so that the heap compares words alone:
// f, then the estimate, then the node's index (the order nodes are made in),
// from the high bits down. A node is made for the start and for each child
// entered or taken over, fewer than NOS_MAXIMOS; a path of the component is
// shorter than its boards, and an estimate fits the row tables' 16 bits.
constexpr int BITS_DO_NO = 20;
constexpr int BITS_DA_ESTIMATIVA = 16;
constexpr std::uint64_t NOS_MAXIMOS = std::uint64_t{1} << BITS_DO_NO;
static_assert(1 + 4 * std::uint64_t{TABULEIROS_ALCANCAVEIS} <= NOS_MAXIMOS);
static_assert(BITS_DO_NO + BITS_DA_ESTIMATIVA + 19 <= 64 &&
              TABULEIROS_ALCANCAVEIS + (1 << BITS_DA_ESTIMATIVA) <= 1 << 19);

std::uint64_t chave(std::uint32_t f, int h, std::uint32_t no) {
    return (std::uint64_t{f} << (BITS_DA_ESTIMATIVA + BITS_DO_NO)) |
           (static_cast<std::uint64_t>(h) << BITS_DO_NO) | no;
}

std::uint32_t no_da_chave(std::uint64_t c) {
    return static_cast<std::uint32_t>(c & (NOS_MAXIMOS - 1));
}

// What a board's entry in the seen table holds: the index of its node in
// the frontier, or that it was expanded.
constexpr std::uint32_t EXPANDIDO = 1u << 31;

// A thread's tables, kept from call to call.
struct MelhorPrimeiro {
    buscas::Marcas vistos;
    std::vector<buscas::No> nos;
    std::vector<std::uint64_t> fronteira;  // a min-heap of keys
};

struct Busca {
    MelhorPrimeiro& t;
    const buscas::Estimador& estimar;
    Ordem ordem;
    Procura r;

    void entrar(const buscas::No& no) {
        const auto i = static_cast<std::uint32_t>(t.nos.size());
        t.nos.push_back(no);
        const int h = estimar(no.tabuleiro, no.branco);
        const auto f = ordem == Ordem::a_estrela ? no.movimentos + static_cast<std::uint32_t>(h)
                                                 : static_cast<std::uint32_t>(h);
        t.fronteira.push_back(chave(f, h, i));
        std::push_heap(t.fronteira.begin(), t.fronteira.end(), std::greater<>{});
        if (t.vistos.visto(no.posicao)) {
            t.vistos.mudar(no.posicao, i);
        } else {
            t.vistos.marcar(no.posicao, i);
            ++r.mantidos;
        }
    }

    // The frontier's next node; an entry taken over by a shorter one is
    // passed by. None once the frontier is empty.
    bool proximo(std::uint32_t& i) {
        while (!t.fronteira.empty()) {
            std::pop_heap(t.fronteira.begin(), t.fronteira.end(), std::greater<>{});
            i = no_da_chave(t.fronteira.back());
            t.fronteira.pop_back();
            if (t.vistos.valor(t.nos[i].posicao) == i) return true;
        }
        return false;
    }

    void gerar(std::uint32_t i, const buscas::Filho& filho) {
        ++r.gerados;
        const buscas::No& pai = t.nos[i];
        const buscas::No no{filho.tabuleiro,
                            filho.posicao,
                            i,
                            pai.movimentos + 1,
                            static_cast<std::int8_t>(filho.branco),
                            static_cast<std::int8_t>(filho.mov)};
        if (!t.vistos.visto(filho.posicao)) return entrar(no);
        const std::uint32_t visto = t.vistos.valor(filho.posicao);
        if (visto & EXPANDIDO || ordem == Ordem::guloso) return;
        if (no.movimentos < t.nos[visto].movimentos) entrar(no);
    }

    void buscar(const Puzzle& partida, const Puzzle& objetivo) {
        const Compacto alvo = compactar(objetivo);
        entrar({compactar(partida), posicao(partida), 0, 0,
                static_cast<std::int8_t>(casa_do_branco(partida)), -1});
        std::uint32_t i = 0;
        while (proximo(i)) {
            const buscas::No no = t.nos[i];
            if (no.tabuleiro == alvo) {
                r.resolvido = true;
                r.caminho = buscas::caminho_ate(t.nos, i);
                return;
            }
            t.vistos.mudar(no.posicao, EXPANDIDO);
            ++r.expandidos;
            const buscas::Filhos f = buscas::filhos(no.tabuleiro, no.branco, no.posicao);
            for (int k = 0; k < f.quantos; ++k) gerar(i, f.filho[static_cast<std::size_t>(k)]);
        }
    }
};

}  // namespace

Procura melhor_primeiro(const Puzzle& partida, Ordem ordem, Heuristica heuristica,
                        const Puzzle& objetivo, const PesosDoPasso& pesos) {
    thread_local MelhorPrimeiro t;
    t.vistos.nova_chamada();
    t.nos.clear();
    t.fronteira.clear();
    Busca busca{t, buscas::estimador(heuristica, objetivo, pesos), ordem, {}};
    busca.buscar(partida, objetivo);
    return busca.r;
}
