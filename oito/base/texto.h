// Small pieces of the lab's Portuguese texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The lab's messages are written accented, as the page shows them. The
// command line writes them without accents, in the ASCII of the two
// programs it stands beside: it calls escrever_sem_acentos() once, before
// anything, and from then on palavras() strips the lab's own words. A value
// a message quotes (a character, a JSON value, a file's name) never goes
// through palavras(): it is written as given.
void escrever_sem_acentos();

// `acentuadas`, the lab's own words, as this process writes them.
std::string palavras(std::string_view acentuadas);

// `texto` with each accented letter of Portuguese (á à â ã é ê í ó ô õ ú ü
// ç, and the capitals) as its bare letter, and the ordinal signs º and ª as
// o and a; every other byte as it is.
std::string sem_acentos(std::string_view texto);

// The items one after another, ", " between them and `ultimo` (" e ", " ou
// ") before the last: "a, b ou c".
std::string em_lista(const std::vector<std::string>& itens, std::string_view ultimo);

// "1 movimento", "2 movimentos".
std::string contar(long long n, std::string_view singular, std::string_view plural);

// A value a message quotes, as written (a JSON value's text): cut when long,
// its first 37 characters and "...".
std::string cortado(std::string escrito);

// The character of `texto` that starts at byte `i`, as a message shows it:
// 'x' (a whole UTF-8 sequence, such as 'é', taken as one character), or its
// code when it does not print ("de código 1").
std::string caractere_legivel(std::string_view texto, std::size_t i);

// Bytes in the UTF-8 sequence that starts at byte `i` (1 for a byte that
// starts none).
std::size_t tamanho_do_caractere(std::string_view texto, std::size_t i);

// Which character, counting from 1, starts at byte `i`.
std::size_t posicao_do_caractere(std::string_view texto, std::size_t i);
