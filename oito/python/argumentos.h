// A call's keyword arguments as the command line's options: each name a row
// of the lab's parameter table, so that a parameter added to the table is an
// argument here with nothing more, read and refused by the same code as the
// option.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

#include "oito/modelo/parametros.h"

// Each argument's value as its option's text: a whole number, a board (any
// form `oito` takes), a heuristic's name; with `varredura`, a list or tuple
// of them, for a sweep. A name that no row has, or an empty list, raises
// ValueError with the lab's message; a value the option refuses is left to
// the reader of the options, which words why.
OpcoesParametros opcoes_dos_argumentos(const pybind11::dict& argumentos, bool varredura);

// A value as the command line would have been given it: a number or text as
// it is written, a list or tuple as its values separated by commas.
std::string texto_do_argumento(pybind11::handle valor);

// The same, for `opcao`: an empty text raises ValueError, as the command
// line refuses an empty option (valor_vazio).
std::string texto_da_opcao(pybind11::handle valor, std::string_view opcao);
