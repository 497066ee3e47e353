// What the page asks of the engine, as JavaScript functions that take and
// give text (boards, seeds, move lists, JSON): every call into the board
// core, the two searches and the lab is here, so that the page follows the
// engine wherever it moves.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "board/board.h"
#include "board/heuristics.h"
#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "oito/convergencia.h"
#include "oito/curva.h"
#include "oito/esquema.h"
#include "oito/grafico.h"
#include "oito/metodos.h"
#include "oito/movimentos.h"
#include "oito/numeros.h"
#include "oito/tabuleiro.h"
#include "seeker/busca.h"

namespace {

using Json = nlohmann::ordered_json;

Json distancias(const Puzzle& PUZZLE) {
    Json j;
    j["pecas_trocadas"] = pecas_trocadas(PUZZLE);
    j["distancia_man"] = distancia_man(PUZZLE);
    j["inversoes"] = inversoes(PUZZLE);
    return j;
}

// A board the caller has already had accepted by analisar().
Puzzle tabuleiro_aceito(const std::string& texto) {
    const auto lido = ler_tabuleiro(texto);
    return lido ? *lido : OBJETIVO;
}

std::optional<int> otimo_de(const Puzzle& PUZZLE) {
    const int d = distancia_otima(PUZZLE);
    return d < 0 ? std::nullopt : std::optional<int>(d);
}

// {"erro"} for a text that is no board; else the board, its distances, and
// either its optimum with a shortest path or why it cannot be solved.
std::string analisar(const std::string& texto) {
    const auto lido = ler_tabuleiro(texto);
    Json j;
    if (!lido) {
        j["erro"] = lido.erro().mensagem;
        return j.dump();
    }
    const Puzzle& PUZZLE = *lido;
    j["tabuleiro"] = texto_tabuleiro(PUZZLE);
    j["resolvivel"] = resolvivel(PUZZLE);
    j["pares_fora_de_ordem"] = pares_fora_de_ordem(PUZZLE);
    j["motivo"] = resolvivel(PUZZLE) ? Json(nullptr) : Json(motivo_impossivel(PUZZLE));
    j["distancias"] = distancias(PUZZLE);
    const auto otimo = otimo_de(PUZZLE);
    j["otimo"] = otimo ? Json(*otimo) : Json(nullptr);
    j["caminho_otimo"] = caminho_otimo(PUZZLE);
    return j.dump();
}

// A method's result with the board's optimum beside it, as `resolver` gives it.
template <typename Feito>
ResultadoMetodo com_otimo(Feito feito, const Puzzle& PUZZLE) {
    feito.otimo = otimo_de(PUZZLE);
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

// The page's one searcher: each search reuses the memory of the last one,
// so that only the first asks the browser for it.
Buscador& buscador() {
    static Buscador unico;
    return unico;
}

// One method's result as `oito resolver --json` writes it.
std::string resolver_busca(const std::string& texto) {
    const Puzzle PUZZLE = tabuleiro_aceito(texto);
    return json_do_metodo(com_otimo(executar_busca(PUZZLE, buscador()), PUZZLE)).dump();
}

std::string resolver_otimo(const std::string& texto) {
    const Puzzle PUZZLE = tabuleiro_aceito(texto);
    return json_do_metodo(com_otimo(executar_otimo(PUZZLE), PUZZLE)).dump();
}

// The genetic search, the same run as `oito resolver --metodo genetico
// --semente S`: `geracao` is called after each scored generation with a JSON
// text of its figures and the records made in it. Gives {"erro"} for a seed
// that cannot be read, else {"resultado" (as resolver --json), "csv" (as
// curva --csv), "svg" (curva's chart)}.
std::string resolver_genetico(const std::string& texto, const std::string& semente_texto,
                              emscripten::val geracao) {
    const auto semente = ler_semente(semente_texto);
    if (!semente) return Json{{"erro", semente_invalida(semente_texto)}}.dump();
    const Puzzle PUZZLE = tabuleiro_aceito(texto);
    Convergencia c;
    c.tabuleiro = texto_tabuleiro(PUZZLE);
    c.semente = *semente;
    c.geracoes.reserve(ParametrosGeneticos{}.geracoes + 1);
    const ObservadorGeracao registrar = observar_convergencia(c);
    const GeneticoFeito r = executar_genetico(PUZZLE, *semente, [&](const Corrida& corrida) {
        const std::size_t antes = c.registros.size();
        registrar(corrida);
        const EstadoGeracao& g = c.geracoes.back();
        Json j{{"geracao", g.geracao}, {"melhor", g.melhor},       {"media", g.media},
               {"pior", g.pior},       {"registros", g.registros}, {"novos", Json::array()}};
        for (std::size_t k = antes; k < c.registros.size(); ++k)
            j["novos"].push_back({{"geracao", c.registros[k].geracao},
                                  {"movimentos", c.registros[k].movimentos},
                                  {"aptidao", c.registros[k].aptidao}});
        geracao(j.dump());
    });
    std::ostringstream csv;
    escrever_csv(c, csv);
    std::ostringstream svg;
    desenhar_grafico(c, svg);
    return Json{
        {"resultado", json_do_metodo(com_otimo(r, PUZZLE))}, {"csv", csv.str()}, {"svg", svg.str()}}
        .dump();
}

// A move list replayed from a board, as `oito passos` prints it: after each
// move whether it was refused, the board and its three distances; step 0 is
// the start. The moves are codes 0 to 3 ("0132"), or anything ler_movimentos
// reads; {"erro"} when it reads none.
std::string passos(const std::string& texto, const std::string& codigos) {
    const auto movimentos = ler_movimentos(codigos);
    if (!movimentos) return Json{{"erro", movimentos.erro().mensagem}}.dump();
    Puzzle PUZZLE = tabuleiro_aceito(texto);
    Json j = Json::array();
    const auto passo = [&](int mov, bool recusado) {
        Json p{{"movimento", mov < 0 ? Json(nullptr) : Json(NOMES_MOVIMENTOS.at(mov))},
               {"recusado", recusado},
               {"tabuleiro", texto_tabuleiro(PUZZLE)},
               {"objetivo", verificar(PUZZLE) != 0}};
        p.update(distancias(PUZZLE));
        j.push_back(p);
    };
    passo(-1, false);
    for (int mov : *movimentos) {
        int linha = 0;
        int coluna = 0;
        posicao_zero(PUZZLE, linha, coluna);
        const bool possivel = movimento_possivel(mov, linha, coluna) != 0;
        if (possivel) trocar(PUZZLE, mov, linha, coluna);
        passo(mov, !possivel);
    }
    return j.dump();
}

}  // namespace

EMSCRIPTEN_BINDINGS(motor) {
    emscripten::function("analisar", &analisar);
    emscripten::function("tabuleirosConhecidos", &tabuleiros_conhecidos);
    emscripten::function("resolverBusca", &resolver_busca);
    emscripten::function("resolverOtimo", &resolver_otimo);
    emscripten::function("resolverGenetico", &resolver_genetico);
    emscripten::function("passos", &passos);
}
