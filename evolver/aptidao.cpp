#include "evolver/aptidao.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A board packed four bits a cell, cell k at bits 4k, so that a move is a
// few operations on one word and the goal test one comparison.
using Compacto = std::uint64_t;

constexpr Compacto compactar(const Puzzle& PUZZLE) {
    Compacto p = 0;
    for (int k = 0; k < 9; ++k) p |= Compacto(PUZZLE[k / 3][k % 3]) << (4 * k);
    return p;
}

constexpr Compacto OBJETIVO_COMPACTO = compactar(OBJETIVO);

// The score of a board, 36 x misplaced cells + 18 x Manhattan distance + 2 x
// reversed pairs (board/heuristics.h, which the tests hold this to), is a sum
// over its three rows, each a function of the row's three values:
// PONTOS_LINHA[r][row packed in 12 bits].
constexpr auto PONTOS_LINHA = [] {
    std::array<std::array<std::uint16_t, 4096>, 3> pontos{};
    for (int r = 0; r < 3; ++r)
        for (unsigned linha = 0; linha < 4096; ++linha) {
            int soma = 0;
            for (int c = 0; c < 3; ++c) {
                const auto v = static_cast<int>((linha >> (4 * c)) & 15u);
                const int casa = 3 * r + c;
                const int manhattan = std::abs(v / 3 - r) + std::abs(v % 3 - c);
                soma += 36 * (v != casa) + 18 * manhattan;
            }
            const unsigned a = linha & 15u, b = (linha >> 4) & 15u, c = linha >> 8;
            soma += 2 * ((a == b + 1) + (b == c + 1));
            pontos[r][linha] = static_cast<std::uint16_t>(soma);
        }
    return pontos;
}();

int pontos(Compacto p) {
    // The board fills 36 bits, so the third row needs no mask.
    return PONTOS_LINHA[0][p & 0xFFF] + PONTOS_LINHA[1][(p >> 12) & 0xFFF] +
           PONTOS_LINHA[2][p >> 24];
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
    for (int b = 0; b < 9; ++b)
        for (int mov = 0; mov < 8; ++mov) {
            const int n = mov < 4 ? VIZINHO[b][mov] : b;
            const auto i = static_cast<std::size_t>(8 * b + mov);
            lances.mascara[i] = Compacto{15} << (4 * n);
            lances.fator[i] = Compacto{1} << (12 + 4 * (b - n));
            lances.proximo[i] = static_cast<std::uint32_t>(8 * n);
        }
    return lances;
}();

Avaliacao avaliar(Compacto p, int b, const Cromossomo& genes) {
    int cont = 0;
    std::size_t linha = 8 * static_cast<std::size_t>(b);
    for (int j = 0; j < TAM_CROMOSSOMO; ++j) {
        const auto mov = static_cast<std::size_t>(static_cast<unsigned>(genes[j]));
        const std::size_t i = linha + std::min(mov, SEM_LANCE);
        const Compacto peca = p & LANCES.mascara[i];
        p ^= peca | ((peca * LANCES.fator[i]) >> 12);
        linha = LANCES.proximo[i];
        cont += pontos(p);
        // The goal scores 0, so the positions after it add nothing.
        if (p == OBJETIVO_COMPACTO) return {cont, j + 1};
    }
    return {cont, 0};
}

void registrar(Solucoes& s, const Cromossomo& genes, Avaliacao a, int individuo, int geracao,
               std::ostream& out) {
    const int k = s.cont_solucao;
    if (k > 0 && a.aptidao >= s.apt_mov[k - 1] && a.movimentos >= s.num_mov[k - 1]) return;
    if (k == CAPACIDADE_SOLUCOES) return;
    s.num_mov[k] = a.movimentos;
    s.ind_mov[k] = individuo;
    s.gera_mov[k] = geracao;
    s.apt_mov[k] = a.aptidao;
    if (k == 0 || a.aptidao < s.apt_mov[s.melhor]) {
        s.melhor = k;
        std::copy_n(genes.begin(), a.movimentos, s.movimentos.begin());
    }
    s.cont_solucao = k + 1;
    if (k == 0) {
        out << "\nAchei!!!\n" << s.cont_solucao;
    } else {
        out << '\t' << s.cont_solucao;
    }
}

}  // namespace

Avaliacao avaliar(const Puzzle& PUZZLE, const Cromossomo& genes) {
    return avaliar(compactar(PUZZLE), casa_do_branco(PUZZLE), genes);
}

void aptidao(const Populacao& POPULACAO, const Puzzle& PUZZLE, VetAptidao& VET_APTIDAO, int geracao,
             Solucoes& solucoes, std::ostream& out) {
    const Compacto inicio = compactar(PUZZLE);
    const int branco = casa_do_branco(PUZZLE);
    for (std::size_t i = 0; i < POPULACAO.size(); ++i) {
        const Avaliacao a = avaliar(inicio, branco, POPULACAO[i]);
        VET_APTIDAO[i] = a.aptidao;
        if (a.movimentos > 0)
            registrar(solucoes, POPULACAO[i], a, static_cast<int>(i), geracao, out);
    }
}
