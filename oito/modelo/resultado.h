// What a method found on one board: the fields every method has, and each
// method's own on top of them, so that a field that only one method has
// cannot be read from another's result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/board.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/parametros.h"

struct Comum {
    Puzzle tabuleiro{};        // the start board
    bool resolvido = false;    // the method reached the goal
    int movimentos = 0;        // as the method counts them (genetico: refused genes included)
    std::vector<int> caminho;  // moves that reach the goal (genetico: the cleaned path)
    std::optional<int> otimo;  // the shortest solution's length, when known
    double tempo_cpu = 0;      // seconds of the method's own CPU time, to the microsecond
    NoLote lote;               // the batch and job that made it, when a batch did
    Parametros parametros{};   // what the method ran with (the goal included)

    // Moves beyond the optimum; none when the goal was not reached or the
    // optimum is not known.
    std::optional<int> excesso() const {
        return resolvido && otimo ? std::optional<int>(movimentos - *otimo) : std::nullopt;
    }
    bool operator==(const Comum&) const = default;
};

// The depth-first search to depth 100 with a closed list.
struct BuscaFeita : Comum {
    int fechados = 0;     // boards closed
    std::size_t nos = 0;  // nodes made, the root included
    bool operator==(const BuscaFeita&) const = default;
};

// The genetic search; the counts of the best record (the one that sorts
// first) are 0 when no record was made.
struct GeneticoFeito : Comum {
    std::uint64_t semente = 0;  // of its generator
    int movimentos_limpos = 0;  // the cleaned path's length
    std::vector<int> genes;     // the best record's genes as counted, refused ones included
    int geracao = 0;            // generation of the best record
    int linha = 0;              // its row in that generation
    int registros = 0;          // records made
    int primeira_geracao = 0;   // generation of the first record
    bool operator==(const GeneticoFeito&) const = default;
};

// A shortest solution, by IDA*.
struct OtimoFeito : Comum {
    std::size_t explorados = 0;  // boards expanded
    bool operator==(const OtimoFeito&) const = default;
};

// One alternative per Metodo, in its order.
using ResultadoMetodo = std::variant<BuscaFeita, GeneticoFeito, OtimoFeito>;
static_assert(std::variant_size_v<ResultadoMetodo> == METODOS.size());

inline Metodo metodo_de(const ResultadoMetodo& r) {
    return static_cast<Metodo>(r.index());
}

inline const Comum& comum(const ResultadoMetodo& r) {
    return std::visit([](const Comum& c) -> const Comum& { return c; }, r);
}
inline Comum& comum(ResultadoMetodo& r) {
    return std::visit([](Comum& c) -> Comum& { return c; }, r);
}

// An empty result of method `m`.
ResultadoMetodo resultado_vazio(Metodo m);

// The work column of `resolver`'s table and of the page's ("trabalho", not a
// batch's job): what each method counts of its own.
std::string esforco(const ResultadoMetodo& resultado);
