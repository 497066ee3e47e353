// Breeding: the next generation from the ranked current one.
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

// Ranks POPULACAO and builds the next generation in POP_AUX, rows in order:
// the elite; the children of the best row with randomly drawn elite rows;
// mutants that keep a random head of an elite row and walk on at random;
// fresh random walks from the start board. POPULACAO then takes a copy.
void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                VetAptidao& VET_APTIDAO);
