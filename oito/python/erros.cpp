/*
 * Raises the lab's errors in Python by setting the interpreter's error and then throwing
 * error_already_set, which picks it up. registrar_erros must run before levantar_sem_solucao,
 * which builds its exception from the stored class.
 */
#include "oito/python/erros.h"

#include <string>

#include "oito/modelo/tabuleiro.h"

namespace py = pybind11;

namespace {

// Made once, when the module is imported, and kept for the process: Python
// never unloads an extension module.
PyObject* sem_solucao_ = nullptr;

}  // namespace

void registrar_erros(py::module_& modulo) {
    sem_solucao_ = PyErr_NewExceptionWithDoc(
        "oito.SemSolucao",
        "O tabuleiro nao tem solucao ate o objetivo: a paridade dos seus pares fora de ordem "
        "e outra. Atributos: tabuleiro, objetivo (nove digitos) e motivo.",
        PyExc_ValueError, nullptr);
    if (sem_solucao_ == nullptr) throw py::error_already_set();
    // The module takes a reference of its own, so the one in sem_solucao_ stays valid.
    modulo.add_object("SemSolucao", py::handle(sem_solucao_));
}

void levantar(const Erro& erro) {
    PyErr_SetString(erro.status == STATUS_USO ? PyExc_ValueError : PyExc_OSError,
                    erro.mensagem.c_str());
    throw py::error_already_set();
}

void levantar_sem_solucao(const Puzzle& partida, const Puzzle& objetivo) {
    const std::string motivo = motivo_impossivel(partida, objetivo);
    // Borrowing adds a reference for the temporary to drop, leaving the stored one intact. An
    // instance is built here, instead of just setting a message, so that it can carry attributes.
    py::object excecao = py::reinterpret_borrow<py::object>(sem_solucao_)(
        sem_solucao(partida, objetivo) + ": " + motivo);
    excecao.attr("tabuleiro") = texto_tabuleiro(partida);
    excecao.attr("objetivo") = texto_tabuleiro(objetivo);
    excecao.attr("motivo") = motivo;
    PyErr_SetObject(sem_solucao_, excecao.ptr());
    throw py::error_already_set();
}
