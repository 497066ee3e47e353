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

std::vector<std::size_t> indices_da_parte(std::size_t total, Parte parte) {
    std::vector<std::size_t> indices;
    for (std::size_t i = parte.k; i < total; i += parte.n) indices.push_back(i);
    return indices;
}
