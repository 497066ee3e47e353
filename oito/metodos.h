// The three methods run on one board, each reduced to the same record, so
// that they can be printed side by side, as JSON, or one line per batch job.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "evolver/corrida.h"
#include "seeker/busca.h"

struct ResultadoMetodo {
    std::string metodo;        // "busca", "genetico", "otimo"
    bool resolvido = false;    // the method reached the goal
    int movimentos = 0;        // as the method counts them (genetico: the best record's num_mov)
    std::vector<int> caminho;  // moves that reach the goal (genetico: the cleaned path)
    std::vector<int> genes;  // genetico: the best record's genes as counted, refused ones included
    std::optional<std::uint64_t> semente;  // genetico
    int fechados = 0;                      // busca: boards closed
    std::size_t nos = 0;                   // busca: nodes made, the root included
    int geracao = 0;           // genetico: generation of the best record (the one that sorts first)
    int linha = 0;             // genetico: its row in that generation
    int registros = 0;         // genetico: records made
    int primeira_geracao = 0;  // genetico: generation of the first record
    std::size_t explorados = 0;  // otimo: boards expanded
    double tempo_cpu = 0;        // seconds of this thread's CPU time
};

// The described depth-first search, on `buscador`'s memory.
ResultadoMetodo executar_busca(const Puzzle& PUZZLE, Buscador& buscador);

// The described genetic search with its generator seeded with `semente`;
// `observar` sees every generation once it has been scored.
ResultadoMetodo executar_genetico(const Puzzle& PUZZLE, std::uint64_t semente,
                                  const ObservadorGeracao& observar = {});

// A shortest solution.
ResultadoMetodo executar_otimo(const Puzzle& PUZZLE);

// The moves that `genes` make from `PUZZLE` up to the goal, with every
// refused gene dropped and every return to a board already passed cut out
// (the loop between the two visits goes): from the same board, the result
// reaches every board the genes end on and is never longer than they are.
// Genes after the goal are not looked at.
std::vector<int> limpar_caminho(const Puzzle& PUZZLE, const std::vector<int>& genes);
