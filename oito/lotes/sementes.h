// The seeds of a batch and of each of its jobs.
#pragma once

#include <cstdint>

#include "board/board.h"
#include "oito/modelo/parametros.h"

// A job's own seed, from the batch's seed, the board and the run number
// alone, so that a job gives the same result whichever process, thread or
// order runs it: SplitMix64's mixing step applied to the batch's seed, then to
// that xor the board read as a nine-digit number, then to that xor the run.
// The run is counted in 64 bits: a board listed again with billions of runs
// numbers its runs beyond what an int holds.
std::uint64_t semente_do_trabalho(std::uint64_t semente, const Puzzle& tabuleiro,
                                  std::uint64_t execucao);

// The run that semente_do_trabalho() gives `semente_do_trabalho` on
// `tabuleiro` in the batch of `semente`: its inverse, so that a job's seed
// read back tells which run it can be (a run of a batch is below 2^31; a
// larger number, none).
std::uint64_t execucao_da_semente(std::uint64_t semente, const Puzzle& tabuleiro,
                                  std::uint64_t semente_do_trabalho);

// The seed of the batch of `metodo` for one combination of the parameters:
// the request's seed mixed with what the combination mixes into it
// (impressao_dos_parametros: only the parameters the method reads).
std::uint64_t semente_do_lote(std::uint64_t semente, const Parametros& parametros, Metodo metodo);
