// Runs the jobs of a batch on several threads and writes one line per job,
// in the order of the jobs whatever order they finish in.
#pragma once

#include <cstddef>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "oito/trabalhos.h"

// What one thread does with a job: its line of output, without the newline.
using FazerTrabalho = std::function<std::string(const Trabalho&)>;
// Called once on each thread, so that a thread owns what its jobs reuse (a
// search's memory) and shares nothing with the others.
using NovoTrabalhador = std::function<FazerTrabalho()>;

// "\r" and done of total, jobs per second and time left, for a terminal: the
// line overwrites itself.
std::string linha_de_progresso(std::size_t feitos, std::size_t total, double segundos);

// Runs jobs `indices` of `lote` on `threads` threads and writes their lines to
// `out`, in the order of `indices`. With `progresso`, a progress line goes
// there a few times a second and once at the end. Stops taking jobs when
// `out` fails and returns false then. An exception thrown by a job (memory
// running out) stops the others and is thrown again here.
bool executar_trabalhos(const Lote& lote, const std::vector<std::size_t>& indices, int threads,
                        const NovoTrabalhador& novo, std::ostream& out,
                        std::ostream* progresso = nullptr);
