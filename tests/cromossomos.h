// What the evolver's tests share: the sample boards by number, a fixture with
// a fixed seed, and chromosomes and walks worked out with the board
// operations themselves, one move at a time.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "board/tabuleiros.h"
#include "evolver/aleatorio.h"
#include "evolver/avaliacao.h"
#include "evolver/cromossomo.h"
#include "evolver/relatorio.h"
#include "jogadas.h"

inline const Puzzle& menu(int escolha) {
    return TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
}

inline constexpr std::uint64_t SEMENTE = 20261215;

// Every draw in these tests comes from a fixed seed.
class Evolver : public testing::Test {
  protected:
    void SetUp() override { fixar_semente(SEMENTE); }
    void TearDown() override { fixar_semente(std::nullopt); }
    Gerador gerador{SEMENTE};
};

// Replays genes one move at a time with the board operations themselves,
// scoring every board passed: the oracle for the fast evaluation.
inline Avaliacao replay(Puzzle PUZZLE, std::span<const int> genes) {
    int cont = 0;
    for (int j = 0; j < 90; ++j) {
        mover(PUZZLE, genes[j]);
        cont += pontuacao(PUZZLE);
        if (verificar(PUZZLE)) return {cont, j + 1};
    }
    return {cont, 0};
}

// The walk that `sorteio` draws from gene `de` on, after `genes` up to `de`
// have been played from `PUZZLE`: at each step the legal moves in code order,
// one picked by a draw modulo their count.
inline Cromossomo passeio_esperado(Gerador& sorteio, Puzzle PUZZLE, Cromossomo genes, int de = 0) {
    for (int j = 0; j < 90; ++j) {
        int linha = 0;
        int coluna = 0;
        posicao_zero(PUZZLE, linha, coluna);
        if (j >= de) {
            std::vector<int> legais;
            for (int mov = 0; mov < 4; ++mov)
                if (movimento_possivel(mov, linha, coluna)) legais.push_back(mov);
            genes[static_cast<std::size_t>(j)] = legais[sorteio() % legais.size()];
        }
        trocar(PUZZLE, genes[static_cast<std::size_t>(j)], linha, coluna);
    }
    return genes;
}

// From menu board 1 a walk of downs and ups never meets the goal.
inline Cromossomo sem_solucao() {
    Cromossomo genes(90);
    for (int j = 0; j < 90; ++j) genes[j] = j % 2 == 0 ? BAIXO : CIMA;
    return genes;
}

// A row of a population, as a chromosome of its own.
inline Cromossomo copia(std::span<const int> genes) {
    return {genes.begin(), genes.end()};
}

// A population of 1000 rows, each `genes`.
inline Populacao populacao_de(const Cromossomo& genes) {
    Populacao POPULACAO(1000, static_cast<int>(genes.size()));
    for (std::size_t i = 0; i < POPULACAO.size(); ++i)
        std::ranges::copy(genes, POPULACAO[i].begin());
    return POPULACAO;
}

inline Cromossomo comecando_com(std::initializer_list<int> cabeca) {
    Cromossomo genes = sem_solucao();
    std::copy(cabeca.begin(), cabeca.end(), genes.begin());
    return genes;
}
