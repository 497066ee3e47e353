#include "evolver/aptidao.h"

#include <algorithm>

namespace {

void registrar(Solucoes& s, const Cromossomo& genes, Avaliacao a, int individuo, int geracao,
               std::ostream& out) {
    const int k = s.cont_solucao;
    if (k > 0 && a.aptidao >= s.apt_mov[k - 1] && a.movimentos >= s.num_mov[k - 1]) return;
    if (k == CAPACIDADE_SOLUCOES) return;
    s.num_mov[k] = a.movimentos;
    s.ind_mov[k] = individuo;
    s.gera_mov[k] = geracao;
    s.apt_mov[k] = a.aptidao;
    if (k == 0 || a.aptidao < s.apt_mov[s.melhor]) {
        s.melhor = k;
        std::copy_n(genes.begin(), a.movimentos, s.movimentos.begin());
    }
    s.cont_solucao = k + 1;
    // Flushed so that a person watching sees the search advance.
    if (k == 0) {
        out << "\nAchei!!!\n" << s.cont_solucao << std::flush;
    } else {
        out << '\t' << s.cont_solucao << std::flush;
    }
}

}  // namespace

void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, Avaliacoes& avaliacoes, std::ostream& out) {
    const Percurso inicio = percurso_inicial(PUZZLE);
    for (std::size_t i = 0; i < POPULACAO.size(); ++i) {
        Avaliacao& a = avaliacoes[i];
        if (a.aptidao < 0) a = avaliar(inicio, POPULACAO[i]);
        VET_APTIDAO[i] = a.aptidao;
        if (a.movimentos > 0)
            registrar(solucoes, POPULACAO[i], a, static_cast<int>(i), geracao, out);
    }
}

void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, std::ostream& out) {
    Avaliacoes avaliacoes = nada_avaliado();
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, geracao, solucoes, avaliacoes, out);
}
