// The genetic search written out plainly, step by step, on plain arrays: an
// oracle to run beside the evolver, fed the same draws. It uses nothing of
// the evolver's own code, only the board core's blank search and move, and a
// generator of the same kind; it measures the boards itself. Speed is not its
// aim: every row is replayed and scored every generation. Every number of the
// search is a field of Parametros, the evolver's values by default.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <pcg_random.hpp>
#include <vector>

#include "board/board.h"

namespace transcricao {

inline constexpr int QTD_REGISTROS = 10000;

struct Parametros {
    int individuos = 1000;
    int genes = 90;
    int qtd_crom = 100;  // the elite
    int cross = 36;      // the crossover cut
    int qtd_cross = 10;  // crossover pairs
    int mutacao = 18;    // mutants
    int peso_trocadas = 36;
    int peso_manhattan = 18;
    int peso_inversoes = 2;
    Puzzle objetivo{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}};
};

using apontador = int*;

// One run of the search: everything the program's main would own.
struct Busca {
    Parametros P;
    Puzzle PUZZLE;  // the start board; every step puts it back as it found it
    // The rows of both populations, and the pointers to them. Pointers keep
    // the rows they were given, except in `ordena` (see there).
    std::vector<int> LINHAS;
    std::vector<apontador> POPULACAO;
    std::vector<apontador> POP_AUX;
    std::vector<int> VET_APTIDAO;
    int geracao = 0;
    int cont_solucao = 0;
    int num_mov[QTD_REGISTROS];
    int ind_mov[QTD_REGISTROS];
    int gera_mov[QTD_REGISTROS];
    int apt_mov[QTD_REGISTROS];
    std::vector<int> movimentos;  // the genes of the most recent record
    // The moves of every record, in the order made, so that the report can
    // show those of the record that sorts first.
    std::vector<std::vector<int>> MOVIMENTOS_REGISTRO;
    pcg32 gerador;  // seeded once for the whole run
};

// A run from `inicio`, its generator seeded with `semente`.
std::unique_ptr<Busca> nova_busca(const Puzzle& inicio, std::uint64_t semente,
                                  const Parametros& P = {});

// The random legal move: candidates in code order, one draw modulo their
// count; the move is applied to the board.
int sortear_movimento(Busca& b, Puzzle& PUZZLE);

// `individuos` random walks of `genes` legal moves from the start board.
void populacao_inicial(Busca& b);

// Scores every row as generation `geracao` and records the solutions that beat
// the most recent record, printing the progress marks to `out`.
void aptidao(Busca& b, std::ostream& out);

// Straight insertion sort of the rows by fitness, lowest first.
void ordena(Busca& b);

// Ranking, elite, crossover, mutation (a row for each of the builds: rows
// 120 to 137 by default), refill (from row 138 by default), copy back.
void operadores(Busca& b);

// Generation 0: the initial population, scored.
void geracao_inicial(Busca& b, std::ostream& out);

// One more generation: geracao + 1, bred and scored.
void geracao_seguinte(Busca& b, std::ostream& out);

// The records in the order the report prints them: sorted by fitness by
// insertion, equal values in the order made; each entry a record's index.
std::vector<int> ordem_dos_registros(const Busca& b);

// The final report: the records in that order, then the moves of the record
// that sorts first, then the closing banner. The run may go on after it.
void relatorio(const Busca& b, std::ostream& out);

}  // namespace transcricao
