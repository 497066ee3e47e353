/*
 * Shapes the words of messages: strips accents, counts, joins, shortens, and finds where UTF-8
 * characters start. palavras() looks at one flag for the whole process, which nothing here sets
 * back, so a text built before escrever_sem_acentos() keeps its accents. The functions that show a
 * character or tell its position both measure it with tamanho_do_caractere().
 */
#include "oito/base/texto.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Set once by the command line, before any thread starts.
bool sem_acentos_na_saida = false;

// Each accented letter as UTF-8, and the letter it bears.
constexpr std::array<std::pair<std::string_view, char>, 28> LETRAS_ACENTUADAS{{
    {"á", 'a'}, {"à", 'a'}, {"â", 'a'}, {"ã", 'a'}, {"é", 'e'}, {"ê", 'e'}, {"í", 'i'},
    {"ó", 'o'}, {"ô", 'o'}, {"õ", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ç", 'c'}, {"Á", 'A'},
    {"À", 'A'}, {"Â", 'A'}, {"Ã", 'A'}, {"É", 'E'}, {"Ê", 'E'}, {"Í", 'I'}, {"Ó", 'O'},
    {"Ô", 'O'}, {"Õ", 'O'}, {"Ú", 'U'}, {"Ü", 'U'}, {"Ç", 'C'}, {"º", 'o'}, {"ª", 'a'},
}};

}  // namespace

void escrever_sem_acentos() {
    sem_acentos_na_saida = true;
}

std::string palavras(std::string_view acentuadas) {
    return sem_acentos_na_saida ? sem_acentos(acentuadas) : std::string(acentuadas);
}

std::string sem_acentos(std::string_view texto) {
    std::string sem;
    sem.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size();) {
        // Compares whole sequences, so a two-byte letter leaves one byte: "ação" goes from 6 bytes
        // to 4. A byte that starts no listed letter is copied alone, which carries other sequences
        // through unchanged.
        const auto letra =
            std::find_if(LETRAS_ACENTUADAS.begin(), LETRAS_ACENTUADAS.end(),
                         [&](const auto& l) { return texto.substr(i).starts_with(l.first); });
        if (letra == LETRAS_ACENTUADAS.end()) {
            sem += texto[i++];
        } else {
            sem += letra->second;
            i += letra->first.size();
        }
    }
    return sem;
}

std::string contar(long long n, std::string_view singular, std::string_view plural) {
    std::string texto = std::to_string(n);
    texto.append(" ").append(n == 1 ? singular : plural);
    return texto;
}

std::string cortado(std::string escrito) {
    // 37 and the three dots make 40, so a text of 40 stays whole and one of 41 comes out at 40.
    if (escrito.size() > 40) escrito = escrito.substr(0, 37) + "...";
    return escrito;
}

std::size_t tamanho_do_caractere(std::string_view texto, std::size_t i) {
    const auto u = static_cast<unsigned char>(texto[i]);
    const std::size_t n = u >= 0xf0 && u < 0xf8 ? 4 : u >= 0xe0 ? 3 : u >= 0xc2 && u < 0xe0 ? 2 : 1;
    // A sequence that the end of the text cuts short, or that lacks a continuation byte, counts as
    // one byte, so a caller still moves forward on malformed input.
    if (n == 1 || i + n > texto.size()) return 1;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(texto[i + k]) & 0xc0) != 0x80) return 1;
    return n;
}

std::string caractere_legivel(std::string_view texto, std::size_t i) {
    const auto u = static_cast<unsigned char>(texto[i]);
    const std::size_t n = tamanho_do_caractere(texto, i);
    if (n > 1 || (u >= 0x20 && u < 0x7f)) {
        std::string legivel = "'";
        legivel.append(texto.substr(i, n)).append("'");
        return legivel;
    }
    return palavras("de código ") + std::to_string(u);
}

std::size_t posicao_do_caractere(std::string_view texto, std::size_t i) {
    std::size_t posicao = 1;
    // Steps by whole characters from the start: in "éa", i = 2 takes one step of 2 bytes and gives
    // 2.
    for (std::size_t k = 0; k < i; k += tamanho_do_caractere(texto, k)) ++posicao;
    return posicao;
}

std::string em_lista(const std::vector<std::string>& itens, std::string_view ultimo) {
    std::string texto;
    for (std::size_t i = 0; i < itens.size(); ++i) {
        // Two items get `ultimo` alone between them, with no comma; a single item gets neither.
        if (i > 0) texto += i + 1 == itens.size() ? ultimo : ", ";
        texto += itens[i];
    }
    return texto;
}
