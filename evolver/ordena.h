// Ranking of a population by fitness.
#pragma once

#include <vector>

#include "evolver/aptidao.h"

// The rows of the `quantos` lowest fitness values, lowest first; rows of equal
// fitness in row order, as a stable sort would leave them. Only those ranks
// are worked out: the breeding needs the elite alone.
std::vector<int> ordena(const VetAptidao& VET_APTIDAO, int quantos);
