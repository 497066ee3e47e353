// One genetic run: its whole state in one object, and the search that
// drives it. Nothing of a run lives elsewhere, so several runs may go on at
// once, one per thread.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>

#include "evolver/aleatorio.h"
#include "evolver/aptidao.h"

inline constexpr int GERACOES = 1500;  // bred generations after generation 0

struct Corrida {
    Puzzle PUZZLE{};  // the start board
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    VetAptidao VET_APTIDAO{};
    Avaliacoes avaliacoes = nada_avaliado();
    Solucoes solucoes;  // record 0 is the first one made
    Gerador gerador;    // every draw of the run
    int geracao = 0;    // the generation scored last
};

// A run from `inicio` whose generator is seeded with `semente`.
std::unique_ptr<Corrida> nova_corrida(const Puzzle& inicio, std::uint64_t semente);

// Called once after each generation 0..GERACOES has been scored
// (corrida.geracao says which).
using ObservadorGeracao = std::function<void(const Corrida&)>;

// The whole search of a fresh run: the initial population scored as
// generation 0, then GERACOES bred and scored generations; it never stops
// early. Progress marks ("\nAchei!!!\n1", "\t2", ...) go to `marcas`.
void evoluir(Corrida& corrida, std::ostream& marcas, const ObservadorGeracao& observar = {});

// The two halves of evoluir, for whoever drives a run generation by
// generation: generation 0 from random walks, and the next one bred from
// the last and scored.
void primeira_geracao(Corrida& corrida, std::ostream& marcas);
void proxima_geracao(Corrida& corrida, std::ostream& marcas);
