#include "seeker/busca.h"

#include "seeker/fechado.h"

int busca(ESTADO* estado, int profundidade, int& cont_fechado, std::ostream& out) {
    if (verificar(estado)) {
        out << "\nAchei! Com [" << profundidade << "] movimentos!!!" << std::endl;
        return 1;
    }
    if (profundidade >= PROFUNDIDADE_MAXIMA) return 0;
    if (!verifica_fechado(estado)) fechar(estado, cont_fechado);
    // A child's lookup waits for its turn: an earlier sibling's subtree may
    // close its board in the meantime.
    for (ESTADO* filho = expandir(estado); filho != nullptr; filho = filho->prox) {
        if (verifica_fechado(filho)) continue;
        if (busca(filho, profundidade + 1, cont_fechado, out)) return 1;
    }
    return 0;
}
