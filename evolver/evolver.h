// The evolver's whole run: the genetic search and what it prints.
#pragma once

#include <iostream>

#include "evolver/aptidao.h"

inline constexpr int GERACOES = 1500;

// Seeds the generator, scores the initial population as generation 0, then
// breeds and scores GERACOES more generations; never stops early.
void evoluir(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
             VetAptidao& VET_APTIDAO, Solucoes& solucoes, std::ostream& out = std::cout);

// Menu, heuristic report, pause, search, report, pause. Returns the exit
// status: 0, or 1 when the input ends or fails before a choice or the output
// fails.
int executar_evolver(std::istream& in = std::cin, std::ostream& out = std::cout,
                     std::ostream& err = std::cerr, int fd_teclado = 0);
