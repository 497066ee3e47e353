// Breadth first, as a graph search: a first-in first-out frontier, each
// board entered once.
#pragma once

#include "board/board.h"
#include "oito/buscas/procura.h"

// A shortest path to `objetivo` (procura.h for the counts). A child already
// seen (in the frontier or expanded) is dropped. Nothing is ever let go, so
// the boards held are all the boards seen. On a board that cannot reach the
// goal it expands the whole of its component (181,440 boards) and is not
// resolved.
Procura busca_em_largura(const Puzzle& partida, const Puzzle& objetivo = OBJETIVO);
