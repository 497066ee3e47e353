// The jobs of a batch: which boards, how many runs of each, and which board
// and run each job is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/board.h"

// Job i of a batch runs board i / execucoes for the (i % execucoes)-th time.
// A board listed again continues its runs: its k-th listing's runs are
// numbered from k * execucoes, so that each run has its own seed.
struct Lote {
    std::vector<Puzzle> tabuleiros;
    int execucoes = 1;
    std::uint64_t semente = 0;
    std::vector<int> vezes = {};  // per board: how often it is listed before; empty: never
    std::size_t total() const { return tabuleiros.size() * static_cast<std::size_t>(execucoes); }
};

struct Trabalho {
    std::size_t indice = 0;  // in the whole batch
    Puzzle tabuleiro{};
    int execucao = 0;  // 0 to execucoes - 1
    std::uint64_t semente = 0;
};

Trabalho trabalho(const Lote& lote, std::size_t indice);

// For each board, how often it is listed before it.
std::vector<int> vezes_antes(const std::vector<Puzzle>& tabuleiros);
