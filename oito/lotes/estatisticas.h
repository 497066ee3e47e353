// What a batch found, reduced to a few figures per board and per method:
// runs, success rate, median and best moves, median cleaned moves, median
// excess over the optimum, median first generation with a solution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "oito/modelo/chave.h"
#include "oito/modelo/resultado.h"

// One job of a batch, as `resumo` reads it back.
struct ResultadoLote {
    ChaveDoLote lote;     // the batch it belongs to
    std::string arquivo;  // where it was read: file and line
    int linha = 0;
    ResultadoMetodo resultado;  // its job in the batch: comum(resultado).lote.trabalho
};

// Figures of a group of jobs. Moves, excess and first generation are taken
// over the solved jobs that carry them; a group with none has no median.
struct Resumo {
    Metodo metodo = Metodo::genetico;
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

// For each method (in Metodo's order): one Resumo per board, menu boards first in
// menu order and the rest in text order, then the method's overall Resumo
// (empty `tabuleiro`). The order of the input does not matter.
std::vector<Resumo> resumir_lote(const std::vector<ResultadoLote>& resultados);
