#include "seeker/estado.h"

#include "consola/menu.h"
#include "seeker/nos.h"

namespace {

// The hints in brackets are the menu's words as its users know them, printed
// unchanged; they are not what this search finds: it reaches the eight
// boards at depths 29, 94, 91, 2, 97, 98, 100 and 100 (see docs/programs.md).
constexpr TextosMenu TEXTOS_SEEKER{
    "\ndigite 1- quase ordenado(1 mov)",         "\ndigite 2- exemplo do Ondak(~94 mov)",
    "\ndigite 3- exemplo do Pelmo(~137)",        "\ndigite 4- exemplo facil de resolver(~2 mov)",
    "\ndigite 5- exemplo medio de resolver(~3)", "\ndigite 6- exemplo tp1 quiltor(~84 mov)",
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)", "\ndigite 8- exemplo tp1 quiltor(~316 mov)",
};

}  // namespace

std::unique_ptr<ESTADO> criar_raiz(std::istream& in, std::ostream& out, std::ostream& err) {
    auto raiz = std::make_unique<ESTADO>();
    raiz->reservado = 0;
    raiz->prox = nullptr;
    raiz->pai = nullptr;
    if (!criar_puzzle(raiz->PUZZLE, TEXTOS_SEEKER, in, out, err)) return nullptr;
    return raiz;
}

ESTADO* expandir(Nos& nos, ESTADO* estado) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(estado, linha, coluna);
    const std::array<bool, 4> legal{linha != 0, linha != 2, coluna != 0, coluna != 2};
    ESTADO* primeiro = nullptr;
    ESTADO** anterior = &primeiro;  // where the next child is linked in
    for (int mov = CIMA; mov <= DIREITA; ++mov) {
        if (!legal[static_cast<std::size_t>(mov)]) continue;
        ESTADO* filho = nos.novo();
        filho->PUZZLE = estado->PUZZLE;
        filho->reservado = 0;
        filho->pai = estado;
        filho->prox = nullptr;
        trocar(filho, mov, linha, coluna);
        *anterior = filho;
        anterior = &filho->prox;
    }
    return primeiro;
}
