#include <benchmark/benchmark.h>

#include <sstream>

#include "consola/menu.h"
#include "seeker/busca.h"
#include "seeker/fechado.h"

namespace {

// One whole search from a menu board, including the clearing of the closed
// list and the release of the nodes that a fresh process gets for free.
void BM_busca(benchmark::State& state) {
    const auto escolha = static_cast<std::size_t>(state.range(0));
    int cont_fechado = 0;
    for (auto _ : state) {
        descartar_estados();
        limpar_fechado();
        ESTADO raiz{TABULEIROS_MENU[escolha - 1], 0, nullptr, nullptr};
        cont_fechado = 0;
        std::ostringstream out;
        benchmark::DoNotOptimize(busca(&raiz, 0, cont_fechado, out));
    }
    state.counters["fechados"] = cont_fechado;
}
BENCHMARK(BM_busca)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// One closed-list lookup (the board's rank, one bit), over the boards that
// the search of board 3 closes.
void BM_verifica_fechado(benchmark::State& state) {
    descartar_estados();
    limpar_fechado();
    ESTADO raiz{TABULEIROS_MENU[2], 0, nullptr, nullptr};
    int cont_fechado = 0;
    std::ostringstream out;
    busca(&raiz, 0, cont_fechado, out);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(verifica_fechado(FECHADO[i]));
        if (++i == static_cast<std::size_t>(cont_fechado)) i = 0;
    }
    descartar_estados();
    limpar_fechado();
}
BENCHMARK(BM_verifica_fechado);

}  // namespace
