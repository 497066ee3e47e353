// The share of a batch's jobs that one process takes.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "oito/base/erro.h"

// Shard k of n keeps the jobs k, k + n, k + 2n, ...
struct Parte {
    std::size_t k = 0;
    std::size_t n = 1;
};

// "K/N" with 0 <= K < N; an error saying so otherwise.
OuErro<Parte> ler_parte(std::string_view texto);

// The indices of the jobs that shard `parte` of a batch of `total` jobs takes, in order.
std::vector<std::size_t> indices_da_parte(std::size_t total, Parte parte);
