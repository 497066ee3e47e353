// The seeker's whole run: banner, search, outcome and pause.
#pragma once

#include <iostream>

#include "seeker/busca.h"
#include "seeker/estado.h"

// Announces the search from `raiz`, runs it with `buscador` and reports the
// outcome; true when the goal was reached. Searches nothing when the
// announcement could not be written.
bool resolver(Buscador& buscador, ESTADO* raiz, std::ostream& out = std::cout);

// Menu, banner, search, outcome and pause. Returns the exit status: 0, or 1
// when the input ends or fails before a choice or the output fails.
int executar_seeker(std::istream& in = std::cin, std::ostream& out = std::cout,
                    std::ostream& err = std::cerr, int fd_teclado = 0);
