#include <benchmark/benchmark.h>

#include "board/otimo.h"
#include "board/tabuleiros.h"

namespace {

// The whole table: a breadth-first search from the goal over all 181,440
// solvable boards, what the first distancia_otima pays.
void BM_construir_distancias(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(construir_distancias());
}
BENCHMARK(BM_construir_distancias)->Unit(benchmark::kMillisecond);

// One lookup in the built table (the parity, the rank, one entry).
void BM_distancia_otima(benchmark::State& state) {
    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    benchmark::DoNotOptimize(distancia_otima(OBJETIVO));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(distancia_otima(todos[i]));
        i = (i + 7919) % todos.size();
    }
}
BENCHMARK(BM_distancia_otima);

// A shortest path read off the built table, for a board 31 moves away.
void BM_caminho_otimo(benchmark::State& state) {
    benchmark::DoNotOptimize(distancia_otima(OBJETIVO));
    for (auto _ : state) benchmark::DoNotOptimize(caminho_otimo(TABULEIROS_MENU[2]));
}
BENCHMARK(BM_caminho_otimo)->Unit(benchmark::kMicrosecond);

// IDA* on the two boards 31 moves away (0: menu board 3, 1: 8 7 6 / 0 4 1 / 2 5 3).
void BM_otimo_ida(benchmark::State& state) {
    const Puzzle distante{{{8, 7, 6}, {0, 4, 1}, {2, 5, 3}}};
    const Puzzle& PUZZLE = state.range(0) == 0 ? TABULEIROS_MENU[2] : distante;
    ResultadoOtimo r;
    for (auto _ : state) {
        r = otimo_ida(PUZZLE);
        benchmark::DoNotOptimize(r);
    }
    state.counters["explorados"] = static_cast<double>(r.explorados);
}
BENCHMARK(BM_otimo_ida)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
