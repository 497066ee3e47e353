// Replaying one chromosome from the start board and scoring it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "evolver/cromossomo.h"
#include "evolver/parametros.h"

struct Avaliacao {
    int aptidao;     // sum of the step scores of the boards passed through
    int movimentos;  // genes applied up to and including the goal; 0: not reached
};

// A board packed BITS_POR_CASA bits a cell, cell k at bits BITS_POR_CASA x k:
// a move is a few operations on one word and the goal test one comparison.
using Compacto = std::uint64_t;
inline constexpr int BITS_POR_CASA = 4;  // values 0 to 8

Compacto compactar(const Puzzle& PUZZLE);

// One row of the packed board: its three cells side by side.
inline constexpr int BITS_POR_LINHA = 3 * BITS_POR_CASA;
inline constexpr unsigned LINHAS_POSSIVEIS = 1u << BITS_POR_LINHA;

// What a run scores boards with: a board's step score (PesosDoPasso) is a
// sum over its three rows, each a function of the row's three values,
// linha[row][the row packed in BITS_POR_LINHA bits]; and the goal, packed.
// The vector code (planos.h) scores from the weights and the goal cell of
// each value (casas[v]) instead.
struct Pontuacao {
    std::array<std::array<std::uint16_t, LINHAS_POSSIVEIS>, 3> linha;
    Compacto objetivo;
    PesosDoPasso pesos;
    std::array<std::int8_t, 9> casas;
};

// The scoring of `pesos` toward `objetivo` (each value 0 to 8 once, weights
// within PESO_MAXIMO).
Pontuacao criar_pontuacao(const PesosDoPasso& pesos, const Puzzle& objetivo);

// That of the default weights toward the usual goal.
extern const Pontuacao PONTUACAO_PADRAO;

// A replay under way: the board reached, the cell of the blank after every
// gene replayed, the score summed so far, and once the goal is reached the
// genes applied up to it (0 before). Past the goal nothing more is scored and
// `p` stays the goal board, but `branco` goes on following the genes.
struct Percurso {
    Compacto p;
    int branco;
    int cont = 0;
    int movimentos = 0;
};

Percurso percurso_inicial(const Puzzle& PUZZLE);

// Replays genes [de, ate) from `percurso`. A gene that is no legal move
// leaves the board as it is and scores it again; once the goal is reached
// nothing more is scored, and the genes only move the blank.
Percurso percorrer(Percurso percurso, std::span<const int> genes, int de, int ate,
                   const Pontuacao& pontuacao = PONTUACAO_PADRAO);

// Replays a whole chromosome from the start board.
Avaliacao avaliar(const Percurso& inicio, std::span<const int> genes,
                  const Pontuacao& pontuacao = PONTUACAO_PADRAO);
Avaliacao avaliar(const Puzzle& PUZZLE, std::span<const int> genes,
                  const Pontuacao& pontuacao = PONTUACAO_PADRAO);

// Draws genes [de, end) from `gerador` as a random walk of legal moves from
// `percurso`, where genes [0, de) left the replay (the walk starts from its
// blank's cell), exactly as passeio_aleatorio draws them, and scores them on
// the way: the evaluation that replaying the whole chromosome would give.
Avaliacao passeio_avaliado(std::span<int> genes, int de, Percurso percurso, Gerador& gerador,
                           const Pontuacao& pontuacao = PONTUACAO_PADRAO);
