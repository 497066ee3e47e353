#include "oito/python/argumentos.h"

#include "oito/comandos/contexto.h"
#include "oito/python/erros.h"

namespace py = pybind11;

std::string texto_do_argumento(py::handle valor) {
    if (py::isinstance<py::str>(valor)) return valor.cast<std::string>();
    return py::str(valor).cast<std::string>();
}

namespace {

// A list's values as the option takes a sweep: separated by commas.
std::string texto_da_lista(const Parametro& parametro, py::handle lista) {
    std::string texto;
    for (py::handle valor : lista) {
        if (!texto.empty()) texto += ',';
        texto += texto_do_argumento(valor);
    }
    if (texto.empty()) levantar(valor_vazio(parametro.opcao));
    return texto;
}

}  // namespace

OpcoesParametros opcoes_dos_argumentos(const py::dict& argumentos, bool varredura) {
    OpcoesParametros opcoes;
    opcoes.varredura = varredura;
    for (const auto& [chave, valor] : argumentos) {
        const Parametro* parametro = ou_levantar(parametro_da_chave(texto_do_argumento(chave)));
        std::string& texto =
            opcoes.valores[static_cast<std::size_t>(parametro - PARAMETROS.data())];
        const bool lista = py::isinstance<py::list>(valor) || py::isinstance<py::tuple>(valor);
        texto = lista ? texto_da_lista(*parametro, valor) : texto_do_argumento(valor);
        if (texto.empty()) levantar(valor_vazio(parametro->opcao));
    }
    return opcoes;
}
