// Every number of a genetic run, with the evolver's own values as defaults,
// the bounds a run is held to, and the check that a set of them makes sense.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/board.h"

// A board's step score: trocadas x misplaced cells + manhattan x Manhattan
// distance + inversoes x adjacent reversed pairs, all toward the goal
// (board/heuristics.h).
struct PesosDoPasso {
    int trocadas = 36;
    int manhattan = 18;
    int inversoes = 2;
    bool operator==(const PesosDoPasso&) const = default;
};

struct ParametrosGeneticos {
    int populacao = 1000;  // rows of every generation
    int cromossomo = 90;   // genes (moves) of every row
    int geracoes = 1500;   // bred generations after generation 0
    int elite = 100;       // the best rows, kept; every parent comes from them
    int pares = 10;        // crossover pairs, two children each
    int corte = 36;        // a child takes genes [0, corte) from one parent
    int mutantes = 18;     // rows that keep a random head of an elite row
    PesosDoPasso pesos{};  // of the step score
    Puzzle objetivo = OBJETIVO;
    bool operator==(const ParametrosGeneticos&) const = default;
};

// The least value of each number that a run can go with: a chromosome of two
// genes is the shortest with a cut between them, and the elite holds every
// parent, so it holds one at least. recusa() and whoever shows the bounds
// take them from here.
inline constexpr int POPULACAO_MINIMA = 1;
inline constexpr int CROMOSSOMO_MINIMO = 2;
inline constexpr int GERACOES_MINIMAS = 0;
inline constexpr int ELITE_MINIMA = 1;
inline constexpr int PARES_MINIMOS = 0;
inline constexpr int CORTE_MINIMO = 1;
inline constexpr int MUTANTES_MINIMOS = 0;
inline constexpr int PESO_MINIMO = 0;

// Bounds that keep a run's memory and time sane: a population holds at most
// GENES_MAXIMOS genes (two populations of 4-byte genes: 80 MB), and a run
// draws or replays at most GENES_POR_CORRIDA genes (some minutes). A step
// score stays below 2^16 and a chromosome's fitness below 2^31. The elite,
// the pairs and the mutants are bounded by the population, the cut by the
// chromosome less one.
inline constexpr int POPULACAO_MAXIMA = 100000;
inline constexpr int CROMOSSOMO_MAXIMO = 1000;
inline constexpr int GERACOES_MAXIMAS = 100000;
inline constexpr int PESO_MAXIMO = 1000;
inline constexpr std::int64_t GENES_MAXIMOS = 10'000'000;
inline constexpr std::int64_t GENES_POR_CORRIDA = 20'000'000'000;

// Why a run cannot go with these parameters, in words for the user
// (accented Portuguese, numbers the only values quoted); none when it can.
// The goal must hold each value 0 to 8 once.
std::optional<std::string> recusa(const ParametrosGeneticos& parametros);
