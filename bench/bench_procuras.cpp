#include <benchmark/benchmark.h>

#include "board/otimo.h"
#include "oito/buscas/aprofundamento.h"
#include "oito/buscas/largura.h"
#include "oito/buscas/melhor_primeiro.h"

namespace {

// The two boards 31 moves from the goal, the most any board needs.
const Puzzle DISTANTES[2]{{{{8, 0, 6}, {5, 4, 7}, {2, 3, 1}}}, {{{8, 7, 6}, {0, 4, 1}, {2, 5, 3}}}};

// A board 20 moves away, where iterative deepening's rounds already cost
// millions of nodes.
const Puzzle VINTE{{{0, 1, 2}, {3, 4, 8}, {7, 6, 5}}};

void contar(benchmark::State& state, const Procura& p) {
    state.counters["gerados"] = static_cast<double>(p.gerados);
    state.counters["expandidos"] = static_cast<double>(p.expandidos);
    state.counters["movimentos"] = static_cast<double>(p.caminho.size());
}

void BM_a_estrela_manhattan(benchmark::State& state) {
    const Puzzle& PUZZLE = DISTANTES[state.range(0)];
    Procura p;
    for (auto _ : state) {
        p = melhor_primeiro(PUZZLE, Ordem::a_estrela, Heuristica::manhattan_sem_branco);
        benchmark::DoNotOptimize(p);
    }
    contar(state, p);
}
BENCHMARK(BM_a_estrela_manhattan)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_a_estrela_trocadas(benchmark::State& state) {
    const Puzzle& PUZZLE = DISTANTES[state.range(0)];
    Procura p;
    for (auto _ : state) {
        p = melhor_primeiro(PUZZLE, Ordem::a_estrela, Heuristica::trocadas_sem_branco);
        benchmark::DoNotOptimize(p);
    }
    contar(state, p);
}
BENCHMARK(BM_a_estrela_trocadas)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_guloso_passo(benchmark::State& state) {
    const Puzzle& PUZZLE = DISTANTES[state.range(0)];
    Procura p;
    for (auto _ : state) {
        p = melhor_primeiro(PUZZLE, Ordem::guloso, Heuristica::passo);
        benchmark::DoNotOptimize(p);
    }
    contar(state, p);
}
BENCHMARK(BM_guloso_passo)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// Breadth first to a board 31 moves away, and over the whole component of
// a board that cannot reach the goal (two tiles exchanged).
void BM_largura(benchmark::State& state) {
    const Puzzle sem_saida{{{0, 2, 1}, {3, 4, 5}, {6, 7, 8}}};
    const Puzzle& PUZZLE = state.range(0) < 2 ? DISTANTES[state.range(0)] : sem_saida;
    Procura p;
    for (auto _ : state) {
        p = busca_em_largura(PUZZLE);
        benchmark::DoNotOptimize(p);
    }
    contar(state, p);
}
BENCHMARK(BM_largura)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Iterative deepening: items are nodes generated, so that the rate is its
// nodes per second; one run at the default budget on a board it cannot
// finish, and one to a board 20 moves away.
void BM_aprofundamento(benchmark::State& state) {
    const Puzzle& PUZZLE = state.range(0) == 0 ? DISTANTES[0] : VINTE;
    Procura p;
    std::int64_t nos = 0;
    for (auto _ : state) {
        p = aprofundamento_iterativo(PUZZLE, ORCAMENTO_PADRAO);
        benchmark::DoNotOptimize(p);
        nos += static_cast<std::int64_t>(p.gerados);
    }
    state.SetItemsProcessed(nos);
    contar(state, p);
}
BENCHMARK(BM_aprofundamento)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// For comparison, on the same boards: the lab's IDA* and the breadth-first
// table of every distance.
void BM_ida_distantes(benchmark::State& state) {
    const Puzzle& PUZZLE = DISTANTES[state.range(0)];
    ResultadoOtimo r;
    for (auto _ : state) {
        r = otimo_ida(PUZZLE);
        benchmark::DoNotOptimize(r);
    }
    state.counters["explorados"] = static_cast<double>(r.explorados);
}
BENCHMARK(BM_ida_distantes)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

void BM_tabela_distantes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(construir_distancias(DISTANTES[state.range(0)]));
}
BENCHMARK(BM_tabela_distantes)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
