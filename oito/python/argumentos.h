// A call's keyword arguments as the command line's options: each name a row
// of the lab's parameter table, so that a parameter added to the table is an
// argument here with nothing more, read and refused by the same code as the
// option.
#pragma once

#include <pybind11/pybind11.h>

#include <string>

#include "oito/modelo/parametros.h"

// Each argument's value as its option's text: a whole number, a board (any
// form `oito` takes), a heuristic's name; with `varredura`, a list or tuple
// of them, for a sweep. A name that no row has, or an empty list, raises
// ValueError with the lab's message; a value the option refuses is left to
// the reader of the options, which words why.
OpcoesParametros opcoes_dos_argumentos(const pybind11::dict& argumentos, bool varredura);

// A board, seed or method given as a number or as text: the text the
// command line would have been given.
std::string texto_do_argumento(pybind11::handle valor);
