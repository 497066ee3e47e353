// The estimates of how far a board lies from the goal that the best-first
// searches are guided by: the three measures of the genetic search (the
// blank counted like a tile), the two of them that leave the blank out (the
// admissible ones: never more than the moves still needed), and the genetic
// search's step score.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "board/board.h"
#include "evolver/parametros.h"

enum class Heuristica {
    pecas_trocadas,        // cells whose value differs from the goal's, the blank's included
    distancia_man,         // Manhattan distance of the nine values, the blank's included
    inversoes,             // adjacent pairs in reverse goal order within a row
    trocadas_sem_branco,   // tiles 1 to 8 out of their goal cell
    manhattan_sem_branco,  // Manhattan distance of the tiles 1 to 8
    passo,                 // the step score: its weights times the first three
};

inline constexpr std::array<Heuristica, 6> HEURISTICAS{
    Heuristica::pecas_trocadas,      Heuristica::distancia_man,        Heuristica::inversoes,
    Heuristica::trocadas_sem_branco, Heuristica::manhattan_sem_branco, Heuristica::passo};
inline constexpr std::array<std::string_view, HEURISTICAS.size()> NOMES_HEURISTICAS{
    "pecas_trocadas",      "distancia_man",        "inversoes",
    "trocadas_sem_branco", "manhattan_sem_branco", "passo"};

inline std::string_view nome_da_heuristica(Heuristica h) {
    return NOMES_HEURISTICAS[static_cast<std::size_t>(h)];
}

// The heuristic of that name; none for any other text.
std::optional<Heuristica> ler_heuristica(std::string_view nome);

// Whether it never counts more moves than the board needs.
constexpr bool admissivel(Heuristica h) {
    return h == Heuristica::trocadas_sem_branco || h == Heuristica::manhattan_sem_branco;
}

// The estimate of `PUZZLE` toward `objetivo`; `pesos` weigh the step score
// (36 x pecas_trocadas + 18 x distancia_man + 2 x inversoes by default) and
// nothing else.
int estimativa(Heuristica h, const Puzzle& PUZZLE, const Puzzle& objetivo = OBJETIVO,
               const PesosDoPasso& pesos = {});
