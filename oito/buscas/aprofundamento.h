// Iterative deepening: depth-limited depth-first searches with limits 0, 1,
// 2, ..., each board checked only against the boards of the current path, as
// the textbook does: memory for one path, at a cost that multiplies with
// every move of depth.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "oito/buscas/procura.h"

// What a run may generate by default: a few seconds of one core at most.
inline constexpr int ORCAMENTO_PADRAO = 20'000'000;

// A shortest path to `objetivo` (procura.h for the counts), generating at
// most `orcamento` nodes. Each round starts again from the start board and
// visits depth first: the goal test, then, below the round's limit, the
// children one at a time in move-code order, each generated and counted, and
// dropped when its board is on the path from the start to it (its parent
// included), else visited at once. The counts add up over the rounds. The
// boards held are those of the deepest path visited (start included). When
// a child would be the (orcamento + 1)th generated, the search stops there,
// not resolved, with `orcamento_esgotado`; a round that no limit cut short
// without the goal ends it, not resolved.
Procura aprofundamento_iterativo(const Puzzle& partida, std::uint64_t orcamento,
                                 const Puzzle& objetivo = OBJETIVO);
