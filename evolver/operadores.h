// Breeding: the next generation from the scored current one.
#pragma once

#include "evolver/aptidao.h"
#include "evolver/parametros.h"

// Builds the next generation in POP_AUX, rows in order: the elite (the
// `elite` rows of the lowest fitness, ranked); `pares` pairs of children of
// the best row with randomly drawn elite rows, each child taking genes
// [0, corte) from one parent and the rest from the other; `mutantes` rows
// that keep a random head of an elite row and walk on at random; fresh
// random walks from the start board. The two populations are then
// exchanged: POPULACAO holds the new generation, POP_AUX the old.
// `avaliacoes` holds the current generation's evaluations on entry and, on
// return, the new one's as far as they are known: the elite's carry over,
// the mutants and the fresh walks are scored as they are drawn, the
// children are left to be replayed. Every draw comes from `gerador`.
// `parametros` are accepted by recusa() and match the populations' sizes.
void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                const VetAptidao& VET_APTIDAO, Avaliacoes& avaliacoes, Gerador& gerador,
                const ParametrosGeneticos& parametros = {},
                const Pontuacao& pontuacao = PONTUACAO_PADRAO);
