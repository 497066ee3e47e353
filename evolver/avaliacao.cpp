#include "evolver/avaliacao.h"

#include <algorithm>
#include <array>

#include "evolver/passo.h"

namespace {

constexpr int distancia(int a, int b) {
    return a > b ? a - b : b - a;
}

// A board's score is a sum over its three rows, each a function of the row's
// three values: PONTOS_LINHA[linha][the row packed in 12 bits].
constexpr auto PONTOS_LINHA = [] {
    std::array<std::array<std::uint16_t, 4096>, 3> pontos{};
    for (int linha = 0; linha < 3; ++linha)
        for (unsigned valores = 0; valores < 4096; ++valores) {
            int soma = 0;
            for (int coluna = 0; coluna < 3; ++coluna) {
                const auto v = static_cast<int>((valores >> (4 * coluna)) & 15u);
                const int manhattan = distancia(v / 3, linha) + distancia(v % 3, coluna);
                soma += PESO_TROCADAS * (v != 3 * linha + coluna) + PESO_MANHATTAN * manhattan;
            }
            const unsigned a = valores & 15u, b = (valores >> 4) & 15u, c = valores >> 8;
            soma += PESO_INVERSOES * ((a == b + 1) + (b == c + 1));
            pontos[static_cast<std::size_t>(linha)][valores] = static_cast<std::uint16_t>(soma);
        }
    return pontos;
}();

int pontos(Compacto p) {
    // The board fills 36 bits, so the third row needs no mask.
    return PONTOS_LINHA[0][p & 0xFFF] + PONTOS_LINHA[1][(p >> 12) & 0xFFF] +
           PONTOS_LINHA[2][p >> 24];
}

constexpr Compacto compactar_constante(const Puzzle& PUZZLE) {
    Compacto p = 0;
    for (std::size_t k = 0; k < 9; ++k) p |= Compacto(PUZZLE[k / 3][k % 3]) << (4 * k);
    return p;
}

constexpr Compacto OBJETIVO_COMPACTO = compactar_constante(OBJETIVO);

// Moves the tile picked by `mascara` to the blank (see LANCES), adds the
// score of the board reached to `cont`; true when that board is the goal.
inline bool mover(Compacto& p, Compacto mascara, Compacto fator, int& cont) {
    const Compacto peca = p & mascara;
    p ^= peca | ((peca * fator) >> 12);
    cont += pontos(p);
    return p == OBJETIVO_COMPACTO;
}

// A move on a packed board: the tile's nibble is picked with a mask and
// carried to the blank's cell by a multiplication and a fixed shift, since a
// shift by a variable amount is slow on x86-64. Entries are indexed by
// 8 x cell + move code; a refused move, or a code that is no move (4), picks
// the blank's own nibble, 0, and changes nothing.
constexpr std::size_t SEM_LANCE = 4;

struct Lances {
    std::array<Compacto, 72> mascara;
    std::array<Compacto, 72> fator;
    std::array<std::uint32_t, 72> proximo;  // 8 x the cell the blank goes to
};

constexpr Lances LANCES = [] {
    Lances lances{};
    for (int casa = 0; casa < 9; ++casa)
        for (int mov = 0; mov < 8; ++mov) {
            const int destino = mov < 4 ? VIZINHO[casa][mov] : casa;
            const auto i = static_cast<std::size_t>(8 * casa + mov);
            lances.mascara[i] = Compacto{15} << (4 * destino);
            lances.fator[i] = Compacto{1} << (12 + 4 * (casa - destino));
            lances.proximo[i] = static_cast<std::uint32_t>(8 * destino);
        }
    return lances;
}();

// A random step and its move on the packed board in one entry:
// PASSOS_LANCES[12 * casa + v % 12] for a draw v from `casa` (see PASSOS).
struct PassoLance {
    Compacto mascara;
    Compacto fator;
    int mov;
    int proximo;  // 12 x the cell the blank goes to
};

constexpr auto PASSOS_LANCES = [] {
    std::array<PassoLance, 9 * 12> tabela{};
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Passo& passo = PASSOS[i];
        const std::size_t lance = 8 * (i / 12) + static_cast<std::size_t>(passo.mov);
        tabela[i] = {LANCES.mascara[lance], LANCES.fator[lance], passo.mov, passo.proximo};
    }
    return tabela;
}();

}  // namespace

Compacto compactar(const Puzzle& PUZZLE) {
    return compactar_constante(PUZZLE);
}

Percurso percurso_inicial(const Puzzle& PUZZLE) {
    return {compactar(PUZZLE), casa_do_branco(PUZZLE)};
}

namespace {

// Plays `mov` (any int; a refused move or no move changes nothing) on the
// packed board, whose blank's entries start at `entradas`, and adds the
// score of the board reached. True when that board is the goal.
inline std::size_t indice(std::size_t entradas, int mov) {
    return entradas + std::min(static_cast<std::size_t>(static_cast<unsigned>(mov)), SEM_LANCE);
}

inline bool lance(Compacto& p, std::size_t& entradas, int& cont, int mov) {
    const std::size_t i = indice(entradas, mov);
    entradas = LANCES.proximo[i];
    return mover(p, LANCES.mascara[i], LANCES.fator[i], cont);
}

}  // namespace

Percurso percorrer(Percurso percurso, const Cromossomo& genes, int de, int ate) {
    std::size_t entradas = 8 * static_cast<std::size_t>(percurso.branco);
    int j = de;
    if (percurso.movimentos == 0) {
        while (j < ate) {
            if (lance(percurso.p, entradas, percurso.cont, genes[static_cast<std::size_t>(j++)])) {
                // The goal scores 0, so the positions after it add nothing.
                percurso.movimentos = j;
                break;
            }
        }
    }
    // Past the goal nothing is scored, but the genes still move the blank,
    // and whatever goes on from here (a mutant's tail) starts where they
    // leave it. Only the blank's cell is followed: nothing reads the tiles.
    while (j < ate)
        entradas = LANCES.proximo[indice(entradas, genes[static_cast<std::size_t>(j++)])];
    percurso.branco = static_cast<int>(entradas / 8);
    return percurso;
}

Avaliacao avaliar(const Percurso& inicio, const Cromossomo& genes) {
    const Percurso fim = percorrer(inicio, genes, 0, TAM_CROMOSSOMO);
    return {fim.cont, fim.movimentos};
}

Avaliacao avaliar(const Puzzle& PUZZLE, const Cromossomo& genes) {
    return avaliar(percurso_inicial(PUZZLE), genes);
}

Avaliacao passeio_avaliado(Cromossomo& genes, int de, Percurso percurso, Gerador& origem) {
    int j = de;
    int passos = 12 * percurso.branco;
    // A copy of the generator stays in registers; stores into the genes
    // could otherwise be taken to change it.
    Gerador gerador = origem;
    if (percurso.movimentos == 0) {
        // The hot loop of the search: one draw, one move, one score.
        Compacto p = percurso.p;
        int cont = percurso.cont;
        while (j < TAM_CROMOSSOMO) {
            const PassoLance& e = PASSOS_LANCES[static_cast<std::size_t>(passos) + gerador() % 12u];
            passos = e.proximo;
            genes[static_cast<std::size_t>(j++)] = e.mov;
            if (mover(p, e.mascara, e.fator, cont)) {
                percurso.movimentos = j;
                break;
            }
        }
        percurso.cont = cont;
    }
    // Past the goal the walk goes on, unscored.
    while (j < TAM_CROMOSSOMO) genes[static_cast<std::size_t>(j++)] = passo(passos, gerador);
    origem = gerador;
    return {percurso.cont, percurso.movimentos};
}
