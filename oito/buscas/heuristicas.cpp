/*
 * Works out an estimate in two ways from the same Composicao of weights. estimativa() measures one
 * board directly and takes off the blank's part. estimador() gives row tables built for one goal,
 * worth their cost when many boards are scored against it.
 */
#include "oito/buscas/heuristicas.h"

#include <algorithm>

#include "board/heuristics.h"
#include "board/objetivo.h"
#include "oito/buscas/composicao.h"
#include "oito/buscas/estimador.h"

std::optional<Heuristica> ler_heuristica(std::string_view nome) {
    const auto i = std::find(NOMES_HEURISTICAS.begin(), NOMES_HEURISTICAS.end(), nome);
    if (i == NOMES_HEURISTICAS.end()) return std::nullopt;
    // The two arrays are matched by index, so they must keep the same order.
    return HEURISTICAS[static_cast<std::size_t>(i - NOMES_HEURISTICAS.begin())];
}

int estimativa(Heuristica h, const Puzzle& PUZZLE, const Puzzle& objetivo,
               const PesosDoPasso& pesos) {
    const buscas::Composicao c = buscas::composicao(h, pesos);
    const int medidas = c.pesos.trocadas * pecas_trocadas(PUZZLE, objetivo) +
                        c.pesos.manhattan * distancia_man(PUZZLE, objetivo) +
                        c.pesos.inversoes * inversoes(PUZZLE, objetivo);
    if (!c.sem_branco) return medidas;
    // With weights 0, 1, 0, a blank two steps from its goal cell added 2 to the sum, and those 2
    // come off here.
    return medidas -
           buscas::parte_do_branco(c.pesos, casa_do_branco(PUZZLE), casas_do_objetivo(objetivo)[0]);
}

namespace buscas {

namespace {

Estimador criar_estimador(const Composicao& c, const Puzzle& objetivo) {
    Estimador e{criar_pontuacao(c.pesos, objetivo), {}};
    const int alvo = casas_do_objetivo(objetivo)[0];
    for (int casa = 0; casa < 9; ++casa)
        e.do_branco[static_cast<std::size_t>(casa)] =
            c.sem_branco ? parte_do_branco(c.pesos, casa, alvo) : 0;
    return e;
}

}  // namespace

const Estimador& estimador(Heuristica h, const Puzzle& objetivo, const PesosDoPasso& pesos) {
    struct Ultimo {
        bool feito = false;
        Composicao composicao;
        Puzzle objetivo;
        Estimador estimador;
    };
    // One per thread, so no lock is needed. The reference returned points into it: a later call on
    // this thread with another composition or goal overwrites what it refers to.
    thread_local Ultimo ultimo;
    const Composicao c = composicao(h, pesos);
    // Compares the composition rather than `h`, so a change of `pesos` rebuilds the tables only
    // for the step score, the one estimate that uses it.
    const bool mesmo = ultimo.feito && ultimo.composicao.pesos == c.pesos &&
                       ultimo.composicao.sem_branco == c.sem_branco && ultimo.objetivo == objetivo;
    if (!mesmo) ultimo = {true, c, objetivo, criar_estimador(c, objetivo)};
    return ultimo.estimador;
}

}  // namespace buscas
