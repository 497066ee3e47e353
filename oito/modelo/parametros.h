// The numbers of the lab's runs: one table of every parameter (the genetic
// search's, the depth-first search's limit and the goal board), and what is
// made from it alone: the command line's options and their help, the JSON
// object "parametros" written and read back, the checks before anything
// runs, what of them a batch's seeds and identity take, and the table as the
// page reads it. A parameter is a row of PARAMETROS and the engine code that
// uses it.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "board/board.h"
#include "evolver/parametros.h"
#include "oito/base/erro.h"
#include "oito/buscas/aprofundamento.h"
#include "oito/buscas/heuristicas.h"
#include "oito/modelo/metodo.h"
#include "seeker/busca.h"

namespace CLI {
class App;
}

// One run's parameters; the defaults are the evolver's and the seeker's. The
// goal is genetico.objetivo, shared by every method; the step score's weights
// (genetico.pesos) are also those of the heuristic `passo`.
struct Parametros {
    ParametrosGeneticos genetico{};
    int profundidade = ParametrosBusca{}.profundidade;
    // The best-first searches': the one the textbooks guide A* by.
    Heuristica heuristica = Heuristica::manhattan_sem_branco;
    int orcamento = ORCAMENTO_PADRAO;  // iterative deepening's: nodes generated at most

    const Puzzle& objetivo() const { return genetico.objetivo; }
    ParametrosBusca busca() const { return {profundidade, genetico.objetivo}; }
    bool operator==(const Parametros&) const = default;
};

// A parameter's value: a whole number, a board (the goal), or a heuristic,
// written by its name.
using ValorDoParametro = std::variant<int, Puzzle, Heuristica>;

// Where a parameter lives in Parametros, read and written.
struct LugarDoParametro {
    ValorDoParametro (*ler)(const Parametros&);
    void (*definir)(Parametros&, const ValorDoParametro&);
};

// The member at the end of a path of members, as const as `objeto`.
template <auto Primeiro, auto... Resto, typename T>
constexpr auto& membro_no_caminho(T& objeto) {
    if constexpr (sizeof...(Resto) == 0) {
        return objeto.*Primeiro;
    } else {
        return membro_no_caminho<Resto...>(objeto.*Primeiro);
    }
}

// The place at the end of a path of members from Parametros:
// em<&Parametros::genetico, &ParametrosGeneticos::populacao>().
template <auto... Caminho>
constexpr LugarDoParametro em() {
    return {
        [](const Parametros& p) -> ValorDoParametro { return membro_no_caminho<Caminho...>(p); },
        [](Parametros& p, const ValorDoParametro& v) {
            auto& membro = membro_no_caminho<Caminho...>(p);
            membro = std::get<std::remove_reference_t<decltype(membro)>>(v);
        }};
}

// The methods that read a parameter.
class MetodosQueLeem {
  public:
    constexpr MetodosQueLeem(std::initializer_list<Metodo> metodos) {
        for (Metodo m : metodos) bits_ |= bit(m);
    }
    constexpr bool le(Metodo m) const { return (bits_ & bit(m)) != 0; }
    // Every method.
    static constexpr MetodosQueLeem todos_os_metodos() {
        MetodosQueLeem leem{};
        for (Metodo m : METODOS) leem.bits_ |= bit(m);
        return leem;
    }
    constexpr bool todos() const {
        for (Metodo m : METODOS)
            if (!le(m)) return false;
        return true;
    }

  private:
    static constexpr unsigned bit(Metodo m) { return 1u << static_cast<unsigned>(m); }
    unsigned bits_ = 0;
};

// A bound of a number: the number, or another parameter's value less
// `menos` (the help's words: "populacao", "cromossomo - 1"); the number is
// then the widest that bound can be.
struct Cota {
    std::int64_t numero = 0;
    std::string_view parametro = {};  // the row's name; empty: the number
    int menos = 0;
};

// What a number is held to together with others, in words ("elite + 2 x
// pares + mutantes"), and its bound.
struct Restricao {
    std::string_view soma = {};  // empty: none
    Cota ate = {};
};

// A row of the table. The default is what Parametros{} holds there. The
// bounds are the engines' own (recusa() checks them and words the refusals),
// and only a number has them.
struct Parametro {
    std::string_view nome;       // the key of the JSON object "parametros"
    std::string_view opcao;      // the command line's
    std::string_view rotulo;     // the page's label
    std::string_view ajuda;      // the help's words before the default
    std::string_view nota = {};  // and after it
    MetodosQueLeem metodos;
    LugarDoParametro lugar;
    Cota minimo{};
    Cota maximo{};
    Restricao restricao{};
};

// Every parameter, in the order of the help, of the JSON object and of the
// options' text.
inline constexpr std::array PARAMETROS{
    Parametro{.nome = "populacao",
              .opcao = "--populacao",
              .rotulo = "população",
              .ajuda = "Algoritmo genetico: populacao",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::populacao>(),
              .minimo = {POPULACAO_MINIMA},
              .maximo = {POPULACAO_MAXIMA},
              .restricao = {"populacao x cromossomo", {GENES_MAXIMOS}}},
    Parametro{.nome = "cromossomo",
              .opcao = "--cromossomo",
              .rotulo = "genes por cromossomo",
              .ajuda = "Algoritmo genetico: cromossomo",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::cromossomo>(),
              .minimo = {CROMOSSOMO_MINIMO},
              .maximo = {CROMOSSOMO_MAXIMO}},
    Parametro{.nome = "geracoes",
              .opcao = "--geracoes",
              .rotulo = "gerações",
              .ajuda = "Algoritmo genetico: geracoes",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::geracoes>(),
              .minimo = {GERACOES_MINIMAS},
              .maximo = {GERACOES_MAXIMAS},
              .restricao = {"populacao x cromossomo x (geracoes + 1)", {GENES_POR_CORRIDA}}},
    Parametro{.nome = "elite",
              .opcao = "--elite",
              .rotulo = "elite",
              .ajuda = "Algoritmo genetico: elite",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::elite>(),
              .minimo = {ELITE_MINIMA},
              .maximo = {POPULACAO_MAXIMA, "populacao"}},
    Parametro{.nome = "pares",
              .opcao = "--pares",
              .rotulo = "pares de cruzamento",
              .ajuda = "Algoritmo genetico: pares",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::pares>(),
              .minimo = {PARES_MINIMOS},
              .maximo = {POPULACAO_MAXIMA, "populacao"},
              .restricao = {"elite + 2 x pares + mutantes", {POPULACAO_MAXIMA, "populacao"}}},
    Parametro{.nome = "corte",
              .opcao = "--corte",
              .rotulo = "corte do cruzamento",
              .ajuda = "Algoritmo genetico: corte",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::corte>(),
              .minimo = {CORTE_MINIMO},
              .maximo = {CROMOSSOMO_MAXIMO - 1, "cromossomo", 1}},
    Parametro{.nome = "mutantes",
              .opcao = "--mutantes",
              .rotulo = "mutantes",
              .ajuda = "Algoritmo genetico: mutantes",
              .metodos = {Metodo::genetico},
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::mutantes>(),
              .minimo = {MUTANTES_MINIMOS},
              .maximo = {POPULACAO_MAXIMA, "populacao"}},
    Parametro{
        .nome = "peso_trocadas",
        .opcao = "--peso-trocadas",
        .rotulo = "peso: peças trocadas",
        .ajuda = "Algoritmo genetico e heuristica passo: peso_trocadas",
        .metodos = {Metodo::genetico, Metodo::guloso, Metodo::aestrela},
        .lugar = em<&Parametros::genetico, &ParametrosGeneticos::pesos, &PesosDoPasso::trocadas>(),
        .minimo = {PESO_MINIMO},
        .maximo = {PESO_MAXIMO}},
    Parametro{
        .nome = "peso_manhattan",
        .opcao = "--peso-manhattan",
        .rotulo = "peso: Manhattan",
        .ajuda = "Algoritmo genetico e heuristica passo: peso_manhattan",
        .metodos = {Metodo::genetico, Metodo::guloso, Metodo::aestrela},
        .lugar = em<&Parametros::genetico, &ParametrosGeneticos::pesos, &PesosDoPasso::manhattan>(),
        .minimo = {PESO_MINIMO},
        .maximo = {PESO_MAXIMO}},
    Parametro{
        .nome = "peso_inversoes",
        .opcao = "--peso-inversoes",
        .rotulo = "peso: inversões",
        .ajuda = "Algoritmo genetico e heuristica passo: peso_inversoes",
        .metodos = {Metodo::genetico, Metodo::guloso, Metodo::aestrela},
        .lugar = em<&Parametros::genetico, &ParametrosGeneticos::pesos, &PesosDoPasso::inversoes>(),
        .minimo = {PESO_MINIMO},
        .maximo = {PESO_MAXIMO}},
    Parametro{.nome = "profundidade",
              .opcao = "--profundidade",
              .rotulo = "limite de profundidade",
              .ajuda = "Busca em profundidade: profundidade",
              .metodos = {Metodo::busca},
              .lugar = em<&Parametros::profundidade>(),
              .minimo = {PROFUNDIDADE_MINIMA},
              .maximo = {PROFUNDIDADE_LIMITE}},
    Parametro{.nome = "heuristica",
              .opcao = "--heuristica",
              .rotulo = "heurística",
              .ajuda = "Busca gulosa e A*: heuristica",
              .nota = ": as sem_branco nunca contam mais movimentos do que faltam",
              .metodos = {Metodo::guloso, Metodo::aestrela},
              .lugar = em<&Parametros::heuristica>()},
    Parametro{.nome = "orcamento",
              .opcao = "--orcamento",
              .rotulo = "orçamento de nós",
              .ajuda = "Aprofundamento iterativo: orcamento de nos gerados",
              .nota = ": ao alcanca-lo, a busca para sem solucao",
              .metodos = {Metodo::aprofundamento},
              .lugar = em<&Parametros::orcamento>(),
              .minimo = {1},
              .maximo = {INT_MAX}},
    Parametro{.nome = "objetivo",
              .opcao = "--objetivo",
              .rotulo = "tabuleiro objetivo",
              .ajuda = "O tabuleiro objetivo",
              .nota = ": um tabuleiro tem solucao quando sua paridade e a do objetivo, e as "
                      "distancias sao medidas ate ele",
              .metodos = MetodosQueLeem::todos_os_metodos(),
              .lugar = em<&Parametros::genetico, &ParametrosGeneticos::objetivo>()},
};

// The place of the row named `nome` in PARAMETROS; PARAMETROS.size() when none is.
constexpr std::size_t indice_do_parametro(std::string_view nome) {
    std::size_t i = 0;
    while (i < PARAMETROS.size() && PARAMETROS[i].nome != nome) ++i;
    return i;
}

// The row named `chave`; an error (status 2) naming it when no row is.
OuErro<const Parametro*> parametro_da_chave(const std::string& chave);

// The row's value in Parametros{}, and which of the kinds it is.
ValorDoParametro padrao_do_parametro(const Parametro& parametro);
bool e_numero(const Parametro& parametro);
bool e_tabuleiro(const Parametro& parametro);

// The value as the options and the tables write it: "250", "123456780",
// "manhattan_sem_branco".
std::string texto_do_valor(const ValorDoParametro& valor);

// The option's help: its words, the default, the bounds and what it is held
// to with others ("Algoritmo genetico: elite (padrao 100; de 1 a populacao)").
std::string ajuda_do_parametro(const Parametro& parametro);

// Which options a command takes: those of the genetic search and of the
// depth-first search when asked, those that every method reads (the goal)
// always; lists of numbers (a sweep) when asked.
struct AlcanceDosParametros {
    bool genetico = false;
    bool busca = false;
    bool informadas = false;  // breadth first, iterative deepening, greedy and A*
    bool varredura = false;
};

// The options' text as given, by row of PARAMETROS; empty: not given.
struct OpcoesParametros {
    std::array<std::string, PARAMETROS.size()> valores;
    bool varredura = false;  // lists of numbers accepted (set by registrar_parametros)
};

// Adds the options to `comando`, each with its help.
void registrar_parametros(CLI::App& comando, OpcoesParametros& opcoes,
                          AlcanceDosParametros alcance);

// The methods a command runs, by Metodo (ler_metodos()).
using MetodosPedidos = std::array<bool, METODOS.size()>;
inline constexpr MetodosPedidos TODOS_OS_METODOS_PEDIDOS = [] {
    MetodosPedidos todos{};
    todos.fill(true);
    return todos;
}();

// Every combination of the values given, in order (the last option varies
// fastest); one when no option holds a list. An error (status 2) naming the
// option and the methods that read it when none of `metodos` does; naming
// the option and the reason when a value cannot be read (a list of boards
// for the one goal, a value of a list given twice); or naming the
// combination, the defaults in it that a value given bounds out, and
// parametros_do_json()'s reason when it refuses it.
OuErro<std::vector<Parametros>> ler_parametros(
    const OpcoesParametros& opcoes, const MetodosPedidos& metodos = TODOS_OS_METODOS_PEDIDOS);

// A JSON number as the whole number it is, however it is written (53, 53.0
// and 5.3e1 alike: JSON tells no kinds of number apart); none when it is no
// number, has a fraction, or is past what 64 bits hold.
std::optional<nlohmann::ordered_json> inteiro_do_json(const nlohmann::ordered_json& valor);

// The parameters of a JSON object whose keys are the rows' names, the others
// the defaults: how the command line's values, the lines of a batch and the
// page's panel are all read. An error (status 2) with the reason: no object,
// a key that no row has, a value of the wrong kind (a number that is not a
// whole one or none an int holds, a goal that is no board), or the engines'
// refusal of the whole (recusa(): a value out of its bounds first).
OuErro<Parametros> parametros_do_json(const nlohmann::ordered_json& objeto);

// Why parametros_do_json() refuses {nome: valor}, the other parameters at
// their defaults, said of the value alone: without the "nome: " before a
// value of the wrong kind ("\"abc\" não é um número inteiro"), so that the
// page can show it beside the parameter's field. None when it takes it.
std::optional<std::string> recusa_do_valor(const std::string& nome,
                                           const nlohmann::ordered_json& valor);

// The parameters that differ from the defaults, as a JSON object; only those
// that `metodo` reads when given.
nlohmann::ordered_json json_dos_parametros(const Parametros& p,
                                           std::optional<Metodo> metodo = std::nullopt);

// That object, for `metodo`, as one line of text, empty when nothing
// differs: what tells apart the batches of a sweep.
std::string chave_dos_parametros(const Parametros& p, Metodo metodo);

// The options that give `p` ("--populacao 250 --elite 50"); empty when all
// are the defaults.
std::string texto_dos_parametros(const Parametros& p);

// What a batch of `metodo` mixes into its seed for a combination: 0 when
// nothing that the method reads differs from the defaults (a batch without
// parameters keeps its seeds), otherwise the FNV-1a hash of the options of
// those that do, so that each combination draws its own seeds and a
// parameter the method never reads changes none of them.
std::uint64_t impressao_dos_parametros(const Parametros& p, Metodo metodo);

// The table as the page reads it: an array, in order, of {"nome", "opcao",
// "rotulo", "ajuda", "padrao", "minimo", "maximo", "escolhas", "metodos"}; only a
// number has "minimo" and "maximo", only a heuristic "escolhas" (the names it
// may take, in order).
nlohmann::ordered_json tabela_dos_parametros();
