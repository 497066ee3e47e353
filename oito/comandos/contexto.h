// What every command of the lab runs with: its streams, the clock that seeds
// an unseeded genetic search, and the exit status it leaves.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string_view>

#include "consola/estados.h"
#include "oito/base/erro.h"

namespace CLI {
class App;
}

// The clock seed of an unseeded run: the evolver's own (relogio_do_sistema).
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
    // The last error relatar() reported, for a caller that runs a command
    // in its own process and raises it in its own terms.
    std::optional<Erro> relatado = std::nullopt;
};

// Prints the error on `err`, one line: "Erro: " and its message, and for a
// wrong command line (status 2) the help of `comando` to read. Returns its status.
int relatar(Contexto& contexto, std::string_view comando, const Erro& erro);

// An option given an empty value ("--semente ''"), which is never what was
// meant: status 2, naming the option.
Erro valor_vazio(std::string_view opcao);

// Makes `executar` the command's action, its result the exit status; an
// option given an empty value is refused first (valor_vazio).
void ao_executar(CLI::App& comando, Contexto& contexto, std::function<int()> executar);
