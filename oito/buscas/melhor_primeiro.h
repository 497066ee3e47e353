// The best-first searches, as graph searches: greedy (the frontier ordered
// by the estimate alone) and A* (by moves made plus the estimate).
#pragma once

#include "board/board.h"
#include "evolver/parametros.h"
#include "oito/buscas/heuristicas.h"
#include "oito/buscas/procura.h"

// Which of the two orders the frontier.
enum class Ordem { guloso, a_estrela };

// A path to `objetivo` (procura.h for the counts), guided by `heuristica`
// (weighted by `pesos` when it is the step score). The next board expanded
// is the one of the frontier with the least f (A*: moves made + estimate;
// greedy: the estimate), among equal f the least estimate, then the one
// generated first. A child already expanded is dropped. Greedy drops a child
// already in the frontier; A* drops it unless it comes by fewer moves, when
// it takes the frontier's entry over as if generated now (its moves, its
// parent and its place among equals). No board is expanded twice, so that
// with an estimate that is not admissible A* may return a longer path.
// Nothing is let go: the boards held are all the boards seen. On a board that
// cannot reach the goal, every board of its component is expanded.
Procura melhor_primeiro(const Puzzle& partida, Ordem ordem, Heuristica heuristica,
                        const Puzzle& objetivo = OBJETIVO, const PesosDoPasso& pesos = {});
