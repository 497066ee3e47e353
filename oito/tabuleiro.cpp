/*
 * Turns typed text into a board and a board back into text, and words the refusals. Reading goes
 * in stages: digits are collected, a lone digit picks a menu board, and otherwise the values are
 * counted before any is placed. A bad character, a lone digit out of range or a 9 ends the reading
 * at once, while wrong counts are gathered into one message. `erro` is written only on failure.
 */
#include "oito/tabuleiro.h"

#include <array>
#include <vector>

#include "board/otimo.h"
#include "board/tabuleiros.h"

namespace {

bool separador(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '/' || c == '\n' || c == '\r';
}

// Commas between values and " e " before the last: {1, 2, 5} gives "1, 2 e 5".
std::string lista(const std::vector<int>& valores) {
    std::string texto;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0) texto += i + 1 == valores.size() ? " e " : ", ";
        texto += std::to_string(valores[i]);
    }
    return texto;
}

}  // namespace

std::string caractere_legivel(char c) {
    // Without the unsigned step, a byte from 0x80 up could be reported as a negative code where
    // char is signed.
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7f) return std::string("'") + c + "'";
    return "de codigo " + std::to_string(u);
}

std::optional<Puzzle> ler_tabuleiro(std::string_view texto, std::string& erro) {
    std::vector<int> valores;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            // Each digit is a value of its own: "12" reads as 1 and 2, not twelve.
            valores.push_back(c - '0');
        } else if (!separador(c)) {
            erro = "o caractere " + caractere_legivel(c) + " (posicao " + std::to_string(i + 1) +
                   ") nao e um algarismo";
            return std::nullopt;
        }
    }
    if (valores.empty()) {
        erro = "nenhum valor: sao 9, de 0 a 8, ou um numero de 1 a 8 (tabuleiro do menu)";
        return std::nullopt;
    }
    if (valores.size() == 1) {
        if (valores[0] >= 1 && valores[0] <= 8) return TABULEIROS_MENU[valores[0] - 1];
        erro = "um numero sozinho escolhe um tabuleiro do menu, de 1 a 8, e nao " +
               std::to_string(valores[0]);
        return std::nullopt;
    }
    // Must run before the count below: `vezes` has slots 0 to 8, so a 9 would index past its end.
    for (int v : valores) {
        if (v == 9) {
            erro = "o valor 9 nao cabe num tabuleiro (os valores vao de 0 a 8)";
            return std::nullopt;
        }
    }
    std::array<int, 9> vezes{};
    for (int v : valores) ++vezes[static_cast<std::size_t>(v)];
    // One message tells every count that is wrong: "112345678" gives "o valor 1 aparece 2 vezes;
    // falta o valor 0".
    std::vector<std::string> partes;
    if (valores.size() != 9)
        partes.push_back("tem " + std::to_string(valores.size()) + " valores, e nao 9");
    std::vector<int> faltam;
    for (int v = 0; v < 9; ++v) {
        const int n = vezes[static_cast<std::size_t>(v)];
        if (n > 1)
            partes.push_back("o valor " + std::to_string(v) + " aparece " + std::to_string(n) +
                             " vezes");
        if (n == 0) faltam.push_back(v);
    }
    if (faltam.size() == 1) partes.push_back("falta o valor " + lista(faltam));
    if (faltam.size() > 1) partes.push_back("faltam os valores " + lista(faltam));
    if (!partes.empty()) {
        erro.clear();
        for (std::size_t i = 0; i < partes.size(); ++i) erro += (i > 0 ? "; " : "") + partes[i];
        return std::nullopt;
    }
    // With `partes` empty, the values are 0 to 8 once each; the one at k = 5 goes to row 1, column
    // 2.
    Puzzle PUZZLE{};
    for (std::size_t k = 0; k < 9; ++k) PUZZLE[k / 3][k % 3] = valores[k];
    return PUZZLE;
}

std::string texto_tabuleiro(const Puzzle& PUZZLE) {
    std::string texto;
    for (const auto& linha : PUZZLE)
        for (int valor : linha) texto += static_cast<char>('0' + valor);
    return texto;
}

// Call it only for a board that cannot be solved: the text calls the count odd without testing it.
std::string motivo_impossivel(const Puzzle& PUZZLE) {
    return "as pecas 1 a 8, lidas linha a linha, formam " +
           std::to_string(pares_fora_de_ordem(PUZZLE)) +
           " pares fora de ordem, um numero impar; nenhum movimento muda a paridade desse "
           "numero, e no objetivo ele e 0";
}
