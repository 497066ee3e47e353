// The starting-board menu: its texts, reading a choice, filling the board.
#pragma once

#include <array>
#include <iostream>
#include <string>
#include <string_view>

#include "board/board.h"
#include "board/tabuleiros.h"
#include "consola/mensagens.h"

// Each program's menu entries for choices 1 to 8; each starts with its own line end.
using TextosMenu = std::array<std::string_view, 8>;

inline constexpr std::string_view PROMPT = "\n----> ";
inline constexpr std::string_view SEPARADOR = "----------------------------------";
inline constexpr std::string_view ESCOLHA_INVALIDA = "Escolha invalida: digite um numero de 1 a 8.";
inline constexpr std::string_view SEM_ESCOLHA =
    "Erro: a entrada terminou antes de uma escolha valida (1 a 8).";

// How a menu read ended: with a choice from 1 to 8, at the end of the input
// (op 0, no erro), or on a read error (op 0, erro names its cause).
struct Escolha {
    int op = 0;
    std::string erro;
};

// Shows the menu and reads lines until one holds a choice: one integer from
// 1 to 8, alone on its line but for blanks (spaces, tabs) around it and a
// carriage return at its end. Blank lines are skipped; any other line is
// refused with ESCOLHA_INVALIDA and the prompt comes again. A last line
// without a newline counts as a line.
Escolha ler_escolha(const TextosMenu& textos, std::istream& in = std::cin,
                    std::ostream& out = std::cout);

// Runs the menu, fills the board with the chosen sample and prints it.
// Returns false, having written no cell and printed the reason on `err`,
// when the input ends or fails before a choice.
bool criar_puzzle(Puzzle& PUZZLE, const TextosMenu& textos, std::istream& in = std::cin,
                  std::ostream& out = std::cout, std::ostream& err = std::cerr);
