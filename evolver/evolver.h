// The evolver program's run: menu, board report, the genetic search, report.
#pragma once

#include <iostream>

// Menu, heuristic report, pause, search, report, pause. The search is seeded
// with semente_da_corrida() (aleatorio.h). Returns the exit status: 0, or 1
// when the input ends or fails before a choice or the output fails.
int executar_evolver(std::istream& in = std::cin, std::ostream& out = std::cout,
                     std::ostream& err = std::cerr, int fd_teclado = 0);
