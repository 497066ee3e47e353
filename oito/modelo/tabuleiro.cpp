/*
 * Turns typed text into a Puzzle or into a message saying what is wrong, and words why a board has
 * no solution. ler_tabuleiro gathers digits in one pass, refusing misplaced slashes and foreign
 * characters as they come, then decides by the number of digits: none, one, or a board to check
 * with defeitos. The other public functions start from a finished Puzzle, and nothing is kept
 * between calls.
 */
#include "oito/modelo/tabuleiro.h"

#include <array>
#include <vector>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "oito/base/texto.h"

namespace {

bool espaco(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r';
}

// Joins values as a sentence would: {2, 5, 7} gives "2, 5 e 7", and one value stands alone.
std::string lista(const std::vector<int>& valores) {
    std::string texto;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        if (i > 0) texto += i + 1 == valores.size() ? " e " : ", ";
        texto += std::to_string(valores[i]);
    }
    return texto;
}

// What is wrong with values that are digits: their count, repeats, gaps.
std::string defeitos(const std::vector<int>& valores) {
    // One counter per value, indexed by the value itself, so a 9 must be refused before the call.
    std::array<int, 9> vezes{};
    for (int v : valores) ++vezes[static_cast<std::size_t>(v)];
    std::vector<std::string> partes;
    if (valores.size() != 9)
        partes.push_back("tem " +
                         contar(static_cast<long long>(valores.size()), "valor", "valores") +
                         ", e não 9");
    std::vector<int> faltam;
    // With 1, 1, 2 the value 1 is reported as repeated and 0, 3, 4, 5, 6, 7, 8 as missing, in the
    // same message as the wrong total.
    for (int v = 0; v < 9; ++v) {
        const int n = vezes[static_cast<std::size_t>(v)];
        if (n > 1)
            partes.push_back("o valor " + std::to_string(v) + " aparece " +
                             contar(n, "vez", "vezes"));
        if (n == 0) faltam.push_back(v);
    }
    if (faltam.size() == 1) partes.push_back("falta o valor " + lista(faltam));
    if (faltam.size() > 1) partes.push_back("faltam os valores " + lista(faltam));
    std::string texto;
    for (std::size_t i = 0; i < partes.size(); ++i) texto += (i > 0 ? "; " : "") + partes[i];
    return palavras(texto);
}

}  // namespace

OuErro<Puzzle> ler_tabuleiro(std::string_view texto) {
    std::vector<int> valores;
    std::size_t fechadas = 0;  // values when the last slash came
    // Steps by whole characters, so a letter of several bytes is handled once.
    for (std::size_t i = 0; i < texto.size(); i += tamanho_do_caractere(texto, i)) {
        const char c = texto[i];
        const std::string onde =
            " (posição " + std::to_string(posicao_do_caractere(texto, i)) + ")";
        if (c >= '0' && c <= '9') {
            valores.push_back(c - '0');
        } else if (c == '/') {
            // A slash ends a row: it follows the third or the sixth value.
            if (valores.size() != 3 && valores.size() != 6)
                return erro_de_uso(
                    palavras("a barra" + onde + " vem depois de " +
                             contar(static_cast<long long>(valores.size()), "valor", "valores") +
                             "; ela fecha uma linha de 3, depois do 3º ou do 6º valor"));
            // In "123//" the second slash finds 3 values again, equal to fechadas. The initial 0
            // never matches, since the count here is 3 or 6.
            if (valores.size() == fechadas)
                return erro_de_uso(palavras("a barra" + onde +
                                            " fecha de novo a linha que a barra de antes fechou"));
            fechadas = valores.size();
        } else if (!espaco(c)) {
            return erro_de_uso(palavras("o caractere ") + caractere_legivel(texto, i) +
                               palavras(onde + " não é um algarismo"));
        }
    }
    if (valores.empty())
        return erro_de_uso(
            palavras("nenhum valor: são 9, de 0 a 8, ou um número de 1 a 8 (tabuleiro do menu)"));
    // A lone digit is a menu number counted from 1, so "5" takes index 4.
    if (valores.size() == 1) {
        if (valores[0] >= 1 && valores[0] <= 8) return TABULEIROS_MENU[valores[0] - 1];
        return erro_de_uso(
            palavras("um número sozinho escolhe um tabuleiro do menu, de 1 a 8, e não " +
                     std::to_string(valores[0])));
    }
    // A 9 passes the digit test above; it has to stop here, before defeitos uses it as an index.
    for (int v : valores)
        if (v == 9)
            return erro_de_uso(
                palavras("o valor 9 não cabe num tabuleiro (os valores vão de 0 a 8)"));
    if (std::string falhas = defeitos(valores); !falhas.empty()) return erro_de_uso(falhas);
    Puzzle lido{};
    for (std::size_t k = 0; k < 9; ++k) lido[k / 3][k % 3] = valores[k];
    return lido;
}

// Expects boards of different parity and does not test for it. A sideways move keeps the tiles'
// reading order, and a vertical one carries a tile past two others, so the count changes by 0 or
// 2.
std::string motivo_impossivel(const Puzzle& partida, const Puzzle& objetivo) {
    const std::string pares = "as peças 1 a 8, lidas linha a linha, formam " +
                              contar(pares_fora_de_ordem(partida), "par", "pares") +
                              " fora de ordem";
    if (objetivo != OBJETIVO)
        return palavras(pares + ", e no objetivo " +
                        contar(pares_fora_de_ordem(objetivo), "par", "pares") +
                        "; nenhum movimento muda a paridade desse número, e as duas diferem");
    return palavras(pares +
                    ", um número ímpar; nenhum movimento muda a paridade desse número, e no "
                    "objetivo ele é 0");
}

std::string sem_solucao(const Puzzle& partida, const Puzzle& objetivo) {
    return "o tabuleiro " + texto_tabuleiro(partida) + " nao tem solucao" +
           (objetivo == OBJETIVO ? "" : " para o objetivo " + texto_tabuleiro(objetivo));
}

std::uint64_t numero_do_tabuleiro(const Puzzle& p) {
    // A leading 0 is lost ("021345678" gives 21345678), yet boards stay distinct because the text
    // has nine digits.
    return std::stoull(texto_tabuleiro(p));
}
