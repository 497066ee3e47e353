// The lab's errors as Python's exceptions, each carrying the lab's message:
// a wrong board, seed, method or parameter is a ValueError; a board without
// a solution toward its goal is oito.SemSolucao (a ValueError too), which
// also says the board and why; a file that cannot be read or written is an
// OSError.
#pragma once

#include <pybind11/pybind11.h>

#include "board/board.h"
#include "oito/base/erro.h"

// Adds SemSolucao to the module.
void registrar_erros(pybind11::module_& modulo);

[[noreturn]] void levantar(const Erro& erro);

// SemSolucao for `partida` toward `objetivo`.
[[noreturn]] void levantar_sem_solucao(const Puzzle& partida, const Puzzle& objetivo);

// The value, or its error raised.
template <typename T>
T ou_levantar(OuErro<T> lido) {
    if (!lido) levantar(lido.erro());
    return std::move(*lido);
}
