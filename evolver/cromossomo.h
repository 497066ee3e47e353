// Chromosomes (sequences of blank moves), random legal moves and the
// initial population of random walks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "board/board.h"
#include "evolver/aleatorio.h"
#include "evolver/parametros.h"

// A chromosome held on its own (a record's moves); in a population a row is
// a span over the population's genes.
using Cromossomo = std::vector<int>;

// The rows of a generation, all of one length, side by side in one block:
// the genes and nothing else.
class Populacao {
  public:
    Populacao() = default;
    Populacao(int linhas, int comprimento)
        : genes_(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(comprimento)),
          comprimento_(static_cast<std::size_t>(comprimento)) {}

    std::span<int> operator[](std::size_t linha) {
        return {genes_.data() + linha * comprimento_, comprimento_};
    }
    std::span<const int> operator[](std::size_t linha) const {
        return {genes_.data() + linha * comprimento_, comprimento_};
    }

    std::size_t size() const { return comprimento_ == 0 ? 0 : genes_.size() / comprimento_; }
    std::size_t comprimento() const { return comprimento_; }

    // Every gene, row after row.
    std::span<const int> genes() const { return genes_; }

    bool operator==(const Populacao&) const = default;

    friend void swap(Populacao& a, Populacao& b) noexcept {
        a.genes_.swap(b.genes_);
        std::swap(a.comprimento_, b.comprimento_);
    }

  private:
    std::vector<int> genes_;
    std::size_t comprimento_ = 0;
};

// The rows of a population of `parametros`, every gene 0.
inline Populacao nova_populacao(const ParametrosGeneticos& parametros = {}) {
    return Populacao(parametros.populacao, parametros.cromossomo);
}

// Draws a legal move for the board (one draw from `gerador`, modulo the
// number of legal moves, listed in code order), applies it and returns its code.
int sortear_movimento(Puzzle& PUZZLE, Gerador& gerador);

// Fills genes [de, end) with a random walk of legal moves that starts with
// the blank at `casa`.
void passeio_aleatorio(std::span<int> genes, int de, int casa, Gerador& gerador);

// Fills every row with a random walk of legal moves from the start board,
// drawing from `gerador` as it stands. The board itself is left as it is.
void populacao_inicial(const Puzzle& PUZZLE, Populacao& POPULACAO, Gerador& gerador);
