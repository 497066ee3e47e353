// What a batch found, reduced to a few figures per board and per method:
// runs, success rate, median and best moves, median cleaned moves, median
// excess over the optimum, median first generation with a solution.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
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
template <typename N>
std::optional<double> mediana_de(std::vector<N> valores) {
    if (valores.empty()) return std::nullopt;
    const auto meio = valores.begin() + static_cast<std::ptrdiff_t>(valores.size() / 2);
    std::nth_element(valores.begin(), meio, valores.end());
    const double alto = static_cast<double>(*meio);
    if (valores.size() % 2 == 1) return alto;
    const double baixo = static_cast<double>(*std::max_element(valores.begin(), meio));
    return (baixo + alto) / 2;
}
inline std::optional<double> mediana(std::vector<int> valores) {
    return mediana_de(std::move(valores));
}

// The sum over the count; none when empty.
template <typename N>
std::optional<double> media_de(const std::vector<N>& valores) {
    if (valores.empty()) return std::nullopt;
    double soma = 0;
    for (const N& v : valores) soma += static_cast<double>(v);
    return soma / static_cast<double>(valores.size());
}

// Figures of all the jobs given, whatever their board.
Resumo resumir(const std::vector<ResultadoLote>& resultados);

// For each method (in Metodo's order): one Resumo per board, menu boards first in
// menu order and the rest in text order, then the method's overall Resumo
// (empty `tabuleiro`). The order of the input does not matter.
std::vector<Resumo> resumir_lote(const std::vector<ResultadoLote>& resultados);
