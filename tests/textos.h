// What the programs print, written out in full as a user reads it, for the
// tests to compare against. Nothing here is taken from the programs' code.
#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace textos {

inline const std::string PROMPT = "\n----> ";

inline const std::string MENU_EVOLVER =
    "\ndigite 1- exemplo(1 mov)"
    "\ndigite 2- exemplo(~94 mov)"
    "\ndigite 3- exemplo(~137)"
    "\ndigite 4- exemplo(~2 mov)"
    "\ndigite 5- exemplo(~3 mov)"
    "\ndigite 6- exemplo(~84 mov)"
    "\ndigite 7- exemplo(~300 mov)"
    "\ndigite 8- exemplo(~316 mov)"
    "\n----> ";

inline const std::string MENU_SEEKER =
    "\ndigite 1- quase ordenado(1 mov)"
    "\ndigite 2- exemplo do Ondak(~94 mov)"
    "\ndigite 3- exemplo do Pelmo(~137)"
    "\ndigite 4- exemplo facil de resolver(~2 mov)"
    "\ndigite 5- exemplo medio de resolver(~3)"
    "\ndigite 6- exemplo tp1 quiltor(~84 mov)"
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)"
    "\ndigite 8- exemplo tp1 quiltor(~316 mov)"
    "\n----> ";

// A refused line, and the prompt that follows it.
inline const std::string RECUSA = "Escolha invalida: digite um numero de 1 a 8.\n\n----> ";

// On standard error when the input ends before a valid choice.
inline const std::string SEM_ESCOLHA =
    "Erro: a entrada terminou antes de uma escolha valida (1 a 8).\n";

// The pause's prompt, and the line end that follows it at once when the input
// is not a terminal (as it follows the key on one).
inline const std::string PAUSA = "Pressione qualquer tecla para continuar. . . \n";

inline const std::string SEPARADOR = "----------------------------------\n";

// Menu board 1 as the printout shows it.
inline const std::string IMPRESSAO_1 = "\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n";

inline const std::string ACABOU =
    "\n---------------------------- acabou ---------------------------------------\n";

// What is known of each menu board: its three distances from the goal, the
// depth at which the seeker reaches the goal, how many boards it closes on
// the way and how many child nodes its expansions make (the root aside).
struct Tabuleiro {
    int escolha;
    int trocadas, manhattan, inversoes;
    int profundidade, fechados;
    std::size_t filhos;
};

inline constexpr std::array<Tabuleiro, 8> TABULEIROS{{
    {1, 2, 2, 1, 29, 29, 83},
    {2, 9, 20, 0, 94, 79800, 221045},
    {3, 8, 22, 1, 91, 143187, 381448},
    {4, 3, 4, 0, 2, 147542, 403760},
    {5, 4, 6, 0, 97, 95191, 253632},
    {6, 8, 18, 1, 98, 56604, 157256},
    {7, 9, 20, 0, 100, 86101, 238434},
    {8, 7, 14, 0, 100, 39530, 109997},
}};

}  // namespace textos
