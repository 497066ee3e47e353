// The lab's methods and their names: the one list that the command line, the
// help texts, the JSON and the batch summaries take them from.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "oito/base/erro.h"

// In the order in which `resolver` runs and prints them, and `resumo` sorts
// them: the described two and the optimum first, then the searches that lie
// between the blind one and the genetic one.
enum class Metodo { busca, genetico, otimo, largura, aprofundamento, guloso, aestrela };

inline constexpr std::array<Metodo, 7> METODOS{
    Metodo::busca,          Metodo::genetico, Metodo::otimo,   Metodo::largura,
    Metodo::aprofundamento, Metodo::guloso,   Metodo::aestrela};
inline constexpr std::array<std::string_view, METODOS.size()> NOMES_METODOS{
    "busca", "genetico", "otimo", "largura", "aprofundamento", "guloso", "aestrela"};

// The searches whose results are a Procura (oito/buscas/procura.h).
constexpr bool e_procura(Metodo m) {
    return m == Metodo::largura || m == Metodo::aprofundamento || m == Metodo::guloso ||
           m == Metodo::aestrela;
}

inline std::string_view nome_do_metodo(Metodo m) {
    return NOMES_METODOS[static_cast<std::size_t>(m)];
}

// The method of that name; none for any other text.
std::optional<Metodo> ler_metodo(std::string_view nome);

// What names every method at once where a method's name is asked for.
inline constexpr std::string_view TODOS_OS_METODOS = "todos";

// A few words after a method's name, by Metodo. An array of optional texts
// rather than of empty ones: the page's libc++ does not export the empty
// string's constructor that an array of them, built at once, calls.
using NotasDosMetodos = std::array<std::optional<std::string>, METODOS.size()>;

// The names in order, each followed by its note when it has one, separated by
// commas, the last one by " ou " (and `mais`, when given, after them):
// "busca, genetico, ... ou aestrela", "busca, genetico (o padrao), ... ou todos".
std::string nomes_dos_metodos(std::string_view mais = {}, const NotasDosMetodos& notas = {});

// Methods named by `texto`: one name, several separated by commas, or
// TODOS_OS_METODOS; true for each named, by Metodo. An error (status 2)
// naming the unknown one.
OuErro<std::array<bool, METODOS.size()>> ler_metodos(std::string_view texto);
