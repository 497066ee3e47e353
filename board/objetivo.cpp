/*
 * Checks a board in one reading-order pass, returning text about the first bad value.
 */
#include "board/objetivo.h"

std::optional<std::string> recusa_do_tabuleiro(const Puzzle& PUZZLE) {
    std::array<int, 9> vezes{};
    for (const auto& linha : PUZZLE)
        for (int valor : linha) {
            // Must precede the count, since valor indexes vezes.
            if (valor < 0 || valor > 8)
                return "o valor " + std::to_string(valor) + " não está entre 0 e 8";
            if (++vezes[static_cast<std::size_t>(valor)] > 1)
                return "o valor " + std::to_string(valor) + " aparece mais de uma vez";
        }
    // Nine cells in range without repeats leave no value missing.
    return std::nullopt;
}
