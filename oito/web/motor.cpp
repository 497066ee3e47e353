// What the page asks of the engine, as JavaScript functions that take and
// give text (boards, seeds, move lists, JSON): every call into the board
// core, the two searches and the lab is here, so that the page follows the
// engine wherever it moves.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <climits>
#include <cstdint>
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
#include "oito/comandos/curva.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/modelo/convergencia.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/execucao.h"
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

// The parameters the page passes, which it has had accepted by validar().
Parametros parametros_aceitos(const std::string& texto) {
    const auto lidos = parametros_do_texto(texto);
    return lidos ? *lidos : Parametros{};
}

// {} when the parameters can go, else {"erro": why not}.
std::string validar(const std::string& texto) {
    const auto lidos = parametros_do_texto(texto);
    return lidos ? "{}" : Json{{"erro", lidos.erro().mensagem}}.dump();
}

// Every parameter in the order of the help, each with its option, label,
// help, default, bounds (a number's) and the methods that read it.
std::string tabela_de_parametros() {
    return tabela_dos_parametros().dump();
}

// A board the caller has already had accepted by analisar().
Puzzle tabuleiro_aceito(const std::string& texto) {
    const auto lido = ler_tabuleiro(texto);
    return lido ? *lido : OBJETIVO;
}

std::optional<int> otimo_de(const Puzzle& partida, const Puzzle& objetivo) {
    const int d = distancia_otima(partida, objetivo);
    return d < 0 ? std::nullopt : std::optional<int>(d);
}

// {"erro"} for a text that is no board; else the board, its distances, and
// either its optimum with a shortest path or why it cannot be solved, all
// toward the goal of `parametros_texto`.
std::string analisar(const std::string& texto, const std::string& parametros_texto) {
    const auto lido = ler_tabuleiro(texto);
    Json j;
    if (!lido) {
        j["erro"] = lido.erro().mensagem;
        return j.dump();
    }
    const Puzzle& partida = *lido;
    const Puzzle objetivo = parametros_aceitos(parametros_texto).objetivo();
    const bool possivel = resolvivel(partida, objetivo);
    j["tabuleiro"] = texto_tabuleiro(partida);
    j["resolvivel"] = possivel;
    j["pares_fora_de_ordem"] = pares_fora_de_ordem(partida);
    j["motivo"] = possivel ? Json(nullptr) : Json(motivo_impossivel(partida, objetivo));
    j["distancias"] = json_das_distancias(partida, objetivo);
    const auto otimo = otimo_de(partida, objetivo);
    j["otimo"] = otimo ? Json(*otimo) : Json(nullptr);
    j["caminho_otimo"] = caminho_otimo(partida, objetivo);
    return j.dump();
}

// A method's result with the board's optimum beside it, as `resolver` gives it.
template <typename Feito>
ResultadoMetodo com_otimo(Feito feito, const Puzzle& partida, const Puzzle& objetivo) {
    feito.otimo = otimo_de(partida, objetivo);
    return feito;
}

// The eight menu boards, then every board at the greatest distance from the goal.
std::string tabuleiros_conhecidos() {
    Json j;
    j["menu"] = Json::array();
    for (const Puzzle& p : TABULEIROS_MENU) j["menu"].push_back(texto_tabuleiro(p));
    j["mais_dificeis"] = Json::array();
    for (const Puzzle& p : tabuleiros_resolviveis())
        if (distancia_otima(p) == DISTANCIA_MAXIMA)
            j["mais_dificeis"].push_back(texto_tabuleiro(p));
    return j.dump();
}

// The page's searcher at the usual depth and goal: each search reuses the
// memory of the last one, so that only the first asks the browser for it.
// Other parameters get a searcher of their own for the one search.
Buscador& buscador() {
    static Buscador unico;
    return unico;
}

BuscaFeita buscar(const Puzzle& partida, const Parametros& parametros) {
    if (parametros.profundidade == ParametrosBusca{}.profundidade &&
        parametros.objetivo() == OBJETIVO)
        return executar_busca(partida, buscador(), parametros);
    Buscador outro(parametros.busca());
    return executar_busca(partida, outro, parametros);
}

// One method's result as `oito resolver --json` writes it.
std::string resolver_busca(const std::string& texto, const std::string& parametros_texto) {
    const Puzzle partida = tabuleiro_aceito(texto);
    const Parametros parametros = parametros_aceitos(parametros_texto);
    return json_do_metodo(com_otimo(buscar(partida, parametros), partida, parametros.objetivo()))
        .dump();
}

std::string resolver_otimo(const std::string& texto, const std::string& parametros_texto) {
    const Puzzle partida = tabuleiro_aceito(texto);
    return json_do_metodo(executar_otimo(partida, parametros_aceitos(parametros_texto))).dump();
}

// Generations told to the page at once: one call and one message for each
// is a good part of a run's time in the browser.
constexpr std::size_t GERACOES_POR_LOTE = 50;

// The genetic search, the same run as `oito resolver --metodo genetico
// --semente S` with the same parameters: `geracoes` is called with a JSON
// array of the figures of up to GERACOES_POR_LOTE scored generations, each
// with the records made in it, in order, the last one with the last
// generation. Gives {"erro"} for a seed that cannot be read, else
// {"resultado" (the text of the method's object in resolver --json), "csv"
// (as curva --csv), "svg" (curva's chart)}.
std::string resolver_genetico(const std::string& texto, const std::string& semente_texto,
                              const std::string& parametros_texto, emscripten::val geracoes) {
    const auto semente = ler_semente(semente_texto);
    if (!semente) return Json{{"erro", semente_invalida(semente_texto)}}.dump();
    const Puzzle partida = tabuleiro_aceito(texto);
    const Parametros parametros = parametros_aceitos(parametros_texto);
    Convergencia c;
    c.tabuleiro = texto_tabuleiro(partida);
    c.semente = *semente;
    c.geracoes.reserve(static_cast<std::size_t>(parametros.genetico.geracoes) + 1);
    const ObservadorGeracao registrar = observar_convergencia(c);
    Json lote = Json::array();
    const auto observar = [&](const Corrida& corrida) {
        const std::size_t antes = c.registros.size();
        registrar(corrida);
        const EstadoGeracao& g = c.geracoes.back();
        Json j{{"geracao", g.geracao}, {"melhor", g.melhor},       {"media", g.media},
               {"pior", g.pior},       {"registros", g.registros}, {"novos", Json::array()}};
        for (std::size_t k = antes; k < c.registros.size(); ++k)
            j["novos"].push_back({{"geracao", c.registros[k].geracao},
                                  {"movimentos", c.registros[k].movimentos},
                                  {"aptidao", c.registros[k].aptidao}});
        lote.push_back(std::move(j));
        if (lote.size() == GERACOES_POR_LOTE || corrida.geracao == parametros.genetico.geracoes) {
            geracoes(lote.dump());
            lote = Json::array();
        }
    };
    const GeneticoFeito r = executar_genetico(partida, *semente, observar, parametros);
    std::ostringstream csv;
    escrever_csv(c, csv);
    std::ostringstream svg;
    desenhar_grafico(c, svg);
    return Json{{"resultado", json_do_metodo(com_otimo(r, partida, parametros.objetivo())).dump()},
                {"csv", csv.str()},
                {"svg", svg.str()}}
        .dump();
}

// The whole of `oito resolver --json` for a board, its goal that of
// `parametros_texto`: the methods' objects as the calls above wrote them (a
// JSON array of them), each with its time in seconds from `tempos_texto` (a
// JSON array, in the same order: the page times each call), read back and
// written by the lab's schema, so that the page's download has resolver's
// form field for field. {"erro"} when the objects cannot be read back.
std::string documento_do_resolver(const std::string& texto, const std::string& parametros_texto,
                                  const std::string& metodos_texto,
                                  const std::string& tempos_texto) {
    const Puzzle partida = tabuleiro_aceito(texto);
    const Puzzle objetivo = parametros_aceitos(parametros_texto).objetivo();
    const auto otimo = otimo_de(partida, objetivo);
    const Json documento{{"tabuleiro", texto_tabuleiro(partida)},
                         {"distancias", {{"otimo", otimo ? Json(*otimo) : Json(nullptr)}}},
                         {"metodos", Json::parse(metodos_texto, nullptr, false)}};
    auto metodos = ler_resolver(documento);
    const Json tempos = Json::parse(tempos_texto, nullptr, false);
    if (!metodos) return Json{{"erro", metodos.erro().mensagem}}.dump();
    if (!tempos.is_array() || tempos.size() != metodos->size())
        return Json{{"erro", "um tempo para cada metodo"}}.dump();
    for (std::size_t k = 0; k < tempos.size(); ++k)
        comum((*metodos)[k]).tempo_cpu = tempos[k].is_number() ? tempos[k].get<double>() : 0.0;
    return json_do_resolver(partida, otimo, *metodos, objetivo).dump();
}

// A move list replayed from a board, as `oito passos` prints it: after each
// move whether it was refused, the board and its three distances toward the
// goal of `parametros_texto`; step 0 is the start. The moves are codes 0 to
// 3 ("0132"), or anything ler_movimentos reads; {"erro"} when it reads none.
std::string passos(const std::string& texto, const std::string& codigos,
                   const std::string& parametros_texto) {
    const auto movimentos = ler_movimentos(codigos);
    if (!movimentos) return Json{{"erro", movimentos.erro().mensagem}}.dump();
    const Puzzle objetivo = parametros_aceitos(parametros_texto).objetivo();
    Puzzle partida = tabuleiro_aceito(texto);
    Json j = Json::array();
    const auto passo = [&](int mov, bool recusado) {
        Json p{{"movimento", mov < 0 ? Json(nullptr) : Json(NOMES_MOVIMENTOS.at(mov))},
               {"recusado", recusado},
               {"tabuleiro", texto_tabuleiro(partida)},
               {"objetivo", partida == objetivo}};
        p.update(json_das_distancias(partida, objetivo));
        j.push_back(p);
    };
    passo(-1, false);
    for (int mov : *movimentos) {
        const bool possivel = jogar(partida, mov);
        passo(mov, !possivel);
    }
    return j.dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(motor) {
    emscripten::function("validarParametros", &validar);
    emscripten::function("tabelaDeParametros", &tabela_de_parametros);
    emscripten::function("analisar", &analisar);
    emscripten::function("tabuleirosConhecidos", &tabuleiros_conhecidos);
    emscripten::function("resolverBusca", &resolver_busca);
    emscripten::function("resolverOtimo", &resolver_otimo);
    emscripten::function("resolverGenetico", &resolver_genetico);
    emscripten::function("documentoDoResolver", &documento_do_resolver);
    emscripten::function("passos", &passos);
}
