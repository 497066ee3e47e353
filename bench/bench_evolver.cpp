#include <benchmark/benchmark.h>

#include <memory>

#include "consola/menu.h"
#include "evolver/corrida.h"
#include "evolver/operadores.h"
#include "evolver/ordena.h"

namespace {

struct Geracao {
    Puzzle PUZZLE;
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    VetAptidao VET_APTIDAO = VetAptidao(1000);
    Avaliacoes avaliacoes = nada_avaliado(1000);
    std::unique_ptr<Solucoes> solucoes = std::make_unique<Solucoes>();

    Gerador gerador{1};

    explicit Geracao(std::size_t escolha) : PUZZLE(TABULEIROS_MENU[escolha - 1]) {
        populacao_inicial(PUZZLE, POPULACAO, gerador);
        aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 0, *solucoes, avaliacoes);
    }
};

// One fitness evaluation with nothing known: 1000 chromosomes of 90 genes
// replayed and scored.
void BM_aptidao(benchmark::State& state) {
    Geracao g(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        aptidao(g.POPULACAO, g.PUZZLE, g.VET_APTIDAO, 1, *g.solucoes);
        benchmark::DoNotOptimize(g.VET_APTIDAO.data());
    }
}
BENCHMARK(BM_aptidao)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// One breeding step: elite, crossover, mutants and fresh walks, these two
// scored as they are drawn.
void BM_operadores(benchmark::State& state) {
    Geracao g(static_cast<std::size_t>(state.range(0)));
    const Populacao avaliada = g.POPULACAO;
    const Avaliacoes avaliacoes = g.avaliacoes;
    for (auto _ : state) {
        state.PauseTiming();
        g.POPULACAO = avaliada;
        g.avaliacoes = avaliacoes;
        state.ResumeTiming();
        operadores(g.PUZZLE, g.POPULACAO, g.POP_AUX, g.VET_APTIDAO, g.avaliacoes, g.gerador);
        benchmark::DoNotOptimize(g.POPULACAO.genes().data());
    }
}

// The scoring of a bred generation: only the crossover children replayed.
void BM_aptidao_criada(benchmark::State& state) {
    Geracao g(static_cast<std::size_t>(state.range(0)));
    operadores(g.PUZZLE, g.POPULACAO, g.POP_AUX, g.VET_APTIDAO, g.avaliacoes, g.gerador);
    const Avaliacoes criada = g.avaliacoes;
    for (auto _ : state) {
        g.avaliacoes = criada;
        aptidao(g.POPULACAO, g.PUZZLE, g.VET_APTIDAO, 1, *g.solucoes, g.avaliacoes);
        benchmark::DoNotOptimize(g.VET_APTIDAO.data());
    }
}
BENCHMARK(BM_aptidao_criada)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_operadores)->Arg(2)->Arg(8)->Unit(benchmark::kMicrosecond);

// One fresh walk of 90 moves, scored as it is drawn (the bulk of a breeding
// step: 862 of them per generation).
void BM_passeio_avaliado(benchmark::State& state) {
    const Percurso partida =
        percurso_inicial(TABULEIROS_MENU[static_cast<std::size_t>(state.range(0) - 1)]);
    Gerador gerador(1);
    Cromossomo genes(90);
    for (auto _ : state) {
        benchmark::DoNotOptimize(passeio_avaliado(genes, 0, partida, gerador));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 90);
}
BENCHMARK(BM_passeio_avaliado)->Arg(2)->Arg(8);

// Ranking the elite: the 100 best of 1000 fitness values.
void BM_ordena(benchmark::State& state) {
    Geracao g(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ordena(g.VET_APTIDAO, 100));
}
BENCHMARK(BM_ordena)->Arg(2)->Unit(benchmark::kMicrosecond);

// The whole search of one run: 1501 evaluations and 1500 breeding steps;
// with /1 an observer that looks at every generation, to show that watching
// a run costs it nothing it would notice.
void BM_evoluir(benchmark::State& state) {
    const Puzzle& inicio = TABULEIROS_MENU[static_cast<std::size_t>(state.range(0) - 1)];
    long long vistas = 0;
    ObservadorGeracao observar;
    if (state.range(1) != 0) observar = [&](const Corrida& c) { vistas += c.VET_APTIDAO[0]; };
    for (auto _ : state) {
        const auto corrida = nova_corrida(inicio, 1);
        evoluir(*corrida, {}, observar);
        benchmark::DoNotOptimize(corrida->solucoes.cont_solucao);
    }
    benchmark::DoNotOptimize(vistas);
}
BENCHMARK(BM_evoluir)
    ->Args({2, 0})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A large run: 10,000 chromosomes of 200 moves, 10 generations. Its memory
// is the two populations' 2 x 10,000 x 200 genes and a little per row; run it
// alone under /usr/bin/time -v to see the peak.
void BM_evoluir_grande(benchmark::State& state) {
    const ParametrosGeneticos p{.populacao = 10000, .cromossomo = 200, .geracoes = 10};
    for (auto _ : state) {
        const auto corrida = nova_corrida(TABULEIROS_MENU[7], 1, p);
        evoluir(*corrida);
        benchmark::DoNotOptimize(corrida->solucoes.cont_solucao);
    }
}
BENCHMARK(BM_evoluir_grande)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
