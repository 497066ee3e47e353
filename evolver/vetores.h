// Which build of the hot loops the runs use. The fresh random walks of a
// generation come in two builds that give the same rows and the same
// scores: plain code that runs on any processor, and vector code that draws
// and scores many walks side by side, built for AVX2 (x86-64 processors from
// about 2013 on) and chosen at run time, so that the programs still run on
// any x86-64. A WebAssembly build with SIMD128 has its own vector code.
#pragma once

// Whether this processor and this build can run the vector code.
bool ha_vetores();

// Whether the runs use it now: by default whenever they can, except in a
// build with the address sanitizer, where it is the slower one.
bool usando_vetores();

// Makes every later run use the vector code or the plain code: for tests and
// benchmarks that compare the two. The vector code only where ha_vetores().
void usar_vetores(bool sim);

// The vector code, where this build has it: OITO_VETORES defined, and walks
// handled LARGURA_DOS_VETORES at a time. Windows builds go without: their
// compiler does not align the stack for AVX2's spills.
#if defined(__x86_64__) && !defined(_WIN32) && (defined(__GNUC__) || defined(__clang__))
#define OITO_VETORES 1
inline constexpr int LARGURA_DOS_VETORES = 32;
#elif defined(__wasm_simd128__)
#define OITO_VETORES 1
inline constexpr int LARGURA_DOS_VETORES = 16;
#endif

#ifdef OITO_VETORES
#include <cstdint>
#include <span>

#include "evolver/aleatorio.h"
#include "evolver/avaliacao.h"

// Draws LARGURA_DOS_VETORES random walks of `genes` moves each from the
// blank's cell `casa`, walk w as passeio_aleatorio would draw it from
// `gerador` after genes x w draws, without changing `gerador`. Step t of
// walk w: movimentos[LARGURA_DOS_VETORES x t + w] its move,
// destinos[LARGURA_DOS_VETORES x t + w] RESTOS_POR_CASA x the cell it takes
// the blank to (passo.h).
void passear_vetorial(const Gerador& gerador, int genes, int casa, std::uint8_t* movimentos,
                      std::int8_t* destinos);

// Copies the moves that passear_vetorial left in `movimentos` into the
// genes of walks [0, linhas): walk w's into the `genes` ints from
// linha + genes x w on.
void copiar_movimentos_vetorial(const std::uint8_t* movimentos, int genes, int* linha, int linhas);

// planos::avaliar (planos.h) built for this build's vector instructions.
void avaliar_vetorial(const std::int8_t* destinos, int passos, const Percurso& inicio,
                      const Pontuacao& pontuacao, Avaliacao* saida, int linhas);
#endif
