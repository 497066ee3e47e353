// The lab as a Python module, `oito._oito`, beneath the package `oito`
// (oito/python/oito/__init__.py): every call goes to the lab's own code, and
// every result is one of the lab's JSON forms (esquema.h) as text, which the
// package reads into dicts, so that a dict equals what `oito` writes field
// for field. The engine runs without Python's lock; Ctrl-C and progress
// reach it through a Vigia.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/otimo.h"
#include "oito/base/texto.h"
#include "oito/comandos/curva.h"
#include "oito/comandos/passos.h"
#include "oito/comandos/preambulo.h"
#include "oito/comandos/resolver.h"
#include "oito/comandos/resumo.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/modelo/convergencia.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/execucao.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/tabuleiro.h"
#include "oito/python/argumentos.h"
#include "oito/python/erros.h"
#include "oito/python/lote_em_curso.h"
#include "oito/python/vigia.h"

namespace py = pybind11;

namespace {

// A board as the command line's TABULEIRO: missing when empty.
std::string texto_do_tabuleiro(py::handle tabuleiro) {
    std::string texto = texto_do_argumento(tabuleiro);
    if (texto.empty()) levantar(erro_de_uso("falta o TABULEIRO"));
    return texto;
}

// The board, the seed (None: the clock's, when a run needs one) and the
// parameters, read as `oito resolver` reads them.
Preambulo preambulo(py::handle tabuleiro, py::handle semente, const py::dict& argumentos,
                    const MetodosPedidos& metodos = TODOS_OS_METODOS_PEDIDOS) {
    const std::string sem =
        semente.is_none() ? std::string() : texto_da_opcao(semente, "--semente");
    return ou_levantar(ler_preambulo(texto_do_tabuleiro(tabuleiro), sem,
                                     opcoes_dos_argumentos(argumentos, false), metodos));
}

// The same, of a board that must have a solution toward the goal.
Preambulo preambulo_resolvivel(py::handle tabuleiro, py::handle semente, const py::dict& argumentos,
                               const MetodosPedidos& metodos = TODOS_OS_METODOS_PEDIDOS) {
    Preambulo p = preambulo(tabuleiro, semente, argumentos, metodos);
    if (!p.resolvivel) levantar_sem_solucao(p.partida, p.parametros.objetivo());
    return p;
}

std::string ler_o_tabuleiro(py::handle tabuleiro) {
    return texto_tabuleiro(preambulo(tabuleiro, py::none(), py::dict()).partida);
}

std::string analisar(py::handle tabuleiro, const py::kwargs& argumentos) {
    const Preambulo p = preambulo(tabuleiro, py::none(), argumentos);
    return json_da_analise(p.partida, p.parametros.objetivo()).dump();
}

// Runs `executar` without the lock; a run that Python stopped raises its exception.
template <typename Executar>
void sem_a_trava(Executar executar) {
    try {
        py::gil_scoped_release solto;
        executar();
    } catch (const Interrompido&) {
        throw py::error_already_set();
    }
}

// `oito resolver --json`, the whole document.
std::string resolver(py::handle tabuleiro, py::handle metodos, py::handle semente,
                     py::object progresso, const py::kwargs& argumentos) {
    // The board is refused before the methods, as on the command line.
    const OuErro<MetodosPedidos> pedidos = ler_metodos(texto_da_opcao(metodos, "--metodo"));
    const Preambulo p = preambulo_resolvivel(tabuleiro, semente, argumentos,
                                             pedidos ? *pedidos : TODOS_OS_METODOS_PEDIDOS);
    if (!pedidos) levantar(pedidos.erro());
    Vigia vigia(std::move(progresso));
    const int geracoes = p.parametros.genetico.geracoes;
    OtimoFeito otimo;
    std::vector<ResultadoMetodo> resultados;
    sem_a_trava([&] {
        otimo = executar_otimo(p.partida, p.parametros);
        resultados = executar_metodos(p, *pedidos, otimo, semente_do_relogio,
                                      [&](const Corrida& c) { vigia.olhar(c.geracao, geracoes); });
    });
    return json_do_resolver(p.partida, otimo.otimo, resultados, p.parametros.objetivo()).dump();
}

// One genetic run, generation by generation, as `oito curva` follows it.
class Curva {
  public:
    Curva(py::handle tabuleiro, py::handle semente, py::object progresso,
          const py::kwargs& argumentos) {
        const Preambulo p = preambulo_resolvivel(tabuleiro, semente, argumentos);
        c_.tabuleiro = texto_tabuleiro(p.partida);
        c_.semente = p.semente ? *p.semente : semente_do_relogio();
        const int geracoes = p.parametros.genetico.geracoes;
        c_.geracoes.reserve(static_cast<std::size_t>(geracoes) + 1);
        const ObservadorGeracao registrar = observar_convergencia(c_);
        Vigia vigia(std::move(progresso));
        sem_a_trava([&] {
            GeneticoFeito r = executar_genetico(
                p.partida, c_.semente,
                [&](const Corrida& corrida) {
                    registrar(corrida);
                    vigia.olhar(corrida.geracao, geracoes);
                },
                p.parametros);
            r.otimo = distancia_otima(p.partida, p.parametros.objetivo());
            resultado_ = json_do_metodo(r).dump();
        });
    }

    const std::string& resultado() const { return resultado_; }

    // Each column of `curva --csv` by its name, a value per generation
    // (whole numbers as Python's int); None where it is none.
    py::dict colunas() const {
        py::dict d;
        for (const ColunaDaCurva& coluna : COLUNAS_DA_CURVA) {
            py::list valores;
            for (const EstadoGeracao& g : c_.geracoes) {
                const std::optional<double> v = coluna.valor(g);
                if (!v)
                    valores.append(py::none());
                else if (coluna.casas == 0)
                    valores.append(static_cast<long long>(*v));
                else
                    valores.append(*v);
            }
            d[py::str(std::string(coluna.nome))] = valores;
        }
        return d;
    }

    // The records as they were made: (generation, moves, fitness).
    std::vector<std::tuple<int, int, int>> registros() const {
        std::vector<std::tuple<int, int, int>> r;
        for (const RegistroSolucao& s : c_.registros)
            r.emplace_back(s.geracao, s.movimentos, s.aptidao);
        return r;
    }

    std::string csv() const {
        std::ostringstream out;
        escrever_csv(c_, out);
        return out.str();
    }

    // `oito curva --svg`, `largura` wide (None: the command's default).
    std::string svg(std::optional<int> largura) const {
        OpcoesCurva opcoes;
        opcoes.svg = "-";
        opcoes.largura = largura;
        std::ostringstream out;
        desenhar_grafico(c_, out, std::nullopt, ou_levantar(largura_do_grafico(opcoes)));
        return out.str();
    }

    // What the chart draws that a plot made elsewhere should share: whether
    // its fitness axis is logarithmic, and the colours of its lines.
    py::dict estilo() const {
        const CoresDaCurva cores = cores_da_curva();
        py::dict d;
        d["log"] = quadro_da_curva(c_).log;
        d["melhor"] = cores.melhor;
        d["media"] = cores.media;
        d["registro"] = cores.registro;
        return d;
    }

    const std::string& tabuleiro() const { return c_.tabuleiro; }
    std::uint64_t semente() const { return c_.semente; }

  private:
    Convergencia c_;
    std::string resultado_;
};

// Moves as `oito passos` reads them: a text (a list, or the evolver's
// report, as from standard input), or a list of codes.
std::vector<int> movimentos_do_argumento(py::handle movimentos) {
    const std::string texto = texto_do_argumento(movimentos);
    const OuErro<std::vector<int>> lidos = py::isinstance<py::str>(movimentos)
                                               ? ler_movimentos_ou_relatorio(texto)
                                               : ler_movimentos(texto);
    if (!lidos) levantar(movimentos_invalidos(lidos.erro()));
    return *lidos;
}

std::string passos(py::handle tabuleiro, py::handle movimentos, const py::kwargs& argumentos) {
    const Preambulo p = preambulo(tabuleiro, py::none(), argumentos);
    return json_dos_passos(repetir_movimentos(p.partida, movimentos_do_argumento(movimentos)),
                           p.parametros.objetivo())
        .dump();
}

std::vector<int> codigos(py::handle movimentos) {
    return movimentos_do_argumento(movimentos);
}

std::string em_palavras(py::handle movimentos) {
    return movimentos_em_palavras(movimentos_do_argumento(movimentos));
}

std::unique_ptr<LoteEmCurso> lote(py::handle metodos, py::handle tabuleiros, int execucoes,
                                  py::handle semente, int threads, py::object progresso,
                                  const py::kwargs& argumentos) {
    OpcoesLote opcoes;
    opcoes.metodo = texto_da_opcao(metodos, "--metodo");
    opcoes.tabuleiros = texto_da_opcao(tabuleiros, "--tabuleiros");
    opcoes.execucoes = execucoes;
    opcoes.semente = texto_da_opcao(semente, "--semente");
    opcoes.threads = threads;
    opcoes.parametros = opcoes_dos_argumentos(argumentos, true);
    return std::make_unique<LoteEmCurso>(opcoes, std::move(progresso));
}

// `oito resumo` of the files, as it prints it (with `svg`, the chart alone),
// and its warnings, each without "Aviso: ".
std::pair<std::string, std::vector<std::string>> resumo(const std::vector<std::string>& arquivos,
                                                        bool csv, bool geral, bool por_tabuleiro,
                                                        bool por_distancia, bool svg) {
    OpcoesResumo opcoes;
    opcoes.arquivos = arquivos;
    opcoes.csv = csv;
    opcoes.geral = geral;
    opcoes.por_tabuleiro = por_tabuleiro;
    opcoes.por_distancia = por_distancia;
    if (svg) opcoes.svg = "-";
    std::istringstream in;
    std::ostringstream out, err;
    Contexto contexto{in, out, err};
    int status = STATUS_FEITO;
    {
        py::gil_scoped_release solto;
        status = executar_resumo(opcoes, contexto);
    }
    if (status != STATUS_FEITO)
        levantar(contexto.relatado ? *contexto.relatado : erro_de_escrita("o resumo", err.str()));
    std::vector<std::string> avisos;
    std::istringstream linhas(err.str());
    const std::string aviso = "Aviso: ";
    for (std::string linha; std::getline(linhas, linha);)
        if (linha.starts_with(aviso)) avisos.push_back(linha.substr(aviso.size()));
    return {out.str(), avisos};
}

std::vector<std::string> nomes_dos_metodos_do_lab() {
    std::vector<std::string> nomes;
    for (Metodo m : METODOS) nomes.emplace_back(nome_do_metodo(m));
    return nomes;
}

}  // namespace

PYBIND11_MODULE(_oito, m) {
    // The words of the command line, so that a message or a table here is
    // the one `oito` prints.
    escrever_sem_acentos();
    m.doc() = "O motor do laboratorio oito; use o pacote oito.";
    registrar_erros(m);
    m.attr("VERSAO") = OITO_VERSAO;
    m.def("tabela_dos_parametros", [] { return tabela_dos_parametros().dump(); });
    m.def("ajudas", [] {
        std::vector<std::pair<std::string, std::string>> ajudas;
        for (const Parametro& p : PARAMETROS)
            ajudas.emplace_back(std::string(p.nome), ajuda_do_parametro(p));
        return ajudas;
    });
    m.def("metodos", &nomes_dos_metodos_do_lab);
    m.def("nomes_dos_movimentos", [] {
        return std::vector<std::string>(NOMES_MOVIMENTOS.begin(), NOMES_MOVIMENTOS.end());
    });
    m.def("ler_tabuleiro", &ler_o_tabuleiro);
    m.def("analisar", &analisar);
    m.def("resolver", &resolver, py::arg("tabuleiro"), py::arg("metodos"), py::arg("semente"),
          py::arg("progresso"));
    m.def("passos", &passos);
    m.def("codigos", &codigos);
    m.def("em_palavras", &em_palavras);
    m.def("resumo", &resumo, py::arg("arquivos"), py::arg("csv"), py::arg("geral"),
          py::arg("por_tabuleiro"), py::arg("por_distancia"), py::arg("svg"));

    py::class_<Curva>(m, "Curva")
        .def(py::init<py::handle, py::handle, py::object, const py::kwargs&>())
        .def_property_readonly("resultado", &Curva::resultado)
        .def_property_readonly("tabuleiro", &Curva::tabuleiro)
        .def_property_readonly("semente", &Curva::semente)
        .def("colunas", &Curva::colunas)
        .def("registros", &Curva::registros)
        .def("csv", &Curva::csv)
        .def("svg", &Curva::svg, py::arg("largura") = py::none())
        .def("estilo", &Curva::estilo);

    py::class_<LoteEmCurso>(m, "LoteEmCurso")
        .def(py::init(&lote))
        .def("proxima", &LoteEmCurso::proxima)
        .def("parar", &LoteEmCurso::parar)
        .def_property_readonly("linhas", &LoteEmCurso::linhas)
        .def_property_readonly("total", &LoteEmCurso::total)
        .def_property_readonly("completo", &LoteEmCurso::completo);
}
