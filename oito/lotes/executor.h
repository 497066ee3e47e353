// Runs the jobs of a batch on several threads and writes one line per job,
// in the order of the jobs whatever order they finish in, each line whole
// and as soon as every line before it is out.
#pragma once

#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "oito/base/erro.h"
#include "oito/lotes/partes.h"
#include "oito/lotes/trabalhos.h"
#include "oito/sistema/arquivo.h"

// What a thread does with a job: its line of output, without the newline.
using FazerTrabalho = std::function<std::string(const Trabalho&)>;
// Makes one memory of what jobs reuse (a search's nodes and closed list): the
// jobs that run on it run one at a time, on whichever thread holds it, and
// share it with no other.
using NovoTrabalhador = std::function<FazerTrabalho()>;

// The most bytes that one write puts in a pipe in one piece (PIPE_BUF on
// Linux): lines go out in groups no longer than this, or alone when one is
// longer, so that processes writing to one pipe or file never cut each
// other's lines.
inline constexpr std::size_t BLOCO_INTEIRO = 4096;

struct FimDosTrabalhos {
    std::size_t escritos = 0;  // lines written: the first of `indices`, in order
    int threads = 0;           // threads that ran: fewer than asked when some could not start or
                               // get memory
    bool parado = false;       // `parar` said so before the last job began
};

// "\r" and done of total, jobs per second and time left, for a terminal: the
// line overwrites itself.
std::string linha_de_progresso(std::size_t feitos, std::size_t total, double segundos);

// Runs jobs `indices` of `lote` on up to `threads` threads (never more than
// the jobs; a thread the system refuses to start is one fewer), each with a
// memory of its own that `novo` makes, and writes their lines to `destino`,
// in the order of `indices`. Memory running out is one thread fewer, never
// the batch: a memory that `novo` cannot make, or that runs out within a job
// (std::bad_alloc), goes with its thread, and that job runs again on another;
// when none is left, that exception is thrown here, after every line
// finished before it is written. Jobs begun and not yet written are never
// more than twice the jobs that run at once: a thread done that far ahead of
// a slow job waits for it, so that a kill loses at most that many jobs,
// finished or not. Before each job a thread asks `parar` (when given): once
// it says so no job starts, and the jobs under way finish and are written.
// When a write fails, no job starts, nothing more is written and the error is
// `destino`'s. With `progresso`, a progress line goes there a few times a
// second and once at the end. Any other exception thrown by a job stops the
// others and is thrown again here, after every line finished before it is
// written.
OuErro<FimDosTrabalhos> executar_trabalhos(const Lote& lote, const IndicesDaParte& indices,
                                           int threads, const NovoTrabalhador& novo,
                                           DestinoDeLinhas& destino,
                                           const std::function<bool()>& parar = {},
                                           std::ostream* progresso = nullptr);
