#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "seeker/busca.h"

namespace {

// One whole search from a menu board by a searcher that has searched
// before: its memory is reused, as in a batch.
void BM_busca(benchmark::State& state) {
    const auto escolha = static_cast<std::size_t>(state.range(0));
    Buscador buscador;
    ResultadoBusca resultado;
    for (auto _ : state) {
        resultado = buscador.buscar(TABULEIROS_MENU[escolha - 1]);
        benchmark::DoNotOptimize(resultado);
    }
    state.counters["fechados"] = resultado.fechados;
    state.counters["nos"] = static_cast<double>(resultado.nos);
}
BENCHMARK(BM_busca)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// Searches of a batch over every solvable board: one searcher, one search per
// iteration over a fixed sample, every 100th board of tabuleiros_resolviveis
// (1,815 boards), taken once each. The time is the average per search.
constexpr int PASSO_DA_AMOSTRA = 100;
constexpr int AMOSTRA = (TABULEIROS_ALCANCAVEIS + PASSO_DA_AMOSTRA - 1) / PASSO_DA_AMOSTRA;

void BM_busca_lote(benchmark::State& state) {
    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    Buscador buscador;
    std::size_t i = 0;
    double fechados = 0;
    int resolvidos = 0;
    for (auto _ : state) {
        const ResultadoBusca r = buscador.buscar(todos[i]);
        fechados += r.fechados;
        resolvidos += r.resolvido;
        i += PASSO_DA_AMOSTRA;
    }
    state.counters["fechados"] = fechados / AMOSTRA;
    state.counters["resolvidos"] = resolvidos;
}
BENCHMARK(BM_busca_lote)->Iterations(AMOSTRA)->Unit(benchmark::kMillisecond);

// The same by a new searcher each time, as in one run of `seeker`: the
// memory comes fresh from the kernel and goes back to it.
void BM_busca_nova(benchmark::State& state) {
    const auto escolha = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        auto buscador = std::make_unique<Buscador>();
        benchmark::DoNotOptimize(buscador->buscar(TABULEIROS_MENU[escolha - 1]));
    }
}
BENCHMARK(BM_busca_nova)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// One closed-list lookup (the board's rank, one bit), over the boards that
// the search of board 3 closes.
void BM_verifica_fechado(benchmark::State& state) {
    Buscador buscador;
    const ResultadoBusca resultado = buscador.buscar(TABULEIROS_MENU[2]);
    const Fechado& FECHADO = buscador.fechado();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FECHADO.verifica_fechado(FECHADO[i]));
        if (++i == static_cast<std::size_t>(resultado.fechados)) i = 0;
    }
}
BENCHMARK(BM_verifica_fechado);

}  // namespace
