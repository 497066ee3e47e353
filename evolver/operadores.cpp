/*
 * Fills POP_AUX front to back, with `inicio` as the next free row handed from stage to stage. The
 * elite goes first because the children and mutants copy their parents from the rows it has just
 * filled, not from POPULACAO. Evaluations are written at the same row numbers, and the populations
 * trade places last.
 */
#include "evolver/operadores.h"

#include <algorithm>
#include <utility>

#include "evolver/aleatorio.h"
#include "evolver/ordena.h"
#include "evolver/passeios.h"

void operadores(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
                const VetAptidao& VET_APTIDAO, Avaliacoes& avaliacoes, Gerador& gerador,
                const ParametrosGeneticos& p, const Pontuacao& pontuacao) {
    // The elite's evaluations are set aside; every later row's is written
    // over the old generation's in place.
    std::vector<Avaliacao> da_elite;
    da_elite.reserve(static_cast<std::size_t>(p.elite));
    std::size_t inicio = 0;
    for (int linha : ordena(VET_APTIDAO, p.elite)) {
        const auto origem = static_cast<std::size_t>(linha);
        const std::span<const int> eleita = POPULACAO[origem];
        std::copy(eleita.begin(), eleita.end(), POP_AUX[inicio++].begin());
        // Copied out before any place is overwritten: if the ranking starts 5, 0, writing row 5's
        // evaluation straight into place 0 would lose row 0's before its turn.
        da_elite.push_back(avaliacoes[origem]);
    }
    avaliacoes.resize(POP_AUX.size());
    Avaliacoes& novas = avaliacoes;
    std::copy(da_elite.begin(), da_elite.end(), novas.begin());

    const auto corte = static_cast<std::size_t>(p.corte);
    const std::span<const int> pai1 = POP_AUX[0];
    for (int par = 0; par < p.pares; ++par) {
        // A draw of row 0 pairs the best row with itself, and both children are then copies of it.
        const std::span<const int> pai2 =
            POP_AUX[static_cast<std::size_t>(sortear(gerador, p.elite))];
        const std::span<int> filho1 = POP_AUX[inicio];
        const std::span<int> filho2 = POP_AUX[inicio + 1];
        std::copy_n(pai1.begin(), corte, filho1.begin());
        std::copy(pai2.begin() + static_cast<std::ptrdiff_t>(corte), pai2.end(),
                  filho1.begin() + static_cast<std::ptrdiff_t>(corte));
        std::copy_n(pai2.begin(), corte, filho2.begin());
        std::copy(pai1.begin() + static_cast<std::ptrdiff_t>(corte), pai1.end(),
                  filho2.begin() + static_cast<std::ptrdiff_t>(corte));
        novas[inicio++] = DESCONHECIDA;
        novas[inicio++] = DESCONHECIDA;
    }

    const Percurso partida = percurso_inicial(PUZZLE);
    const auto comprimento = static_cast<int>(POP_AUX.comprimento());
    for (int m = 0; m < p.mutantes; ++m, ++inicio) {
        const std::span<int> mutante = POP_AUX[inicio];
        const std::span<const int> modelo =
            POP_AUX[static_cast<std::size_t>(sortear(gerador, p.elite))];
        std::copy(modelo.begin(), modelo.end(), mutante.begin());
        const int gene = sortear(gerador, comprimento);
        // Replaying genes [0, gene) gives the board and running score at the cut, so the walk
        // redraws from `gene` on; with gene 0 the whole row is new.
        novas[inicio] = passeio_avaliado(
            mutante, gene, percorrer(partida, mutante, 0, gene, pontuacao), gerador, pontuacao);
    }

    // The defaults leave `inicio` at 100 + 20 + 18 = 138, so 862 of 1000 rows are fresh.
    passeios_avaliados(POP_AUX, inicio, partida, gerador, pontuacao, novas);

    swap(POPULACAO, POP_AUX);
}
