// The stages of a genetic run's fresh random walks, each alone, and whole
// runs at other parameters, in both builds of the walks (evolver/vetores.h):
// an argument `vetores` of 0 is the plain build, 1 the vector one. Rates are
// in moves (genes) a second. BM_placar_vetorial is the floor of a run's
// work: moves replayed and scored with no move waiting for another, 32 walks
// side by side (docs/speed.md). BM_ciclo reads the core's clock, to turn
// times into cycles.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "consola/menu.h"
#include "evolver/corrida.h"
#include "evolver/passeios.h"
#include "evolver/vetores.h"

namespace {

// The build a benchmark asks for, or a skip where the processor lacks it.
bool construcao(benchmark::State& state, std::int64_t vetores) {
    if (vetores != 0 && !ha_vetores()) {
        state.SkipWithError("no vector code on this processor");
        return false;
    }
    usar_vetores(vetores != 0);
    return true;
}

// One generation's fresh walks at the evolver's values: 862 rows of 90
// moves from board `escolha`, drawn and scored.
void BM_passeios(benchmark::State& state) {
    if (!construcao(state, state.range(1))) return;
    const Percurso partida =
        percurso_inicial(TABULEIROS_MENU[static_cast<std::size_t>(state.range(0) - 1)]);
    Populacao POPULACAO = nova_populacao();
    Avaliacoes avaliacoes = nada_avaliado(POPULACAO.size());
    Gerador gerador(1);
    for (auto _ : state) {
        passeios_avaliados(POPULACAO, 138, partida, gerador, PONTUACAO_PADRAO, avaliacoes);
        benchmark::DoNotOptimize(avaliacoes.data());
    }
    state.SetItemsProcessed(state.iterations() * 862 * 90);
    usar_vetores(ha_vetores());
}
BENCHMARK(BM_passeios)
    ->ArgNames({"board", "vetores"})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Args({8, 0})
    ->Args({8, 1})
    ->Unit(benchmark::kMicrosecond);

#ifdef OITO_VETORES
constexpr int GENES = 90;

// The three stages of the vector build, on one group of walks of 90 moves
// from board 8.
struct Grupo {
    Percurso partida = percurso_inicial(TABULEIROS_MENU[7]);
    Gerador gerador{1};
    std::vector<std::uint8_t> movimentos = std::vector<std::uint8_t>(LARGURA_DOS_VETORES * GENES);
    std::vector<std::int8_t> destinos = std::vector<std::int8_t>(LARGURA_DOS_VETORES * GENES);
    std::vector<int> linhas = std::vector<int>(LARGURA_DOS_VETORES * GENES);
    std::vector<Avaliacao> saida = std::vector<Avaliacao>(LARGURA_DOS_VETORES);

    Grupo() { sortear(); }
    void sortear() {
        passear_vetorial(gerador, GENES, partida.branco, movimentos.data(), destinos.data());
    }
};

void por_movimento(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * LARGURA_DOS_VETORES * GENES);
}

// Draws and moves: the generators side by side, each draw's residue and the
// move it gives.
void BM_sorteio_vetorial(benchmark::State& state) {
    if (!construcao(state, 1)) return;
    Grupo g;
    for (auto _ : state) {
        g.sortear();
        g.gerador.advance(LARGURA_DOS_VETORES * GENES);
        benchmark::DoNotOptimize(g.movimentos.data());
    }
    por_movimento(state);
}
BENCHMARK(BM_sorteio_vetorial);

// The moves copied from step order into the walks' rows.
void BM_copia_vetorial(benchmark::State& state) {
    if (!construcao(state, 1)) return;
    Grupo g;
    for (auto _ : state) {
        copiar_movimentos_vetorial(g.movimentos.data(), GENES, g.linhas.data(),
                                   LARGURA_DOS_VETORES);
        benchmark::DoNotOptimize(g.linhas.data());
    }
    por_movimento(state);
}
BENCHMARK(BM_copia_vetorial);

// The walks replayed and scored on their nine planes.
void BM_placar_vetorial(benchmark::State& state) {
    if (!construcao(state, 1)) return;
    Grupo g;
    for (auto _ : state) {
        avaliar_vetorial(g.destinos.data(), GENES, g.partida, PONTUACAO_PADRAO, g.saida.data(),
                         LARGURA_DOS_VETORES);
        benchmark::DoNotOptimize(g.saida.data());
    }
    por_movimento(state);
}
BENCHMARK(BM_placar_vetorial);
#endif

// Whole runs at other values, a few generations each, so that each build's
// speed can be set beside the other's at every size.
struct Conjunto {
    const char* nome;
    ParametrosGeneticos p;
};

const Conjunto CONJUNTOS[] = {
    {"defaults", {.geracoes = 100}},
    {"small population",
     {.populacao = 40, .geracoes = 2000, .elite = 8, .pares = 3, .mutantes = 5}},
    {"large population",
     {.populacao = 10000, .geracoes = 10, .elite = 1000, .pares = 100, .mutantes = 180}},
    {"short chromosomes", {.cromossomo = 12, .geracoes = 400, .corte = 5}},
    {"long chromosomes", {.cromossomo = 1000, .geracoes = 10, .corte = 400}},
};

void BM_evoluir_com(benchmark::State& state) {
    if (!construcao(state, state.range(1))) return;
    const Conjunto& conjunto = CONJUNTOS[state.range(0)];
    state.SetLabel(conjunto.nome);
    for (auto _ : state) {
        const auto corrida = nova_corrida(TABULEIROS_MENU[7], 1, conjunto.p);
        evoluir(*corrida);
        benchmark::DoNotOptimize(corrida->solucoes.cont_solucao);
    }
    const ParametrosGeneticos& p = conjunto.p;
    state.SetItemsProcessed(state.iterations() * p.populacao * p.cromossomo * (p.geracoes + 1));
    usar_vetores(ha_vetores());
}
BENCHMARK(BM_evoluir_com)
    ->ArgNames({"set", "vetores"})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

// The core's clock: a chain of additions, each waiting for the one before,
// one a cycle (four to an iteration, so that the loop's own count overlaps).
void BM_ciclo(benchmark::State& state) {
    std::uint64_t x = 0;
    for (auto _ : state)
        for (int i = 0; i < 250; ++i)
            asm volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0" : "+r"(x));
    benchmark::DoNotOptimize(x);
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ciclo);

}  // namespace
