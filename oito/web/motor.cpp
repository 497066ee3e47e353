// What the page asks of the engine, as JavaScript functions that take and
// give text (boards, seeds, move lists, JSON): every call into the board
// core, the two searches and the lab is here, so that the page follows the
// engine wherever it moves. Every answer is one of the schema's forms
// (esquema.h); a board, parameters, a seed or moves that cannot be read are
// answered {"erro": why}, never run with a default in their place. What
// lasts from one call to the next lives in a Motor the page holds.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/objetivo.h"
#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "evolver/parametros.h"
#include "oito/base/erro.h"
#include "oito/base/numeros.h"
#include "oito/base/texto.h"
#include "oito/comandos/curva.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/modelo/convergencia.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/execucao.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/tabuleiro.h"
#include "seeker/busca.h"

namespace {

using Json = nlohmann::ordered_json;

// The parameters of the page's JSON text (empty: none) whose keys are those
// of `oito resolver`'s options (populacao, ..., objetivo: a board in any form
// ler_tabuleiro takes), read as the command line's and every batch line's
// are: the same values refused, with the same reasons.
OuErro<Parametros> parametros_do_texto(const std::string& texto) {
    return parametros_do_json(Json::parse(texto.empty() ? "{}" : texto, nullptr, false));
}

std::string recusado(const Erro& erro) {
    return json_do_erro(erro).dump();
}

// {} when the parameters can go, else {"erro": why not}.
std::string validar(const std::string& texto) {
    const auto lidos = parametros_do_texto(texto);
    return lidos ? Json::object().dump() : recusado(lidos.erro());
}

// {} when parametros_do_json() takes the one parameter `nome` with the value
// of the JSON text `valor` (a text that is no JSON: that text as typed), else
// {"erro": why not}, said of the value alone, for the page to show beside
// that parameter's field.
std::string motivo_do_valor(const std::string& nome, const std::string& valor) {
    Json lido = Json::parse(valor, nullptr, false);
    if (lido.is_discarded()) lido = valor;
    const std::optional<std::string> motivo = recusa_do_valor(nome, lido);
    return motivo ? recusado(erro_de_uso(*motivo)) : Json::object().dump();
}

// Every parameter in the order of the help, each with its option, label,
// help, default, bounds (a number's) and the methods that read it.
std::string tabela_de_parametros() {
    return tabela_dos_parametros().dump();
}

// What `responder` answers for the board and the parameters the page gives
// (the parameters as parametros_do_texto reads them), or why either is
// refused: nothing stands in for an input that cannot be read.
template <typename Responder>
std::string com_entradas(const std::string& tabuleiro, const std::string& parametros,
                         Responder responder) {
    const auto partida = ler_tabuleiro(tabuleiro);
    if (!partida) return recusado(partida.erro());
    const auto lidos = parametros_do_texto(parametros);
    if (!lidos) return recusado(lidos.erro());
    return responder(*partida, *lidos);
}

std::optional<int> otimo_de(const Puzzle& partida, const Puzzle& objetivo) {
    const int d = distancia_otima(partida, objetivo);
    return d < 0 ? std::nullopt : std::optional<int>(d);
}

// {"tabuleiro": its nine digits}, or why the text is no board.
std::string ler_o_tabuleiro(const std::string& texto) {
    const auto lido = ler_tabuleiro(texto);
    if (!lido) return recusado(lido.erro());
    return json_do_tabuleiro(*lido).dump();
}

// The board, its distances, and either its optimum with a shortest path or
// why it cannot be solved, all toward the goal of the parameters.
std::string analisar(const std::string& tabuleiro, const std::string& parametros) {
    return com_entradas(tabuleiro, parametros, [](const Puzzle& partida, const Parametros& p) {
        return json_da_analise(partida, p.objetivo()).dump();
    });
}

// A method's result with the board's optimum beside it, as `resolver` gives it.
template <typename Feito>
ResultadoMetodo com_otimo(Feito feito, const Puzzle& partida, const Puzzle& objetivo) {
    feito.otimo = otimo_de(partida, objetivo);
    return feito;
}

// The eight menu boards, then every board at the greatest distance from the goal.
std::string tabuleiros_conhecidos() {
    std::vector<Puzzle> mais_dificeis;
    for (const Puzzle& p : tabuleiros_resolviveis())
        if (distancia_otima(p) == DISTANCIA_MAXIMA) mais_dificeis.push_back(p);
    return json_dos_tabuleiros_conhecidos({TABULEIROS_MENU.begin(), TABULEIROS_MENU.end()},
                                          mais_dificeis)
        .dump();
}

std::string movimentos() {
    return json_dos_movimentos().dump();
}

// The names of the methods `escolhido` holds for, in the order the lab lists them.
template <typename Escolhido>
Json nomes_dos_metodos_onde(Escolhido escolhido) {
    Json nomes = Json::array();
    for (Metodo m : METODOS)
        if (escolhido(m)) nomes.push_back(std::string(nome_do_metodo(m)));
    return nomes;
}

// The methods' names, in the order the lab lists them.
std::string metodos() {
    return nomes_dos_metodos_onde([](Metodo) { return true; }).dump();
}

// {"metodos": the names that `texto` chooses, in the lab's order}, as
// `oito resolver --metodo` reads them, or why not.
std::string ler_os_metodos(const std::string& texto) {
    const auto lidos = ler_metodos(texto);
    if (!lidos) return recusado(lidos.erro());
    const auto escolhido = [&](Metodo m) { return (*lidos)[static_cast<std::size_t>(m)]; };
    return Json{{"metodos", nomes_dos_metodos_onde(escolhido)}}.dump();
}

// {"semente": the seed} as `oito resolver --semente` reads it, or why not:
// the page checks it before anything runs, as the command line does.
std::string ler_a_semente(const std::string& texto) {
    const auto semente = ler_semente(texto);
    if (!semente) return recusado(erro_de_uso(semente_invalida(texto)));
    return Json{{"semente", *semente}}.dump();
}

// The move that brings the blank to cell `casa` (0 to 8, row by row) of the
// board: the one move, if any, that the board takes and that leaves the
// blank there.
std::string movimento_ate(const std::string& tabuleiro, int casa) {
    const auto partida = ler_tabuleiro(tabuleiro);
    if (!partida) return recusado(partida.erro());
    if (casa < 0 || casa > 8) return recusado(erro_de_uso("casa: de 0 a 8"));
    for (int mov = 0; mov < 4; ++mov) {
        Puzzle depois = *partida;
        if (jogar(depois, mov) && casa_do_branco(depois) == casa)
            return json_do_movimento(mov).dump();
    }
    return json_do_movimento(std::nullopt).dump();
}

// The page's engine: what it keeps from one call to the next is here, in an
// object the page holds, so that two of them share nothing. Its searcher
// keeps the memory of the last search and serves the next one with the same
// limit and goal, so that only the first asks the browser for it.
class Motor {
  public:
    // One method's result as `oito resolver --json` writes it (json_da_resposta).
    std::string resolver_busca(const std::string& tabuleiro, const std::string& parametros) {
        return com_entradas(
            tabuleiro, parametros, [this](const Puzzle& partida, const Parametros& p) {
                return json_da_resposta(com_otimo(executar_busca(partida, buscador(p.busca()), p),
                                                  partida, p.objetivo()))
                    .dump();
            });
    }

  private:
    Buscador& buscador(const ParametrosBusca& p) {
        if (!buscador_ || p.profundidade != de_.profundidade || p.objetivo != de_.objetivo) {
            buscador_.reset();
            buscador_.emplace(p);
            de_ = p;
        }
        return *buscador_;
    }

    std::optional<Buscador> buscador_;
    ParametrosBusca de_;
};

std::string resolver_otimo(const std::string& tabuleiro, const std::string& parametros) {
    return com_entradas(tabuleiro, parametros, [](const Puzzle& partida, const Parametros& p) {
        return json_da_resposta(executar_otimo(partida, p)).dump();
    });
}

// Breadth first, iterative deepening, greedy or A*, by the method's name, as
// `oito resolver --metodo NOME --json` gives it (json_da_resposta).
std::string resolver_procura(const std::string& metodo, const std::string& tabuleiro,
                             const std::string& parametros) {
    const std::optional<Metodo> m = ler_metodo(metodo);
    if (!m || !e_procura(*m))
        return recusado(erro_de_uso("não é uma das buscas informadas: " + metodo));
    return com_entradas(tabuleiro, parametros, [m](const Puzzle& partida, const Parametros& p) {
        ResultadoMetodo r = executar_procura(*m, partida, p);
        comum(r).otimo = otimo_de(partida, p.objetivo());
        return json_da_resposta(r).dump();
    });
}

// Generations told to the page at once: one call and one message for each
// is a good part of a run's time in the browser.
constexpr std::size_t GERACOES_POR_LOTE = 50;

// The genetic search, the same run as `oito resolver --metodo genetico
// --semente S` with the same parameters: `geracoes` is called with each
// batch of up to GERACOES_POR_LOTE scored generations
// (json_do_lote_de_geracoes), the last one with the last generation, its
// chart `largura` wide (as desenhar_grafico takes it) drawn on the axis of
// the whole run. Gives why a seed, board or parameters are refused, else
// json_do_fim_genetico, whose chart is the last batch's: that of `oito curva
// --svg --largura`, byte for byte.
std::string resolver_genetico(const std::string& tabuleiro, const std::string& semente_texto,
                              const std::string& parametros, int largura,
                              emscripten::val geracoes) {
    const auto semente = ler_semente(semente_texto);
    if (!semente) return recusado(erro_de_uso(semente_invalida(semente_texto)));
    return com_entradas(tabuleiro, parametros, [&](const Puzzle& partida, const Parametros& p) {
        const int ultima = p.genetico.geracoes;
        Convergencia c;
        c.tabuleiro = texto_tabuleiro(partida);
        c.semente = *semente;
        c.geracoes.reserve(static_cast<std::size_t>(ultima) + 1);
        const auto grafico = [&] {
            std::ostringstream svg;
            desenhar_grafico(c, svg, ultima, largura);
            return svg.str();
        };
        const ObservadorGeracao registrar = observar_convergencia(c);
        std::size_t no_lote = 0;
        const auto observar = [&](const Corrida& corrida) {
            registrar(corrida);
            if (++no_lote < GERACOES_POR_LOTE && corrida.geracao < ultima) return;
            geracoes(json_do_lote_de_geracoes(c, ultima, grafico()).dump());
            no_lote = 0;
        };
        const GeneticoFeito r = executar_genetico(partida, *semente, observar, p);
        std::ostringstream csv;
        escrever_csv(c, csv);
        return json_do_fim_genetico(com_otimo(r, partida, p.objetivo()), csv.str(), grafico())
            .dump();
    });
}

// The whole of `oito resolver --json` for a board, its goal that of the
// parameters: the methods' objects as the calls above wrote them (a JSON
// array of them), each with its time in seconds from `tempos_texto` (a JSON
// array, in the same order: the page times each call), read back and
// written by the lab's schema, so that the page's download has resolver's
// form field for field. Why not, when an input cannot be read.
std::string documento_do_resolver(const std::string& tabuleiro, const std::string& parametros,
                                  const std::string& metodos_texto,
                                  const std::string& tempos_texto) {
    return com_entradas(tabuleiro, parametros, [&](const Puzzle& partida, const Parametros& p) {
        const Puzzle& objetivo = p.objetivo();
        const auto otimo = otimo_de(partida, objetivo);
        const Json documento{{"tabuleiro", texto_tabuleiro(partida)},
                             {"distancias", {{"otimo", otimo ? Json(*otimo) : Json(nullptr)}}},
                             {"metodos", Json::parse(metodos_texto, nullptr, false)}};
        auto metodos = ler_resolver(documento);
        const Json tempos = Json::parse(tempos_texto, nullptr, false);
        if (!metodos) return recusado(metodos.erro());
        if (!tempos.is_array() || tempos.size() != metodos->size())
            return recusado(erro_de_uso("um tempo para cada método"));
        for (std::size_t k = 0; k < tempos.size(); ++k)
            comum((*metodos)[k]).tempo_cpu = tempos[k].is_number() ? tempos[k].get<double>() : 0.0;
        // The file `oito resolver --json` writes, whose words are ASCII: its
        // texts are boards, names and the lab's own words, none typed.
        return sem_acentos(json_do_resolver(partida, otimo, *metodos, objetivo).dump());
    });
}

// A move list replayed from a board, as `oito passos` prints it
// (json_dos_passos): step 0 is the start. The moves are codes 0 to 3
// ("0132"), or anything ler_movimentos reads; why not, when it reads none or
// the board or parameters are refused.
std::string passos(const std::string& tabuleiro, const std::string& codigos,
                   const std::string& parametros) {
    return com_entradas(tabuleiro, parametros, [&](const Puzzle& partida, const Parametros& p) {
        const auto movimentos = ler_movimentos(codigos);
        if (!movimentos) return recusado(movimentos.erro());
        return json_dos_passos(repetir_movimentos(partida, *movimentos), p.objetivo()).dump();
    });
}

}  // namespace

EMSCRIPTEN_BINDINGS(motor) {
    emscripten::class_<Motor>("Motor").constructor<>().function("resolverBusca",
                                                                &Motor::resolver_busca);
    emscripten::function("validarParametros", &validar);
    emscripten::function("motivoDoValor", &motivo_do_valor);
    emscripten::function("tabelaDeParametros", &tabela_de_parametros);
    emscripten::function("lerTabuleiro", &ler_o_tabuleiro);
    emscripten::function("analisar", &analisar);
    emscripten::function("tabuleirosConhecidos", &tabuleiros_conhecidos);
    emscripten::function("movimentos", &movimentos);
    emscripten::function("metodos", &metodos);
    emscripten::function("lerMetodos", &ler_os_metodos);
    emscripten::function("lerSemente", &ler_a_semente);
    emscripten::function("movimentoAte", &movimento_ate);
    emscripten::function("resolverOtimo", &resolver_otimo);
    emscripten::function("resolverProcura", &resolver_procura);
    emscripten::function("resolverGenetico", &resolver_genetico);
    emscripten::function("documentoDoResolver", &documento_do_resolver);
    emscripten::function("passos", &passos);
}
