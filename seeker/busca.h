// Depth-first search to a fixed depth, pruned by the closed list, and the
// seeker's whole run.
#pragma once

#include <iostream>

#include "seeker/estado.h"

inline constexpr int PROFUNDIDADE_MAXIMA = 100;

// 1 when the goal lies in the subtree of `estado` (the goal message has then
// been printed), else 0. `cont_fechado` counts the closed list's entries.
int busca(ESTADO* estado, int profundidade, int& cont_fechado, std::ostream& out = std::cout);

// Announces the search from `raiz`, runs it on an emptied closed list and
// reports the outcome; true when the goal was reached.
bool resolver(ESTADO* raiz, std::ostream& out = std::cout);

// Menu, banner, search, outcome and pause. Returns the exit status: 0, or 1
// when the input ends before a choice.
int executar_seeker(std::istream& in = std::cin, std::ostream& out = std::cout,
                    std::ostream& err = std::cerr, int fd_teclado = 0);
