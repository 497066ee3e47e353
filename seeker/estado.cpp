#include "seeker/estado.h"

#include <new>
#include <vector>

#include "consola/menu.h"
#include "seeker/paginas.h"

namespace {

constexpr TextosMenu TEXTOS_SEEKER{
    "\ndigite 1- quase ordenado(1 mov)",         "\ndigite 2- exemplo do Ondak(~94 mov)",
    "\ndigite 3- exemplo do Pelmo(~137)",        "\ndigite 4- exemplo facil de resolver(~2 mov)",
    "\ndigite 5- exemplo medio de resolver(~3)", "\ndigite 6- exemplo tp1 quiltor(~84 mov)",
    "\ndigite 7- exemplo tp1 quiltor(~300 mov)", "\ndigite 8- exemplo tp1 quiltor(~316 mov)",
};

// Nodes come in blocks of one huge page each instead of one allocation each:
// a search makes up to about 726,000 nodes and frees none of them.
constexpr std::size_t NOS_POR_BLOCO = PAGINA_GRANDE / sizeof(ESTADO);

std::vector<ESTADO*> blocos;
std::size_t usados_no_bloco = NOS_POR_BLOCO;

ESTADO* novo_estado() {
    if (usados_no_bloco == NOS_POR_BLOCO) {
        blocos.reserve(blocos.size() + 1);  // so that a failure here leaks no block
        blocos.push_back(static_cast<ESTADO*>(reservar_paginas(PAGINA_GRANDE)));
        usados_no_bloco = 0;
    }
    return new (blocos.back() + usados_no_bloco++) ESTADO;
}

}  // namespace

std::size_t estados_criados() {
    return blocos.empty() ? 0 : (blocos.size() - 1) * NOS_POR_BLOCO + usados_no_bloco;
}

void descartar_estados() {
    for (ESTADO* bloco : blocos) devolver_paginas(bloco, PAGINA_GRANDE);
    blocos.clear();
    usados_no_bloco = NOS_POR_BLOCO;
}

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

ESTADO* criar_raiz(std::istream& in, std::ostream& out, std::ostream& err) {
    ESTADO* raiz = novo_estado();
    raiz->reservado = 0;
    raiz->prox = nullptr;
    raiz->pai = nullptr;
    return criar_puzzle(raiz->PUZZLE, TEXTOS_SEEKER, in, out, err) ? raiz : nullptr;
}

ESTADO* expandir(ESTADO* estado) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(estado, linha, coluna);
    ESTADO* primeiro = nullptr;
    ESTADO* ultimo = nullptr;
    for (int mov = CIMA; mov <= DIREITA; ++mov) {
        if (!movimento_possivel(mov, linha, coluna)) continue;
        ESTADO* filho = novo_estado();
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
