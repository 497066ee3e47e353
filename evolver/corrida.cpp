/*
 * Builds a run and drives its search. Generation 0 is drawn and scored, then each later one is
 * bred from the scores the last one left in the same Corrida, so primeira_geracao has to come
 * before proxima_geracao.
 */
#include "evolver/corrida.h"

#include "evolver/operadores.h"

Corrida::Corrida(const ParametrosGeneticos& p)
    : parametros(p),
      pontuacao(criar_pontuacao(p.pesos, p.objetivo)),
      POPULACAO(nova_populacao(p)),
      POP_AUX(nova_populacao(p)),
      VET_APTIDAO(static_cast<std::size_t>(p.populacao)),
      avaliacoes(nada_avaliado(static_cast<std::size_t>(p.populacao))) {}

std::unique_ptr<Corrida> nova_corrida(const Puzzle& inicio, std::uint64_t semente,
                                      const ParametrosGeneticos& parametros) {
    // The record arrays and score tables lie inside the object, so the heap keeps them off the
    // thread's stack.
    auto corrida = std::make_unique<Corrida>(parametros);
    corrida->PUZZLE = inicio;
    corrida->gerador.seed(semente);
    return corrida;
}

void primeira_geracao(Corrida& c, const AoRegistrar& registrado) {
    c.geracao = 0;
    populacao_inicial(c.PUZZLE, c.POPULACAO, c.gerador);
    // Every row has just been redrawn, so older evaluations must not be reused.
    c.avaliacoes.assign(c.POPULACAO.size(), DESCONHECIDA);
    aptidao(c.POPULACAO, c.PUZZLE, c.VET_APTIDAO, c.geracao, c.solucoes, c.avaliacoes, registrado,
            c.pontuacao);
}

void proxima_geracao(Corrida& c, const AoRegistrar& registrado) {
    ++c.geracao;
    operadores(c.PUZZLE, c.POPULACAO, c.POP_AUX, c.VET_APTIDAO, c.avaliacoes, c.gerador,
               c.parametros, c.pontuacao);
    aptidao(c.POPULACAO, c.PUZZLE, c.VET_APTIDAO, c.geracao, c.solucoes, c.avaliacoes, registrado,
            c.pontuacao);
}

void evoluir(Corrida& corrida, const AoRegistrar& registrado, const ObservadorGeracao& observar) {
    primeira_geracao(corrida, registrado);
    if (observar) observar(corrida);
    // With geracoes = 2, generations 0, 1 and 2 are scored; with 0, the initial one alone.
    while (corrida.geracao < corrida.parametros.geracoes) {
        proxima_geracao(corrida, registrado);
        if (observar) observar(corrida);
    }
}
