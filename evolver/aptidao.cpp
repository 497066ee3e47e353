#include "evolver/aptidao.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A board packed four bits a cell, cell k at bits 4k, so that a move is two
// nibble writes and the goal test one comparison.
using Compacto = std::uint64_t;

Compacto compactar(const Puzzle& PUZZLE) {
    Compacto p = 0;
    for (int k = 0; k < 9; ++k) p |= Compacto(PUZZLE[k / 3][k % 3]) << (4 * k);
    return p;
}

const Compacto OBJETIVO_COMPACTO = compactar(OBJETIVO);

// The score of a board, 36 x misplaced cells + 18 x Manhattan distance + 2 x
// reversed pairs, is a sum over its three rows, each a function of the row's
// three values: PONTOS_LINHA[r][row packed in 12 bits].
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
    return PONTOS_LINHA[0][p & 0xFFF] + PONTOS_LINHA[1][(p >> 12) & 0xFFF] +
           PONTOS_LINHA[2][(p >> 24) & 0xFFF];
}

Avaliacao avaliar(Compacto p, int b, const Cromossomo& genes) {
    int cont = 0;
    for (int j = 0; j < TAM_CROMOSSOMO; ++j) {
        const int n = casa_seguinte(b, genes[j]);
        const Compacto t = (p >> (4 * n)) & 15u;
        p ^= (t << (4 * n)) | (t << (4 * b));
        b = n;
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
