// Fitness of every chromosome (lower is better) and the records of the
// solutions found on the way.
#pragma once

#include <array>
#include <iostream>

#include "evolver/cromossomo.h"

using VetAptidao = std::array<int, TAM_POPULACAO>;

inline constexpr int CAPACIDADE_SOLUCOES = 10000;

// Record k (k < cont_solucao) is entry k of the four parallel arrays, in the
// order the records were made. Once full, no more records are made.
struct Solucoes {
    std::array<int, CAPACIDADE_SOLUCOES> num_mov;   // moves up to and including the goal
    std::array<int, CAPACIDADE_SOLUCOES> ind_mov;   // row in its generation
    std::array<int, CAPACIDADE_SOLUCOES> gera_mov;  // generation
    std::array<int, CAPACIDADE_SOLUCOES> apt_mov;   // fitness
    int cont_solucao = 0;
    // The moves of the record that sorts first (lowest fitness, earliest
    // among equals), and that record's index among the unsorted records.
    Cromossomo movimentos;
    int melhor = 0;
};

struct Avaliacao {
    int aptidao;     // sum of the scores of the boards passed through
    int movimentos;  // genes applied up to and including the goal; 0: not reached
};

// Replays `genes` from the start board, summing over the boards passed
// through 36 x misplaced cells + 18 x Manhattan + 2 x reversed pairs. Genes
// after the goal are ignored.
Avaliacao avaliar(const Puzzle& PUZZLE, const Cromossomo& genes);

// Scores every row of the population into VET_APTIDAO and records each
// solution that beats the most recent record in fitness or in move count,
// printing a progress mark for it.
void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, std::ostream& out = std::cout);
