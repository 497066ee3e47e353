// The lab's command line: the commands, help in Portuguese, the version, and
// every wrong command line turned into one line on standard error and status 2.
#pragma once

#include "oito/comandos/contexto.h"

namespace CLI {
class App;
}

// Adds the program's commands to `app`; each command's file registers itself.
using Registro = void (*)(CLI::App& app, Contexto& contexto);

// The project's version, which the package also carries: OITO_VERSAO comes
// from the build (project() in CMakeLists.txt).
inline constexpr const char* VERSAO_OITO = "oito " OITO_VERSAO;

// Parses `argv` and runs the chosen command on the context's streams;
// returns the exit status.
int executar_oito(int argc, const char* const* argv, Contexto& contexto, Registro registrar);

// The same on standard input and output. Output that cannot be written, or
// memory that runs out, ends in one line on standard error and status 1.
int executar_no_terminal(int argc, const char* const* argv, Registro registrar);
