// Small pieces of the lab's Portuguese texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// "1 movimento", "2 movimentos".
std::string contar(long long n, std::string_view singular, std::string_view plural);

// A value a message quotes, as written (a JSON value's text): cut when long,
// its first 37 characters and "...".
std::string cortado(std::string escrito);

// The character of `texto` that starts at byte `i`, as a message shows it:
// 'x' (a whole UTF-8 sequence, such as 'é', taken as one character), or its
// code when it does not print.
std::string caractere_legivel(std::string_view texto, std::size_t i);

// Bytes in the UTF-8 sequence that starts at byte `i` (1 for a byte that
// starts none).
std::size_t tamanho_do_caractere(std::string_view texto, std::size_t i);

// Which character, counting from 1, starts at byte `i`.
std::size_t posicao_do_caractere(std::string_view texto, std::size_t i);
