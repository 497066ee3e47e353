// Batches that a test stops, holds or watches while they run. What the test
// needs of them is time: a signal at a random moment must land before the
// end, a run held once a line is out must still have jobs to do, threads must
// live long enough to be counted. The sanitizers make each job some five
// times as long, which would buy only a longer wait: under them the same kind
// of batch has fewer jobs, and lasts as long as the optimised one or longer.
#pragma once

#include <cstddef>

#ifdef OITO_SANITIZE
// The depth-first search of random boards with -j2, about 3 s; its file still
// spans more than one of the 64 KiB blocks that --continuar reads back.
inline constexpr std::size_t TABULEIROS_DO_LOTE = 300;
// The same search on one CPU, about 2 s.
inline constexpr std::size_t TABULEIROS_NUM_NUCLEO = 100;
// A genetic job of the default's length, about 2 s.
inline constexpr int GERACOES_LONGAS = 1500;
#else
// About 1.6 s.
inline constexpr std::size_t TABULEIROS_DO_LOTE = 800;
// About 1.2 s.
inline constexpr std::size_t TABULEIROS_NUM_NUCLEO = 300;
// Four times the default's length, about 1.7 s.
inline constexpr int GERACOES_LONGAS = 6000;
#endif
