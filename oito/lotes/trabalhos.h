// The jobs of a batch: which boards, how many runs of each, the seed of each
// job, and the share of the jobs that one process takes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "oito/base/erro.h"
#include "oito/base/numeros.h"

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

// A job's own seed, from the batch's seed, the board and the run number
// alone, so that a job gives the same result whichever process, thread or
// order runs it: SplitMix64's mixing step applied to the batch's seed, then to
// that xor the board read as a nine-digit number, then to that xor the run.
std::uint64_t semente_do_trabalho(std::uint64_t semente, const Puzzle& tabuleiro, int execucao);

// SplitMix64's step: adds the golden-ratio increment and mixes the bits.
std::uint64_t misturar(std::uint64_t x);

// Shard k of n keeps the jobs k, k + n, k + 2n, ...
struct Parte {
    std::size_t k = 0;
    std::size_t n = 1;
};

// "K/N" with 0 <= K < N; an error saying so otherwise.
OuErro<Parte> ler_parte(std::string_view texto);

// The indices of the jobs that shard `parte` of a batch of `total` jobs takes, in order.
std::vector<std::size_t> indices_da_parte(std::size_t total, Parte parte);

// `n` distinct boards solvable toward `objetivo`, drawn from `semente` (n at most 181,440).
std::vector<Puzzle> sortear_tabuleiros(std::size_t n, std::uint64_t semente,
                                       const Puzzle& objetivo = OBJETIVO);

// True when `fonte` names a file rather than menu, todos or aleatorios:N.
bool fonte_e_arquivo(std::string_view fonte);

// The boards a batch names: "menu" (the eight sample boards), "aleatorios:N"
// (drawn from `semente`), "todos" (every solvable board), or a file with one
// board per line (empty lines and lines starting with '#' skipped); solvable
// means toward `objetivo`. An error (status 2) when the text names none of
// these, the menu's boards have no solution toward the goal, or the file
// cannot be read (its name and the cause) or holds a line that is no solvable
// board (its name, the line and what is wrong).
OuErro<std::vector<Puzzle>> ler_tabuleiros(std::string_view fonte, std::uint64_t semente,
                                           const Puzzle& objetivo = OBJETIVO);
