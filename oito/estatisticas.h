// What a batch found, reduced to a few figures per board and per method:
// runs, success rate, median and best moves, median cleaned moves, median
// excess over the optimum, median first generation with a solution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "oito/chave.h"

// One job of a batch, as `resumo` reads it back.
struct ResultadoLote {
    ChaveDoLote lote;          // the batch it belongs to
    std::size_t trabalho = 0;  // its job in that batch
    std::string arquivo;       // where it was read: file and line
    int linha = 0;
    std::string tabuleiro;  // "102345678"
    std::string metodo;
    bool resolvido = false;
    std::optional<int> movimentos;         // as the method counts them
    std::optional<int> movimentos_limpos;  // genetico: refused moves and loops cut out
    std::optional<int> excesso;            // over the optimum
    std::optional<int> primeira_geracao;
};

// Figures of a group of jobs. Moves, excess and first generation are taken
// over the solved jobs that carry them; a group with none has no median.
struct Resumo {
    std::string metodo;
    std::string tabuleiro;  // empty for the whole method
    int execucoes = 0;
    int resolvidas = 0;
    std::optional<double> mediana_movimentos;
    std::optional<int> melhor_movimentos;
    std::optional<double> mediana_limpos;
    std::optional<double> mediana_excesso;
    std::optional<double> mediana_primeira_geracao;
};

// The middle value, or the mean of the two middle values; none when empty.
std::optional<double> mediana(std::vector<int> valores);

// Figures of all the jobs given, whatever their board.
Resumo resumir(const std::vector<ResultadoLote>& resultados);

// For each method (in name order): one Resumo per board, menu boards first in
// menu order and the rest in text order, then the method's overall Resumo
// (empty `tabuleiro`). The order of the input does not matter.
std::vector<Resumo> resumir_lote(const std::vector<ResultadoLote>& resultados);
