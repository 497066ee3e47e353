// The seeker's whole run: banner, search, outcome and pause.
#pragma once

#include <iostream>

#include "seeker/estado.h"

// Announces the search from `raiz`, runs it on an emptied closed list and
// reports the outcome; true when the goal was reached.
bool resolver(ESTADO* raiz, std::ostream& out = std::cout);

// Menu, banner, search, outcome and pause. Returns the exit status: 0, or 1
// when the input ends before a choice.
int executar_seeker(std::istream& in = std::cin, std::ostream& out = std::cout,
                    std::ostream& err = std::cerr, int fd_teclado = 0);
