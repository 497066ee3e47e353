// What a method found on one board: the fields every method has, and each
// method's own on top of them, so that a field that only one method has
// cannot be read from another's result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "board/board.h"
#include "oito/buscas/procura.h"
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

// Breadth first, iterative deepening, greedy and A*: the counts every search
// course compares them by (oito/buscas/procura.h).
struct ProcuraFeita : Comum {
    std::uint64_t gerados = 0;        // nodes generated, the start board not counted
    std::uint64_t expandidos = 0;     // nodes expanded
    std::uint64_t mantidos = 0;       // the most boards held at once
    bool orcamento_esgotado = false;  // iterative deepening stopped by its budget

    // The effective branching factor of the nodes generated over the depth
    // of the path found; none without a path of one move at least.
    std::optional<double> ramificacao() const;
    bool operator==(const ProcuraFeita&) const = default;
};

// One type per method, so that the variant's index is the method.
template <Metodo M>
struct ProcuraDe : ProcuraFeita {
    bool operator==(const ProcuraDe&) const = default;
};

// One alternative per Metodo, in its order.
using ResultadoMetodo = std::variant<BuscaFeita, GeneticoFeito, OtimoFeito,
                                     ProcuraDe<Metodo::largura>, ProcuraDe<Metodo::aprofundamento>,
                                     ProcuraDe<Metodo::guloso>, ProcuraDe<Metodo::aestrela>>;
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

// The part of `r` that a result of type C holds: C itself, or the Comum of
// every result, or a ProcuraFeita of any search; none when r's is another.
template <typename C, typename R>
auto parte_de(R& r) {
    return std::visit(
        [](auto& feito) {
            using Parte = std::conditional_t<std::is_const_v<R>, const C, C>;
            if constexpr (std::is_base_of_v<C, std::decay_t<decltype(feito)>>) {
                return static_cast<Parte*>(&feito);
            } else {
                return static_cast<Parte*>(nullptr);
            }
        },
        r);
}

// An empty result of method `m`.
ResultadoMetodo resultado_vazio(Metodo m);

// The work column of `resolver`'s table and of the page's ("trabalho", not a
// batch's job): what each method counts of its own.
std::string esforco(const ResultadoMetodo& resultado);
