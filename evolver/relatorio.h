// The final report of the solutions found.
#pragma once

#include <iostream>

#include "evolver/aptidao.h"

// Sorts the records by fitness (equal values keep their recording order) and
// prints them, then the moves of the record that sorts first; or says that no
// solution was found. Ends with the closing banner.
void imprimir_solucoes(Solucoes& solucoes, std::ostream& out = std::cout);
