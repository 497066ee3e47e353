// The searches that stand between the blind depth-first search and the
// genetic one: breadth first, iterative deepening, greedy best first and A*.
// They share one way of counting, so that their figures sit in one table:
// - a board's children are the boards its legal moves make, in move-code order
//   (CIMA, BAIXO, ESQUERDA, DIREITA), the board it came from among them;
// - a node is generated when it is made as a child (every child counts, even
//   one dropped at once as already seen); the start board is not counted;
// - a node is expanded when its children are generated; the goal test is made
//   on the node about to be expanded, the start board first, and the goal
//   ends the search unexpanded;
// - the boards held are the distinct boards the search keeps at once
//   (frontier and closed together, the start board included).
#pragma once

#include <cstdint>
#include <vector>

#include "board/board.h"

struct Procura {
    bool resolvido = false;           // the goal was reached
    bool orcamento_esgotado = false;  // stopped by its budget of generated nodes
    std::vector<int> caminho;         // move codes from the start to the goal
    std::uint64_t gerados = 0;        // nodes generated, the start board not counted
    std::uint64_t expandidos = 0;     // nodes expanded
    std::uint64_t mantidos = 0;       // the most boards held at once
    bool operator==(const Procura&) const = default;
};
