// What every command of the lab runs with: its streams, the clock that seeds
// an unseeded genetic search, and the exit status it leaves.
#pragma once

#include <cstdint>
#include <iostream>
#include <string_view>

// Exit statuses.
inline constexpr int STATUS_FEITO = 0;
inline constexpr int STATUS_FALHA_ES = 1;    // standard input or output failed
inline constexpr int STATUS_USO = 2;         // the command line is wrong
inline constexpr int STATUS_IMPOSSIVEL = 3;  // the board cannot be solved

// The same words as the two programs when standard input fails.
inline constexpr std::string_view FALHA_NA_LEITURA = "Erro: nao foi possivel ler a entrada: ";

// Nanoseconds of the calendar clock, as a seed.
std::uint64_t semente_do_relogio();

struct Contexto {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    // The file descriptor under `out`, when there is one, so that a command
    // can write blocks of whole lines straight to it; -1 otherwise.
    int fd_saida = -1;
    std::uint64_t (*relogio)() = semente_do_relogio;
    int status = STATUS_FEITO;
};

// Prints "Erro: <o_que>" and the hint to the command's help on `err`, one
// line; returns STATUS_USO.
int erro_de_uso(Contexto& contexto, std::string_view comando, std::string_view o_que);
