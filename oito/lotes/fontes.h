// Where a batch's boards come from: the menu, boards drawn from a seed, every
// solvable board, or a file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "oito/base/erro.h"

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
