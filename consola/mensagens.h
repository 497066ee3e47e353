// The words in which the programs fail, on standard error; each takes its
// cause after it where it ends with ": ".
#pragma once

#include <string_view>

inline constexpr std::string_view SEM_MEMORIA = "Erro: memoria insuficiente";
inline constexpr std::string_view FALHA_NA_SAIDA = "Erro: nao foi possivel escrever a saida: ";
inline constexpr std::string_view FALHA_NA_ENTRADA = "Erro: nao foi possivel ler a entrada: ";
