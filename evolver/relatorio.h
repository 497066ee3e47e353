// The final report of the solutions found.
#pragma once

#include <iostream>

#include "evolver/aptidao.h"

// Prints the progress mark of the record just made (see AoRegistrar):
// "\nAchei!!!\n1" for the first, a tab and its number for each later one,
// flushed so that a person watching sees the search advance.
void imprimir_marca(const Solucoes& solucoes, std::ostream& out = std::cout);

// What prints each record's mark on `out`, for a run to tell.
AoRegistrar marcas_em(std::ostream& out);

// Prints the records by fitness, best first (equal values in recording
// order), then the moves of the record that sorts first; or says that no
// solution was found. Ends with the closing banner. The records stay as given.
void imprimir_solucoes(const Solucoes& solucoes, std::ostream& out = std::cout);
