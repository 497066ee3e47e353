/*
 * Prompts until a number from 1 to 8 arrives or the input ends, then copies that sample board out
 * and prints it; 0 stands for no choice and leaves the caller's board untouched.
 */
#include "board/menu.h"

#include <limits>

const std::array<Puzzle, 8> TABULEIROS_MENU{{
    {{{1, 0, 2}, {3, 4, 5}, {6, 7, 8}}},
    {{{7, 2, 4}, {5, 0, 6}, {8, 3, 1}}},
    {{{8, 0, 6}, {5, 4, 7}, {2, 3, 1}}},
    {{{3, 1, 2}, {4, 0, 5}, {6, 7, 8}}},
    {{{3, 1, 2}, {4, 5, 0}, {6, 7, 8}}},
    {{{6, 8, 2}, {5, 1, 7}, {4, 3, 0}}},
    {{{1, 8, 3}, {2, 6, 4}, {7, 5, 0}}},
    {{{6, 1, 2}, {7, 3, 4}, {5, 8, 0}}},
}};

int ler_escolha(const TextosMenu& textos, std::istream& in, std::ostream& out) {
    for (std::string_view texto : textos) out << texto;
    for (;;) {
        // The prompt is flushed so that it shows even when `in` is not tied to `out`.
        out << "\n----> " << std::flush;
        int op = 0;
        // Tested before the end of input, so a final "5" with no line end still counts.
        if (in >> op && op >= 1 && op <= 8) return op;
        if (in.eof()) return 0;
        // The error state must go first, or ignore would skip nothing and the same text would fail
        // forever.
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        out << ESCOLHA_INVALIDA << '\n';
    }
}

bool criar_puzzle(Puzzle& PUZZLE, const TextosMenu& textos, std::istream& in, std::ostream& out) {
    const int op = ler_escolha(textos, in, out);
    if (op == 0) return false;
    PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(op - 1)];
    out << SEPARADOR << std::endl;
    imprimir_puzzle(PUZZLE, out);
    return true;
}
