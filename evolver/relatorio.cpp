/*
 * Writes a run's results as text, in two phases: a short mark as each record is made, then a
 * closing report that ranks the records and lists the best one's moves. Both read the same
 * Solucoes without changing it.
 */
#include "evolver/relatorio.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "evolver/formato_do_relatorio.h"

void imprimir_marca(const Solucoes& s, std::ostream& out) {
    // The count already includes the record being announced, so 1 means the first.
    if (s.cont_solucao == 1) {
        out << "\nAchei!!!\n" << s.cont_solucao << std::flush;
    } else {
        out << '\t' << s.cont_solucao << std::flush;
    }
}

// The callback keeps a reference to `out`, so the stream must outlive it.
AoRegistrar marcas_em(std::ostream& out) {
    return [&out](const Solucoes& s) { imprimir_marca(s, out); };
}

void imprimir_solucoes(const Solucoes& s, std::ostream& out) {
    if (s.cont_solucao == 0) {
        out << '\n' << SEM_SOLUCAO << '\n';
    } else {
        // Best fitness first; a stable sort keeps equal values in recording order.
        std::vector<int> ordem(static_cast<std::size_t>(s.cont_solucao));
        std::iota(ordem.begin(), ordem.end(), 0);
        // Sorts indices because the records are const and spread over parallel arrays: fitnesses
        // 50, 40, 40 give the order 1, 2, 0.
        std::stable_sort(ordem.begin(), ordem.end(),
                         [&](int a, int b) { return s.apt_mov[a] < s.apt_mov[b]; });
        out << "\n-------------  " << RESOLVIDO << " ----------------------- \n";
        for (std::size_t i = 0; i < ordem.size(); ++i) {
            // The heading shows the rank `i`, while `k` finds the record's data in recording
            // order.
            const auto k = static_cast<std::size_t>(ordem[i]);
            out << "\n-------- solucao [" << i << "]---------------- \n"
                << NUMERO_DE_MOVIMENTOS << s.num_mov[k]  //
                << "\nNUMERO DO INDIVIDUO: " << s.ind_mov[k]
                << "\nNUMERO DA GERACAO: " << s.gera_mov[k]
                << "\nVALOR DA APTIDAO: " << s.apt_mov[k] << "\n";
        }
        // `movimentos` holds the moves of the record that sorts first.
        for (int w = 0; w < s.num_mov[static_cast<std::size_t>(s.melhor)]; ++w)
            out << '\n'
                << linha_de_movimento(w + 1, s.movimentos[static_cast<std::size_t>(w)]) << '\n';
    }
    out << "\n---------------------------- acabou ---------------------------------------\n";
}
