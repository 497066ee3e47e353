// The three methods run on one board, each giving its own result over the
// fields they share (resultado.h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "board/board.h"
#include "evolver/corrida.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/resultado.h"
#include "seeker/busca.h"

// Each method runs with `parametros` (accepted by ler_parametros), which its
// result keeps; the defaults are the seeker's and the evolver's.

// The depth-first search to depth 100 with a closed list, on `buscador`'s
// memory (a Buscador of parametros.busca()).
BuscaFeita executar_busca(const Puzzle& partida, Buscador& buscador,
                          const Parametros& parametros = {});

// The genetic search (1000 chromosomes of 90 moves, 1500 generations) with
// its generator seeded with `semente`; `observar` sees every generation once
// it has been scored.
GeneticoFeito executar_genetico(const Puzzle& partida, std::uint64_t semente,
                                const ObservadorGeracao& observar = {},
                                const Parametros& parametros = {});

// A shortest solution, by IDA*; on a board that cannot be solved, not solved.
OtimoFeito executar_otimo(const Puzzle& partida, const Parametros& parametros = {});

// Breadth first, iterative deepening (within parametros.orcamento), greedy
// or A* (guided by parametros.heuristica, the step score weighted by
// parametros.genetico.pesos) toward the goal: `metodo` is one of those that
// e_procura() names.
ResultadoMetodo executar_procura(Metodo metodo, const Puzzle& partida,
                                 const Parametros& parametros = {});

// The moves that `genes` make from `partida` up to the goal, with every
// refused gene dropped and every return to a board already passed cut out
// (the loop between the two visits goes): from the same board, the result
// reaches every board the genes end on and is never longer than they are.
// Genes after the goal are not looked at.
std::vector<int> limpar_caminho(const Puzzle& partida, const std::vector<int>& genes,
                                const Puzzle& objetivo = OBJETIVO);
