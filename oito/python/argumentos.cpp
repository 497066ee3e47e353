/*
 * Converts Python values to the text the command line would hold, and keyword arguments to a table
 * of such texts. opcoes_dos_argumentos finds the row for each key and stores its value through
 * texto_da_opcao, which adds the refusal of empty text to texto_do_argumento.
 */
#include "oito/python/argumentos.h"

#include "oito/comandos/contexto.h"
#include "oito/python/erros.h"

namespace py = pybind11;

std::string texto_do_argumento(py::handle valor) {
    if (py::isinstance<py::str>(valor)) return valor.cast<std::string>();
    if (!py::isinstance<py::list>(valor) && !py::isinstance<py::tuple>(valor))
        return py::str(valor).cast<std::string>();
    std::string texto;
    // Nested lists flatten through the recursion: [[1, 0, 2], [3, 4, 5]] becomes "1,0,2,3,4,5".
    for (py::handle um : valor) texto += (texto.empty() ? "" : ",") + texto_do_argumento(um);
    return texto;
}

std::string texto_da_opcao(py::handle valor, std::string_view opcao) {
    std::string texto = texto_do_argumento(valor);
    if (texto.empty()) levantar(valor_vazio(opcao));
    return texto;
}

OpcoesParametros opcoes_dos_argumentos(const py::dict& argumentos, bool varredura) {
    OpcoesParametros opcoes;
    opcoes.varredura = varredura;
    for (const auto& [chave, valor] : argumentos) {
        const Parametro* parametro = ou_levantar(parametro_da_chave(texto_do_argumento(chave)));
        // The row's distance from the start of PARAMETROS is its index, so valores must keep the
        // table's order.
        opcoes.valores[static_cast<std::size_t>(parametro - PARAMETROS.data())] =
            texto_da_opcao(valor, parametro->opcao);
    }
    return opcoes;
}
