#include "seeker/seeker.h"

#include <memory>

#include "consola/estados.h"
#include "consola/menu.h"
#include "consola/pausa.h"

bool resolver(Buscador& buscador, ESTADO* raiz, std::ostream& out) {
    out << SEPARADOR << std::endl;
    out << "Raiz criada!" << std::endl;
    out << "resolvendo..." << SEPARADOR << std::endl;
    out << std::endl;
    // Nobody would learn the outcome of a search whose output has failed.
    if (!out) return false;
    const ResultadoBusca resultado = buscador.buscar(raiz);
    if (resultado.resolvido)
        out << "\nAchei! Com [" << resultado.profundidade << "] movimentos!!!" << std::endl;
    out << (resultado.resolvido ? "\n\nResolvido!" : "\n\nImpossivel resolver!") << std::endl;
    out << std::endl;
    return resultado.resolvido;
}

int executar_seeker(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado) {
    const std::unique_ptr<ESTADO> raiz = criar_raiz(in, out, err);
    if (raiz == nullptr) return STATUS_FALHA_ES;
    // On the free store: a shortage of memory is then the memory message,
    // never an overflow of the stack.
    const auto buscador = std::make_unique<Buscador>();
    resolver(*buscador, raiz.get(), out);
    if (!out) return STATUS_FALHA_ES;
    pausar(out, fd_teclado);
    return STATUS_FEITO;
}
