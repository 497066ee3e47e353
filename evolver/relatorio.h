// The final report of the solutions found.
#pragma once

#include <iostream>

#include "evolver/aptidao.h"

// Prints the records by fitness, best first (equal values in recording
// order), then the moves of the record that sorts first; or says that no
// solution was found. Ends with the closing banner. The records stay as given.
void imprimir_solucoes(const Solucoes& solucoes, std::ostream& out = std::cout);
