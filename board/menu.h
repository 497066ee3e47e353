// The starting-board menu and its eight sample boards.
#pragma once

#include <array>
#include <iostream>
#include <string_view>

#include "board/board.h"

// The sample start boards, choice k at index k - 1; the same in both programs.
extern const std::array<Puzzle, 8> TABULEIROS_MENU;

// Each program's menu entries for choices 1 to 8; each starts with its own line end.
using TextosMenu = std::array<std::string_view, 8>;

inline constexpr std::string_view SEPARADOR = "----------------------------------";
inline constexpr std::string_view ESCOLHA_INVALIDA = "Escolha invalida: digite um numero de 1 a 8.";
inline constexpr std::string_view SEM_ESCOLHA =
    "Erro: a entrada terminou antes de uma escolha valida (1 a 8).";

// Shows the menu and reads a choice, asking again after anything that is not
// a number from 1 to 8. Returns the choice, or 0 when the input ends first.
int ler_escolha(const TextosMenu& textos, std::istream& in = std::cin,
                std::ostream& out = std::cout);

// Runs the menu, fills the board with the chosen sample and prints it.
// Returns false, having written nothing, when the input ends before a choice.
bool criar_puzzle(Puzzle& PUZZLE, const TextosMenu& textos, std::istream& in = std::cin,
                  std::ostream& out = std::cout);
