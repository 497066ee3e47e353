// The starting-board menu and its eight sample boards.
#pragma once

#include <array>
#include <iostream>
#include <string_view>

#include "board/board.h"

inline constexpr std::array<Puzzle, 8> TABULEIROS_MENU{{
    {{{1, 0, 2}, {3, 4, 5}, {6, 7, 8}}},
    {{{7, 2, 4}, {5, 0, 6}, {8, 3, 1}}},
    {{{8, 0, 6}, {5, 4, 7}, {2, 3, 1}}},
    {{{3, 1, 2}, {4, 0, 5}, {6, 7, 8}}},
    {{{3, 1, 2}, {4, 5, 0}, {6, 7, 8}}},
    {{{6, 8, 2}, {5, 1, 7}, {4, 3, 0}}},
    {{{1, 8, 3}, {2, 6, 4}, {7, 5, 0}}},
    {{{6, 1, 2}, {7, 3, 4}, {5, 8, 0}}},
}};

// Menu entries for choices 1 to 8; each starts with its own line end.
using TextosMenu = std::array<std::string_view, 8>;

inline constexpr TextosMenu TEXTOS_EVOLVER{
    "\ndigite 1- exemplo(1 mov)",    "\ndigite 2- exemplo(~94 mov)",
    "\ndigite 3- exemplo(~137)",     "\ndigite 4- exemplo(~2 mov)",
    "\ndigite 5- exemplo(~3 mov)",   "\ndigite 6- exemplo(~84 mov)",
    "\ndigite 7- exemplo(~300 mov)", "\ndigite 8- exemplo(~316 mov)",
};

inline constexpr TextosMenu TEXTOS_SEEKER{
    "\ndigite 1- quase ordenado(1 mov)",         "\ndigite 2- exemplo do Ondak(~94 mov)",
    "\ndigite 3- exemplo do Pelmo(~137)",        "\ndigite 4- exemplo facil de resolver(~2 mov)",
    "\ndigite 5- exemplo medio de resolver(~3)", "\ndigite 6- exemplo tp1 quiltor(~84 mov)",
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)", "\ndigite 8- exemplo tp1 quiltor(~316 mov)",
};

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
