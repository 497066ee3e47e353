#include "evolver/corrida.h"

#include "evolver/operadores.h"

std::unique_ptr<Corrida> nova_corrida(const Puzzle& inicio, std::uint64_t semente) {
    auto corrida = std::make_unique<Corrida>();
    corrida->PUZZLE = inicio;
    corrida->gerador.seed(semente);
    return corrida;
}

void primeira_geracao(Corrida& c, std::ostream& marcas) {
    c.geracao = 0;
    populacao_inicial(c.PUZZLE, c.POPULACAO, c.gerador);
    c.avaliacoes = nada_avaliado();
    aptidao(c.POPULACAO, c.PUZZLE, c.VET_APTIDAO, c.geracao, c.solucoes, c.avaliacoes, marcas);
}

void proxima_geracao(Corrida& c, std::ostream& marcas) {
    ++c.geracao;
    operadores(c.PUZZLE, c.POPULACAO, c.POP_AUX, c.VET_APTIDAO, c.avaliacoes, c.gerador);
    aptidao(c.POPULACAO, c.PUZZLE, c.VET_APTIDAO, c.geracao, c.solucoes, c.avaliacoes, marcas);
}

void evoluir(Corrida& corrida, std::ostream& marcas, const ObservadorGeracao& observar) {
    primeira_geracao(corrida, marcas);
    if (observar) observar(corrida);
    while (corrida.geracao < GERACOES) {
        proxima_geracao(corrida, marcas);
        if (observar) observar(corrida);
    }
}
