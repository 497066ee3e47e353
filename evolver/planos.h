// The vector scoring of random walks: one walk in each lane of a vector of
// bytes, so that one instruction moves and scores a tile of every walk. A
// group's boards are held as nine "planes", one vector per cell, whose lane
// w holds that cell of walk w. A lane holds, instead of the tile's value,
// the cell where that value lies in the goal: then the goal is the board
// whose plane k holds k, and the step score (avaliacao.h) is
//     trocadas  x (cells k whose plane does not hold k)
//   + manhattan x (sum over k of the distance between k and what plane k holds)
//   + inversoes x (cells k, k+1 of a row where plane k holds plane k+1's + 1).
// A run sums that score over the boards a walk passes through; here each
// lane counts the three terms and the steps, and the weights come at the end.
//
// The steps are the same for any vector width; each build (avx2.cpp, and the
// WebAssembly SIMD128 build) includes this header inside a region compiled
// for its instructions, with a type V that gives:
//   V::LARGURA          lanes of a vector;
//   V::Bytes            LARGURA signed bytes, as a GCC/Clang vector type;
//   V::Naturais         LARGURA unsigned bytes, for counts that wrap;
//   V::Metade           LARGURA / 2 unsigned 16-bit counts, as a vector;
//   V::tabela(t, i)     lane w: byte i[w] of t's 16 (t repeats every 16 lanes);
//   V::escolher(m, a, b) lane w: a's where m's is -1, b's where it is 0;
//   V::parte(i, p)      an index for V::tabela that picks byte i[w] - 16p
//                       where that lies in [0, 16), and gives 0 elsewhere;
//   V::somar(a, b, x)   adds x's lanes to a (the first
//                       half) and b (the second).
// Nothing in here may come from a header that is not already included: what
// is defined here is compiled for the region's instructions alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "evolver/avaliacao.h"
#include "evolver/passo.h"

namespace planos {

// Lane w of the input for step t is destinos[LARGURA x t + w]:
// RESTOS_POR_CASA (passo.h) x the blank's cell after that step, the same
// cell when the gene moved nothing.
// Counted steps are flushed from bytes into 16-bit counts every
// PASSOS_POR_BYTE steps: a step adds at most 36 to a count (nine cells, each
// at most four steps from its goal cell), and 7 x 36 fits in a byte.
inline constexpr int PASSOS_POR_BYTE = 7;

// The Manhattan distance between cells a and b of the board.
constexpr int distancia(int a, int b) {
    const int linhas = a / 3 > b / 3 ? a / 3 - b / 3 : b / 3 - a / 3;
    const int colunas = a % 3 > b % 3 ? a % 3 - b % 3 : b % 3 - a % 3;
    return linhas + colunas;
}

// The counts of one lane, in the order of the arrays below.
enum Conta { TROCADAS, MANHATTAN, INVERSOES, PASSOS, CONTAS };

template <class V>
typename V::Bytes todos(int valor) {
    return typename V::Bytes{} + static_cast<std::int8_t>(valor);
}

// Per cell k, in every lane: k; RESTOS_POR_CASA x k, as destinos give it;
// and distancia(k, g) at byte g of every 16, for V::tabela.
template <int LARGURA>
constexpr auto bytes_por_celula(auto byte) {
    std::array<std::array<std::int8_t, LARGURA>, 9> bytes{};
    for (int k = 0; k < 9; ++k)
        for (int b = 0; b < LARGURA; ++b) bytes[k][b] = static_cast<std::int8_t>(byte(k, b % 16));
    return bytes;
}
template <int LARGURA>
constexpr auto CELULA = bytes_por_celula<LARGURA>([](int k, int) { return k; });
template <int LARGURA>
constexpr auto ENTRADA = bytes_por_celula<LARGURA>([](int k, int) { return RESTOS_POR_CASA * k; });
template <int LARGURA>
constexpr auto DISTANCIA = bytes_por_celula<LARGURA>([](int k, int g) {
    return g < 9 ? distancia(k, g) : 0;
});

template <class V>
std::array<typename V::Bytes, 9> vetores(
    const std::array<std::array<std::int8_t, V::LARGURA>, 9>& bytes) {
    std::array<typename V::Bytes, 9> v;
    std::memcpy(v.data(), bytes.data(), sizeof v);
    return v;
}

// PASSOS (passo.h) as PARTES tables of sixteen bytes, the last one short,
// each repeated every 16 lanes for V::tabela: entry RESTOS_POR_CASA x cell +
// residue, of the move and of the cell reached.
inline constexpr int PARTES = (9 * RESTOS_POR_CASA + 15) / 16;

template <int LARGURA>
struct TabelasDePassos {
    std::array<std::array<std::int8_t, LARGURA>, PARTES> movimento{}, proximo{};
};

template <int LARGURA>
constexpr TabelasDePassos<LARGURA> tabelas_de_passos() {
    TabelasDePassos<LARGURA> tabelas;
    for (int parte = 0; parte < PARTES; ++parte)
        for (int b = 0; b < LARGURA; ++b) {
            const int i = 16 * parte + b % 16;
            if (i >= 9 * RESTOS_POR_CASA) continue;
            tabelas.movimento[parte][b] = static_cast<std::int8_t>(::PASSOS[i].mov);
            tabelas.proximo[parte][b] = static_cast<std::int8_t>(::PASSOS[i].proximo);
        }
    return tabelas;
}

template <int LARGURA>
constexpr TabelasDePassos<LARGURA> TABELAS_DE_PASSOS = tabelas_de_passos<LARGURA>();

// One step of every lane's random walk, as passo() takes it: `entradas`
// holds RESTOS_POR_CASA x each lane's blank's cell and moves on to the cell
// reached; `restos` each lane's draw modulo RESTOS_POR_CASA. Gives the moves.
template <class V>
typename V::Bytes passo(typename V::Bytes& entradas, typename V::Bytes restos) {
    using Bytes = typename V::Bytes;
    const auto& tabelas = TABELAS_DE_PASSOS<V::LARGURA>;
    const Bytes i = entradas + restos;
    Bytes movimento{}, proximo{};
    for (int parte = 0; parte < PARTES; ++parte) {
        const Bytes k = V::parte(i, parte);
        Bytes m, p;
        std::memcpy(&m, tabelas.movimento[parte].data(), V::LARGURA);
        std::memcpy(&p, tabelas.proximo[parte].data(), V::LARGURA);
        movimento |= V::tabela(m, k);
        proximo |= V::tabela(p, k);
    }
    entradas = proximo;
    return movimento;
}

// Scores `linhas` walks (at most V::LARGURA) of `passos` steps from `inicio`,
// whose blank's cells are in `destinos`, into saida[0, linhas): what
// avaliar() gives for each. Lanes past `linhas` are read and thrown away.
template <class V>
void avaliar(const std::int8_t* destinos, int passos, const Percurso& inicio,
             const Pontuacao& pontuacao, Avaliacao* saida, int linhas) {
    using Bytes = typename V::Bytes;
    using Naturais = typename V::Naturais;
    using Metade = typename V::Metade;
    constexpr int LARGURA = V::LARGURA;

    const std::array<Bytes, 9> celula = vetores<V>(CELULA<LARGURA>);
    const std::array<Bytes, 9> entrada = vetores<V>(ENTRADA<LARGURA>);
    const std::array<Bytes, 9> distancia_de = vetores<V>(DISTANCIA<LARGURA>);
    std::array<Bytes, 9> plano;  // plane k: cell k of every walk
    for (int k = 0; k < 9; ++k) {
        const auto valor = static_cast<unsigned>(inicio.p >> (BITS_POR_CASA * k)) & 15u;
        plano[k] = todos<V>(pontuacao.casas[valor]);
    }
    const Bytes vazio = todos<V>(pontuacao.casas[0]);  // what the blank's cell holds
    const Bytes um = todos<V>(1);
    Bytes vivo = todos<V>(-1);  // lanes still short of the goal
    std::array<Metade, CONTAS> contas_a{}, contas_b{};

    for (int de = 0; de < passos; de += PASSOS_POR_BYTE) {
        // Counts of up to 252 in a byte: unsigned, where a sum may wrap.
        std::array<Naturais, CONTAS> conta{};
        const int ate = std::min(passos, de + PASSOS_POR_BYTE);
        for (int t = de; t < ate; ++t) {
            Bytes destino;
            std::memcpy(&destino, destinos + static_cast<std::ptrdiff_t>(LARGURA) * t, LARGURA);
            // The tile in the blank's next cell goes to the blank's cell, the
            // one cell that holds `vazio`, and the blank takes its place.
            std::array<Bytes, 9> chega;
            Bytes peca = vazio;
            for (int k = 0; k < 9; ++k) {
                chega[k] = destino == entrada[k];
                peca = V::escolher(chega[k], plano[k], peca);
            }
            for (int k = 0; k < 9; ++k)
                plano[k] =
                    V::escolher(chega[k], vazio, V::escolher(plano[k] == vazio, peca, plano[k]));
            // The step score's three terms, each lane's own; comparisons
            // give -1 where they hold.
            Bytes certas{}, manhattan{}, inversoes{};
            for (int k = 0; k < 9; ++k) {
                certas += plano[k] == celula[k];
                manhattan += V::tabela(distancia_de[k], plano[k]);
            }
            for (int k : {0, 1, 3, 4, 6, 7}) inversoes += plano[k] == plano[k + 1] + um;
            conta[TROCADAS] += reinterpret_cast<Naturais>((certas + todos<V>(9)) & vivo);
            conta[MANHATTAN] += reinterpret_cast<Naturais>(manhattan & vivo);
            conta[INVERSOES] -= reinterpret_cast<Naturais>(inversoes & vivo);
            conta[PASSOS] -= reinterpret_cast<Naturais>(vivo);
            // The goal scores nothing; past it a lane counts no more.
            vivo &= ~(certas == todos<V>(-9));
        }
        for (int c = 0; c < CONTAS; ++c) V::somar(contas_a[c], contas_b[c], conta[c]);
    }

    std::array<std::array<std::uint16_t, LARGURA>, CONTAS> total;
    for (int c = 0; c < CONTAS; ++c) {
        std::memcpy(total[c].data(), &contas_a[c], LARGURA);
        std::memcpy(total[c].data() + LARGURA / 2, &contas_b[c], LARGURA);
    }
    std::array<std::int8_t, LARGURA> sem_chegar;
    std::memcpy(sem_chegar.data(), &vivo, LARGURA);
    const PesosDoPasso& pesos = pontuacao.pesos;
    for (int w = 0; w < linhas; ++w)
        saida[w] = {pesos.trocadas * total[TROCADAS][w] + pesos.manhattan * total[MANHATTAN][w] +
                        pesos.inversoes * total[INVERSOES][w],
                    sem_chegar[w] ? 0 : total[PASSOS][w]};
}

}  // namespace planos
