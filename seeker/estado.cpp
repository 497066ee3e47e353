#include "seeker/estado.h"

#include "consola/menu.h"
#include "seeker/nos.h"

namespace {

constexpr TextosMenu TEXTOS_SEEKER{
    "\ndigite 1- quase ordenado(1 mov)",         "\ndigite 2- exemplo do Ondak(~94 mov)",
    "\ndigite 3- exemplo do Pelmo(~137)",        "\ndigite 4- exemplo facil de resolver(~2 mov)",
    "\ndigite 5- exemplo medio de resolver(~3)", "\ndigite 6- exemplo tp1 quiltor(~84 mov)",
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)", "\ndigite 8- exemplo tp1 quiltor(~316 mov)",
};

}  // namespace

int verificar(const ESTADO* estado) {
    return verificar(estado->PUZZLE);
}

void posicao_zero(const ESTADO* estado, int& linha, int& coluna) {
    posicao_zero(estado->PUZZLE, linha, coluna);
}

void trocar(ESTADO* estado, int mov, int lin, int col) {
    trocar(estado->PUZZLE, mov, lin, col);
}

void imprimir(const ESTADO* estado, std::ostream& out) {
    imprimir_puzzle(estado->PUZZLE, out);
}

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
    ESTADO* primeiro = nullptr;
    ESTADO* ultimo = nullptr;
    for (int mov = CIMA; mov <= DIREITA; ++mov) {
        if (!movimento_possivel(mov, linha, coluna)) continue;
        ESTADO* filho = nos.novo();
        filho->PUZZLE = estado->PUZZLE;
        filho->reservado = 0;
        filho->pai = estado;
        filho->prox = nullptr;
        trocar(filho, mov, linha, coluna);
        (ultimo ? ultimo->prox : primeiro) = filho;
        ultimo = filho;
    }
    return primeiro;
}
