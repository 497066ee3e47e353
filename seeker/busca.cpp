#include "seeker/busca.h"

#include "board/menu.h"
#include "board/pausa.h"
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

bool resolver(ESTADO* raiz, std::ostream& out) {
    int cont_fechado = 0;
    out << SEPARADOR << std::endl;
    out << "Raiz criada!" << std::endl;
    out << "resolvendo..." << SEPARADOR << std::endl;
    out << std::endl;
    limpar_fechado();
    const bool resolvido = busca(raiz, 0, cont_fechado, out) != 0;
    out << (resolvido ? "\n\nResolvido!" : "\n\nImpossivel resolver!") << std::endl;
    out << std::endl;
    return resolvido;
}

int executar_seeker(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado) {
    ESTADO* raiz = criar_raiz(in, out);
    if (raiz == nullptr) {
        err << SEM_ESCOLHA << std::endl;
        return 1;
    }
    resolver(raiz, out);
    pausar(out, fd_teclado);
    return 0;
}
