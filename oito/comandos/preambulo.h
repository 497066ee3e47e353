// What the commands on one board read first: the board, the seed, and whether
// the board can be solved at all.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/board.h"
#include "oito/base/erro.h"
#include "oito/modelo/parametros.h"

struct Preambulo {
    Puzzle partida{};
    std::optional<std::uint64_t> semente;  // none: the clock's, when a run needs one
    bool resolvivel = false;               // the parity test toward the goal, done here once
    Parametros parametros;                 // the searches' and the goal
};

// Reads TABULEIRO, when given (not empty) the seed, and the parameters of
// the methods asked for. A malformed board or seed, or a refused parameter
// (one that none of `metodos` reads among them), is an error naming it
// (status 2).
OuErro<Preambulo> ler_preambulo(std::string_view tabuleiro, std::string_view semente = {},
                                const OpcoesParametros& parametros = {},
                                const MetodosPedidos& metodos = TODOS_OS_METODOS_PEDIDOS);
