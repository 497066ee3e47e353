// The numbers of the lab's runs: every parameter of the genetic search, the
// depth-first search's limit and the goal board, read from the command line
// in one place, checked before anything runs, and written as the JSON object
// "parametros" with only the values that differ from the defaults.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "evolver/parametros.h"
#include "oito/base/erro.h"
#include "oito/modelo/metodo.h"
#include "seeker/busca.h"

namespace CLI {
class App;
}

// One run's parameters; the defaults are the evolver's and the seeker's. The
// goal is genetico.objetivo, shared by every method.
struct Parametros {
    ParametrosGeneticos genetico{};
    int profundidade = ParametrosBusca{}.profundidade;

    const Puzzle& objetivo() const { return genetico.objetivo; }
    ParametrosBusca busca() const { return {profundidade, genetico.objetivo}; }
    bool operator==(const Parametros&) const = default;
};

// The numeric parameters, in the order of the JSON object and the help: the
// key is the JSON name, the option is "--" and the key with '-' for '_'.
inline constexpr std::array<std::string_view, 11> NOMES_DOS_PARAMETROS{
    "populacao", "cromossomo",    "geracoes",       "elite",          "pares",       "corte",
    "mutantes",  "peso_trocadas", "peso_manhattan", "peso_inversoes", "profundidade"};

// The value of the i-th of NOMES_DOS_PARAMETROS in `p`, read and set.
int valor_do_parametro(const Parametros& p, std::size_t i);
void definir_parametro(Parametros& p, std::size_t i, int valor);
// Whether `metodo` reads the i-th of NOMES_DOS_PARAMETROS.
bool usa_parametro(Metodo metodo, std::size_t i);

// Which options a command takes: the goal always; the genetic search's and
// the depth limit when asked; lists of values (a sweep) when asked.
struct AlcanceDosParametros {
    bool genetico = false;
    bool busca = false;
    bool varredura = false;
};

// The options' text as given; empty: not given.
struct OpcoesParametros {
    std::array<std::string, NOMES_DOS_PARAMETROS.size()> valores;
    std::string objetivo;
    bool varredura = false;  // lists of values accepted (set by registrar_parametros)
};

// Adds the options to `comando`, each with its bounds in the help.
void registrar_parametros(CLI::App& comando, OpcoesParametros& opcoes,
                          AlcanceDosParametros alcance);

// Every combination of the values given, in order (the last option varies
// fastest); one when no option holds a list. An error (status 2) naming the
// option and the reason when a value is no number, or naming the combination
// and the reason when the searches refuse it.
OuErro<std::vector<Parametros>> ler_parametros(const OpcoesParametros& opcoes);

// The parameters that differ from the defaults, as a JSON object; only those
// that `metodo` uses when given (the goal is used by every method).
nlohmann::ordered_json json_dos_parametros(const Parametros& p,
                                           std::optional<Metodo> metodo = std::nullopt);

// That object as one line of text, empty when nothing differs: what tells
// apart the batches of a sweep.
std::string chave_dos_parametros(const Parametros& p, Metodo metodo);

// The parameters of such an object, the others the defaults; false when a
// key is unknown or a value of the wrong kind.
bool parametros_do_json(const nlohmann::ordered_json& j, Parametros& p);

// The options that give `p` ("--populacao 250 --elite 50"); empty when all
// are the defaults.
std::string texto_dos_parametros(const Parametros& p);

// What a batch mixes into its seed for a combination: 0 for the defaults
// (a batch without parameters keeps its seeds), otherwise the FNV-1a hash of
// texto_dos_parametros(), so that each combination draws its own seeds.
std::uint64_t impressao_dos_parametros(const Parametros& p);
