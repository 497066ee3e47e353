/*
 * Scores a generation row by row, replaying just the rows whose evaluation is unknown, and passes
 * each row that reached the goal to the record keeper.
 */
#include "evolver/aptidao.h"

#include <algorithm>

namespace {

void registrar(Solucoes& s, std::span<const int> genes, Avaliacao a, int linha, int geracao,
               const AoRegistrar& registrado) {
    const int k = s.cont_solucao;
    // The comparison is with the latest record, not the best: after fitness 50 in 20 moves, 60 in
    // 18 is recorded, while 50 in 20 is skipped.
    if (k > 0 && a.aptidao >= s.apt_mov[k - 1] && a.movimentos >= s.num_mov[k - 1]) return;
    if (k == CAPACIDADE_SOLUCOES) return;
    s.num_mov[k] = a.movimentos;
    s.ind_mov[k] = linha;
    s.gera_mov[k] = geracao;
    s.apt_mov[k] = a.aptidao;
    // For the first record, slot 0 already holds this fitness, so the comparison alone would fail
    // and leave `movimentos` empty.
    if (k == 0 || a.aptidao < s.apt_mov[s.melhor]) {
        s.melhor = k;
        s.movimentos.assign(genes.begin(), genes.begin() + a.movimentos);
    }
    // Counted before the callback, which finds its record at cont_solucao - 1.
    s.cont_solucao = k + 1;
    if (registrado) registrado(s);
}

}  // namespace

void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, Avaliacoes& avaliacoes, const AoRegistrar& registrado,
             const Pontuacao& pontuacao) {
    const Percurso inicio = percurso_inicial(PUZZLE);
    VET_APTIDAO.resize(POPULACAO.size());
    avaliacoes.resize(POPULACAO.size(), DESCONHECIDA);
    for (std::size_t i = 0; i < POPULACAO.size(); ++i) {
        Avaliacao& a = avaliacoes[i];
        if (a.aptidao < 0) a = avaliar(inicio, POPULACAO[i], pontuacao);
        VET_APTIDAO[i] = a.aptidao;
        if (a.movimentos > 0)
            registrar(solucoes, POPULACAO[i], a, static_cast<int>(i), geracao, registrado);
    }
}

void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, const AoRegistrar& registrado, const Pontuacao& pontuacao) {
    Avaliacoes avaliacoes = nada_avaliado(POPULACAO.size());
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, geracao, solucoes, avaliacoes, registrado, pontuacao);
}
