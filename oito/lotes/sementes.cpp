/*
 * Derives the seeds of batches and jobs by mixing and xor, and works back from a job's seed to its
 * run.
 */
#include "oito/lotes/sementes.h"

#include "oito/base/numeros.h"
#include "oito/modelo/tabuleiro.h"

std::uint64_t semente_do_trabalho(std::uint64_t semente, const Puzzle& tabuleiro,
                                  std::uint64_t execucao) {
    return misturar(misturar(misturar(semente) ^ numero_do_tabuleiro(tabuleiro)) ^ execucao);
}

std::uint64_t execucao_da_semente(std::uint64_t semente, const Puzzle& tabuleiro,
                                  std::uint64_t semente_do_trabalho) {
    // Undoing the outer mixing leaves the inner hash xor the run, and the same hash cancels itself
    // out.
    return desmisturar(semente_do_trabalho) ^
           misturar(misturar(semente) ^ numero_do_tabuleiro(tabuleiro));
}

std::uint64_t semente_do_lote(std::uint64_t semente, const Parametros& parametros, Metodo metodo) {
    return semente ^ impressao_dos_parametros(parametros, metodo);
}
