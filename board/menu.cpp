#include "board/menu.h"

#include <limits>

int ler_escolha(const TextosMenu& textos, std::istream& in, std::ostream& out) {
    for (std::string_view texto : textos) out << texto;
    for (;;) {
        // The prompt is flushed so that it shows even when `in` is not tied to `out`.
        out << "\n----> " << std::flush;
        int op = 0;
        if (in >> op && op >= 1 && op <= 8) return op;
        if (in.eof()) return 0;
        in.clear();
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        out << ESCOLHA_INVALIDA << '\n';
    }
}

bool criar_puzzle(Puzzle& PUZZLE, const TextosMenu& textos, std::istream& in, std::ostream& out) {
    const int op = ler_escolha(textos, in, out);
    if (op == 0) return false;
    PUZZLE = TABULEIROS_MENU[op - 1];
    out << SEPARADOR << std::endl;
    imprimir_puzzle(PUZZLE, out);
    return true;
}
