// Fitness of every chromosome of a generation (lower is better) and the
// records of the solutions found on the way.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "evolver/avaliacao.h"
#include "evolver/cromossomo.h"

// One fitness value per row.
using VetAptidao = std::vector<int>;

// Each row's evaluation where it is already known: rows scored while they
// were drawn, and the elite, whose scores carry over. DESCONHECIDA marks a
// row still to be replayed.
using Avaliacoes = std::vector<Avaliacao>;
inline constexpr Avaliacao DESCONHECIDA{-1, 0};

inline Avaliacoes nada_avaliado(std::size_t linhas) {
    return Avaliacoes(linhas, DESCONHECIDA);
}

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
    // among equals), as many as it made, and that record's index among the
    // records.
    Cromossomo movimentos;
    int melhor = 0;
};

// Told of each record as soon as it is made (record cont_solucao - 1).
using AoRegistrar = std::function<void(const Solucoes&)>;

// Scores every row of the population into VET_APTIDAO and records each
// solution that beats the most recent record in fitness or in move count,
// telling `registrado` of it. Rows are taken in order; a row whose
// evaluation is known in `avaliacoes` is not replayed, and every row's
// evaluation is there on return.
void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, Avaliacoes& avaliacoes, const AoRegistrar& registrado = {},
             const Pontuacao& pontuacao = PONTUACAO_PADRAO);

// The same with nothing known beforehand.
void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, const AoRegistrar& registrado = {},
             const Pontuacao& pontuacao = PONTUACAO_PADRAO);
