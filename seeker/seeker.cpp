#include "seeker/seeker.h"

#include "consola/menu.h"
#include "consola/pausa.h"
#include "seeker/busca.h"
#include "seeker/fechado.h"

bool resolver(ESTADO* raiz, std::ostream& out) {
    int cont_fechado = 0;
    out << SEPARADOR << std::endl;
    out << "Raiz criada!" << std::endl;
    out << "resolvendo..." << SEPARADOR << std::endl;
    out << std::endl;
    // Nobody would learn the outcome of a search whose output has failed.
    if (!out) return false;
    limpar_fechado();
    const bool resolvido = busca(raiz, 0, cont_fechado, out) != 0;
    out << (resolvido ? "\n\nResolvido!" : "\n\nImpossivel resolver!") << std::endl;
    out << std::endl;
    return resolvido;
}

int executar_seeker(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado) {
    ESTADO* raiz = criar_raiz(in, out, err);
    if (raiz == nullptr) return 1;
    resolver(raiz, out);
    if (!out) return 1;
    pausar(out, fd_teclado);
    return 0;
}
