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

// The jobs that one run takes, in order: those of a shard, without the ones
// already done. Each is worked out from its place when asked for, never
// listed, so that a shard of a few jobs costs a few jobs however large its
// batch; only the jobs done are held.
class IndicesDaParte {
  public:
    // Shard `parte` of a batch of `total` jobs, without `feitos`: jobs of
    // that shard, in increasing order.
    IndicesDaParte(std::size_t total, Parte parte, std::vector<std::size_t> feitos = {});

    // The jobs of the shard, those done included.
    std::size_t da_parte() const { return da_parte_; }
    // The jobs still to run.
    std::size_t size() const { return da_parte_ - feitos_.size(); }
    bool empty() const { return size() == 0; }
    // The job at place `i` (below size()) of those still to run.
    std::size_t operator[](std::size_t i) const;

  private:
    Parte parte_;
    std::size_t da_parte_;
    std::vector<std::size_t> feitos_;  // their places in the shard, increasing
};

// The jobs that shard `parte` of a batch of `total` jobs takes, in order.
IndicesDaParte indices_da_parte(std::size_t total, Parte parte);
