// The fresh random walks of a generation, drawn and scored: the bulk of a
// genetic run's work.
#pragma once

#include <cstddef>

#include "evolver/aleatorio.h"
#include "evolver/aptidao.h"
#include "evolver/avaliacao.h"

// Fills rows [de, end) of POPULACAO with random walks from `partida` and
// sets avaliacoes[row] to each one's evaluation: row after row, what
// passeio_avaliado gives, drawing from `gerador` in the same order. The
// vector code (vetores.h), when in use, draws and scores LARGURA_DOS_VETORES
// walks at a time. `avaliacoes` has a place for every row.
void passeios_avaliados(Populacao& POPULACAO, std::size_t de, const Percurso& partida,
                        Gerador& gerador, const Pontuacao& pontuacao, Avaliacoes& avaliacoes);
