// Files named on the command line: read whole, or written whole, each failure
// an error that names the file and the cause.
#pragma once

#include <functional>
#include <iostream>
#include <optional>
#include <string>

#include "oito/erro.h"

// The whole text of the file. Missing, a folder or unreadable: status 2, the
// name and the cause ("No such file or directory", "Is a directory", ...).
OuErro<std::string> ler_arquivo(const std::string& nome);

// Creates the file and writes it with `escrever`; when it cannot be created
// or written, status 1 with the name and the cause.
std::optional<Erro> escrever_arquivo(const std::string& nome,
                                     const std::function<void(std::ostream&)>& escrever);
