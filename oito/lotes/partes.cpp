#include "oito/lotes/partes.h"

#include <string>

#include "oito/base/numeros.h"

OuErro<Parte> ler_parte(std::string_view texto) {
    const auto barra = texto.find('/');
    const Erro erro = erro_de_uso("--parte espera K/N, com 0 <= K < N: " + std::string(texto));
    if (barra == std::string_view::npos) return erro;
    const auto k = ler_numero<std::size_t>(texto.substr(0, barra));
    const auto n = ler_numero<std::size_t>(texto.substr(barra + 1));
    if (!k || !n || *k >= *n) return erro;
    return Parte{*k, *n};
}

IndicesDaParte::IndicesDaParte(std::size_t total, Parte parte, std::vector<std::size_t> feitos)
    : parte_(parte),
      da_parte_(total > parte.k ? (total - parte.k - 1) / parte.n + 1 : 0),
      feitos_(std::move(feitos)) {
    for (std::size_t& f : feitos_) f = (f - parte_.k) / parte_.n;
}

std::size_t IndicesDaParte::operator[](std::size_t i) const {
    // The places done stand increasing, so place feitos_[d] leaves
    // feitos_[d] - d places to run before it: the i-th to run comes after
    // every done place that leaves no more than i before it.
    // A plain binary search: Clang 14 takes no ranges of libstdc++ 12.
    std::size_t d = 0;
    std::size_t fim = feitos_.size();
    while (d < fim) {
        const std::size_t meio = d + (fim - d) / 2;
        if (feitos_[meio] - meio <= i)
            d = meio + 1;
        else
            fim = meio;
    }
    return parte_.k + (i + d) * parte_.n;
}

IndicesDaParte indices_da_parte(std::size_t total, Parte parte) {
    return IndicesDaParte(total, parte);
}
