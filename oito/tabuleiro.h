// A board as the command line gives it, and a board as text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "board/board.h"

// Reads a board: the nine values 0 to 8, each once, row by row, each value
// one digit, with or without separators (blanks, commas, semicolons, slashes:
// "102345678", "1,0,2,3,4,5,6,7,8", "102 345 678", "1 0 2 / 3 4 5 / 6 7 8");
// or a single number 1 to 8, that sample board. On failure returns nothing
// and says in `erro` what is wrong: a character that is no digit, a value
// out of 0 to 8, how many values there are, which is repeated, which is missing.
std::optional<Puzzle> ler_tabuleiro(std::string_view texto, std::string& erro);

// The nine values row by row, with no separators: "102345678".
std::string texto_tabuleiro(const Puzzle& PUZZLE);

// A character as an error message shows it: 'x', or its code when it does not print.
std::string caractere_legivel(char c);

// Why no sequence of moves solves a board that resolvivel() refuses: the
// parity of its tiles' pairs out of order, said so that a learner can check it.
std::string motivo_impossivel(const Puzzle& PUZZLE);
