// One genetic run: its parameters, its whole state in one object, and the
// search that drives it. Nothing of a run lives elsewhere, so several runs
// may go on at once, one per thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "evolver/aleatorio.h"
#include "evolver/aptidao.h"
#include "evolver/parametros.h"

struct Corrida {
    // A run of `parametros`, which recusa() accepts; its populations take
    // all the memory they will need now.
    explicit Corrida(const ParametrosGeneticos& parametros = {});

    ParametrosGeneticos parametros;
    Pontuacao pontuacao;  // the step score of parametros' weights toward its goal
    Puzzle PUZZLE{};      // the start board
    Populacao POPULACAO;
    Populacao POP_AUX;
    VetAptidao VET_APTIDAO;
    Avaliacoes avaliacoes;
    Solucoes solucoes;  // record 0 is the first one made
    Gerador gerador;    // every draw of the run
    int geracao = 0;    // the generation scored last
};

// A run from `inicio` whose generator is seeded with `semente`.
std::unique_ptr<Corrida> nova_corrida(const Puzzle& inicio, std::uint64_t semente,
                                      const ParametrosGeneticos& parametros = {});

// Called once after each generation 0..parametros.geracoes has been scored
// (corrida.geracao says which).
using ObservadorGeracao = std::function<void(const Corrida&)>;

// The whole search of a fresh run: the initial population scored as
// generation 0, then parametros.geracoes bred and scored generations; it
// never stops early. `registrado` is told of each record as it is made.
void evoluir(Corrida& corrida, const AoRegistrar& registrado = {},
             const ObservadorGeracao& observar = {});

// The two halves of evoluir, for whoever drives a run generation by
// generation: generation 0 from random walks, and the next one bred from
// the last and scored.
void primeira_geracao(Corrida& corrida, const AoRegistrar& registrado = {});
void proxima_geracao(Corrida& corrida, const AoRegistrar& registrado = {});
