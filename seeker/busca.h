// Depth-first search to a fixed depth, pruned by the closed list.
#pragma once

#include <iostream>

#include "seeker/estado.h"

inline constexpr int PROFUNDIDADE_MAXIMA = 100;

// 1 when the goal lies in the subtree of `estado` (the goal message has then
// been printed), else 0. `cont_fechado` counts the closed list's entries.
int busca(ESTADO* estado, int profundidade, int& cont_fechado, std::ostream& out = std::cout);
