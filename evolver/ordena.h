// Ranking of a population by fitness.
#pragma once

#include "evolver/aptidao.h"

// Sorts the rows and their fitness entries together, lowest fitness first;
// rows of equal fitness keep their order.
void ordena(Populacao& POPULACAO, VetAptidao& VET_APTIDAO);
