#include "evolver/relatorio.h"

namespace {

void ordenar_registros(Solucoes& s) {
    for (int i = 1; i < s.cont_solucao; ++i) {
        const int a = s.num_mov[i], b = s.ind_mov[i], c = s.gera_mov[i], d = s.apt_mov[i];
        int j = i - 1;
        for (; j >= 0 && s.apt_mov[j] > d; --j) {
            s.num_mov[j + 1] = s.num_mov[j];
            s.ind_mov[j + 1] = s.ind_mov[j];
            s.gera_mov[j + 1] = s.gera_mov[j];
            s.apt_mov[j + 1] = s.apt_mov[j];
        }
        s.num_mov[j + 1] = a;
        s.ind_mov[j + 1] = b;
        s.gera_mov[j + 1] = c;
        s.apt_mov[j + 1] = d;
    }
}

}  // namespace

void imprimir_solucoes(Solucoes& s, std::ostream& out) {
    if (s.cont_solucao == 0) {
        out << "\nNAO ENCONTREI SOLUCAO\n";
    } else {
        ordenar_registros(s);
        out << "\n-------------  resolvido!!! ----------------------- \n";
        for (int i = 0; i < s.cont_solucao; ++i) {
            out << "\n-------- solucao [" << i << "]---------------- \n"
                << "NUMERO DE MOVIMENTOS: " << s.num_mov[i]  //
                << "\nNUMERO DO INDIVIDUO: " << s.ind_mov[i]
                << "\nNUMERO DA GERACAO: " << s.gera_mov[i]
                << "\nVALOR DA APTIDAO: " << s.apt_mov[i] << "\n";
        }
        // `movimentos` holds the moves of the record that now stands first.
        for (int w = 0; w < s.num_mov[0]; ++w)
            out << "\nMOV: [" << w + 1 << "] = MOV ->" << s.movimentos[w] << "\n";
    }
    out << "\n---------------------------- acabou ---------------------------------------\n";
}
