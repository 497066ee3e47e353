// A board as the command line gives it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/board.h"
#include "oito/base/erro.h"

// Reads a board: the nine values 0 to 8, each once, row by row, each value
// one digit, with or without separators (blanks, commas, semicolons, line
// ends, and a slash after a row of three: "102345678", "1,0,2,3,4,5,6,7,8",
// "102 345 678", "1 0 2 / 3 4 5 / 6 7 8"); or a single number 1 to 8, that
// sample board. Otherwise an error (status 2) that says what is wrong: a
// character that is no digit, a slash that ends no row, a value out of 0 to
// 8, how many values there are, which is repeated, which is missing.
OuErro<Puzzle> ler_tabuleiro(std::string_view texto);

// Why no sequence of moves solves a board that resolvivel() refuses: the
// parity of its tiles' pairs out of order, said so that a learner can check it.
std::string motivo_impossivel(const Puzzle& partida, const Puzzle& objetivo = OBJETIVO);

// "o tabuleiro 021345678 nao tem solucao", naming the goal when it is not the usual one.
std::string sem_solucao(const Puzzle& partida, const Puzzle& objetivo = OBJETIVO);

// The board read as a nine-digit number, its values row by row.
std::uint64_t numero_do_tabuleiro(const Puzzle& p);
