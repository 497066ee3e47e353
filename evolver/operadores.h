// Breeding: the next generation from the scored current one.
#pragma once

#include "evolver/aptidao.h"

inline constexpr int QTD_CROM = 100;  // the elite, from which every parent comes
inline constexpr int CROSS = 36;      // a child takes genes [0, CROSS) from one parent
inline constexpr int QTD_CROSS = 10;  // crossover pairs, two children each
inline constexpr int MUTACAO = 18;    // mutants, one row each

static_assert(QTD_CROM + 2 * QTD_CROSS + MUTACAO <= TAM_POPULACAO,
              "the elite, the children and the mutants must fit in one population");
static_assert(0 < CROSS && CROSS < TAM_CROMOSSOMO,
              "the crossover cut must fall inside a chromosome");

// Builds the next generation in POP_AUX, rows in order: the elite (the rows
// of the lowest fitness, ranked); the children of the best row with randomly
// drawn elite rows; mutants that keep a random head of an elite row and walk
// on at random; fresh random walks from the start board. The two populations
// are then exchanged: POPULACAO holds the new generation, POP_AUX the old.
// `avaliacoes` holds the current generation's evaluations on entry and, on
// return, the new one's as far as they are known: the elite's carry over,
// the mutants and the fresh walks are scored as they are drawn, the
// children are left to be replayed. Every draw comes from `gerador`.
void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                const VetAptidao& VET_APTIDAO, Avaliacoes& avaliacoes, Gerador& gerador);
