// Where a batch's boards come from: the menu, boards drawn from a seed, boards
// drawn by their distance from the goal, every solvable board, or a file.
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

// The distances of "distancia:LISTA:N": whole numbers 0 to 31 separated by
// commas, each once, with "A,B,...,C" for A, B and on by the step B - A up to
// C. An error (status 2) naming what is wrong.
OuErro<std::vector<int>> ler_lista_de_distancias(std::string_view lista);

// For each distance in `distancias`, in that order, `n` distinct boards drawn
// from `semente` among those exactly that many moves from `objetivo`. Each
// distance draws from a stream of its own, so that a distance gives the same
// boards whatever else the list holds, and fewer boards are the first of
// more. An error (status 2) when a distance has fewer than `n` boards.
OuErro<std::vector<Puzzle>> sortear_por_distancia(const std::vector<int>& distancias, std::size_t n,
                                                  std::uint64_t semente,
                                                  const Puzzle& objetivo = OBJETIVO);

// True when `fonte` names a file rather than menu, todos, aleatorios:N or
// distancia:LISTA:N.
bool fonte_e_arquivo(std::string_view fonte);

// The boards a batch names: "menu" (the eight sample boards), "aleatorios:N"
// (drawn from `semente`), "distancia:LISTA:N" (drawn from `semente` by their
// distance from the goal), "todos" (every solvable board), or a file with one
// board per line (empty lines and lines starting with '#' skipped); solvable
// means toward `objetivo`. An error (status 2) when the text names none of
// these, the menu's boards have no solution toward the goal, or the file
// cannot be read (its name and the cause) or holds a line that is no solvable
// board (its name, the line and what is wrong).
OuErro<std::vector<Puzzle>> ler_tabuleiros(std::string_view fonte, std::uint64_t semente,
                                           const Puzzle& objetivo = OBJETIVO);
