#include "evolver/avaliacao.h"

#include <algorithm>
#include <array>

#include "evolver/passo.h"

namespace {

constexpr int distancia(int a, int b) {
    return a > b ? a - b : b - a;
}

constexpr unsigned MASCARA_CASA = (1u << BITS_POR_CASA) - 1;
constexpr Compacto MASCARA_LINHA = LINHAS_POSSIVEIS - 1;

// The cell's value in a packed row or board.
constexpr unsigned valor(Compacto p, int casa) {
    return static_cast<unsigned>(p >> (BITS_POR_CASA * casa)) & MASCARA_CASA;
}

constexpr Pontuacao pontuacao_de(const PesosDoPasso& pesos, const Puzzle& objetivo) {
    std::array<int, 9> casas{};  // the goal's cell of each value
    for (int casa = 0; casa < 9; ++casa)
        casas[static_cast<std::size_t>(
            objetivo[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)])] =
            casa;
    Pontuacao pontuacao{};
    for (int linha = 0; linha < 3; ++linha)
        for (unsigned valores = 0; valores < LINHAS_POSSIVEIS; ++valores) {
            // Packed boards hold values 0 to 8 alone: other rows never occur.
            if (valor(valores, 0) > 8 || valor(valores, 1) > 8 || valor(valores, 2) > 8) continue;
            int soma = 0;
            for (int coluna = 0; coluna < 3; ++coluna) {
                const int v = static_cast<int>(valor(valores, coluna));
                const int alvo = casas[static_cast<std::size_t>(v)];
                const int manhattan = distancia(alvo / 3, linha) + distancia(alvo % 3, coluna);
                soma += pesos.trocadas * (alvo != 3 * linha + coluna) + pesos.manhattan * manhattan;
            }
            const int a = casas[valor(valores, 0)], b = casas[valor(valores, 1)],
                      c = casas[valor(valores, 2)];
            soma += pesos.inversoes * ((a == b + 1) + (b == c + 1));
            pontuacao.linha[static_cast<std::size_t>(linha)][valores] =
                static_cast<std::uint16_t>(soma);
        }
    Compacto p = 0;
    for (std::size_t k = 0; k < 9; ++k)
        p |= Compacto(objetivo[k / 3][k % 3]) << (BITS_POR_CASA * k);
    pontuacao.objetivo = p;
    pontuacao.pesos = pesos;
    for (std::size_t v = 0; v < 9; ++v) pontuacao.casas[v] = static_cast<std::int8_t>(casas[v]);
    return pontuacao;
}

inline int pontos(Compacto p, const Pontuacao& pontuacao) {
    // The board fills three rows' bits, so the third row needs no mask.
    return pontuacao.linha[0][p & MASCARA_LINHA] +
           pontuacao.linha[1][(p >> BITS_POR_LINHA) & MASCARA_LINHA] +
           pontuacao.linha[2][p >> (2 * BITS_POR_LINHA)];
}

constexpr Compacto compactar_constante(const Puzzle& PUZZLE) {
    Compacto p = 0;
    for (std::size_t k = 0; k < 9; ++k) p |= Compacto(PUZZLE[k / 3][k % 3]) << (BITS_POR_CASA * k);
    return p;
}

// A move carries a tile at most one row, 3 cells, towards the blank: the
// multiplier 2^(DESLOCAMENTO + BITS_POR_CASA x (blank's cell - tile's cell))
// followed by a right shift of DESLOCAMENTO carries it either way.
constexpr int DESLOCAMENTO = 3 * BITS_POR_CASA;

// Moves the tile picked by `mascara` to the blank (see LANCES), adds the
// score of the board reached to `cont`; true when that board is the goal.
inline bool mover(Compacto& p, Compacto mascara, Compacto fator, int& cont,
                  const Pontuacao& pontuacao) {
    const Compacto peca = p & mascara;
    p ^= peca | ((peca * fator) >> DESLOCAMENTO);
    cont += pontos(p, pontuacao);
    return p == pontuacao.objetivo;
}

// A move on a packed board: the tile's cell is picked with a mask and
// carried to the blank's cell by a multiplication and a fixed shift, since a
// shift by a variable amount is slow on x86-64. Entries are indexed by
// LANCES_POR_CASA x cell + move code; a refused move, or a code that is no
// move (SEM_LANCE), picks the blank's own cell, 0, and changes nothing.
// LANCES_POR_CASA is the power of two above the five, so that an index is a
// shift and an addition.
constexpr std::size_t SEM_LANCE = 4;
constexpr std::size_t LANCES_POR_CASA = 8;
static_assert(LANCES_POR_CASA > SEM_LANCE);

struct Lances {
    std::array<Compacto, 9 * LANCES_POR_CASA> mascara;
    std::array<Compacto, 9 * LANCES_POR_CASA> fator;
    // LANCES_POR_CASA x the cell the blank goes to
    std::array<std::uint32_t, 9 * LANCES_POR_CASA> proximo;
};

constexpr Lances LANCES = [] {
    Lances lances{};
    for (int casa = 0; casa < 9; ++casa)
        for (std::size_t mov = 0; mov < LANCES_POR_CASA; ++mov) {
            const int destino = mov < SEM_LANCE ? VIZINHO[casa][mov] : casa;
            const std::size_t i = LANCES_POR_CASA * static_cast<std::size_t>(casa) + mov;
            lances.mascara[i] = Compacto{MASCARA_CASA} << (BITS_POR_CASA * destino);
            lances.fator[i] = Compacto{1} << (DESLOCAMENTO + BITS_POR_CASA * (casa - destino));
            lances.proximo[i] = static_cast<std::uint32_t>(LANCES_POR_CASA * destino);
        }
    return lances;
}();

// A random step and its move on the packed board in one entry:
// PASSOS_LANCES[RESTOS_POR_CASA x casa + v % RESTOS_POR_CASA] for a draw v
// from `casa` (see PASSOS).
struct PassoLance {
    Compacto mascara;
    Compacto fator;
    int mov;
    int proximo;  // RESTOS_POR_CASA x the cell the blank goes to
};

constexpr auto PASSOS_LANCES = [] {
    std::array<PassoLance, PASSOS.size()> tabela{};
    for (std::size_t i = 0; i < tabela.size(); ++i) {
        const Passo& passo = PASSOS[i];
        const std::size_t lance =
            LANCES_POR_CASA * (i / RESTOS_POR_CASA) + static_cast<std::size_t>(passo.mov);
        tabela[i] = {LANCES.mascara[lance], LANCES.fator[lance], passo.mov, passo.proximo};
    }
    return tabela;
}();

}  // namespace

constexpr Pontuacao PONTUACAO_PADRAO = pontuacao_de(PesosDoPasso{}, OBJETIVO);

Pontuacao criar_pontuacao(const PesosDoPasso& pesos, const Puzzle& objetivo) {
    return pontuacao_de(pesos, objetivo);
}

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

inline bool lance(Compacto& p, std::size_t& entradas, int& cont, int mov,
                  const Pontuacao& pontuacao) {
    const std::size_t i = indice(entradas, mov);
    entradas = LANCES.proximo[i];
    return mover(p, LANCES.mascara[i], LANCES.fator[i], cont, pontuacao);
}

}  // namespace

Percurso percorrer(Percurso percurso, std::span<const int> genes, int de, int ate,
                   const Pontuacao& pontuacao) {
    std::size_t entradas = LANCES_POR_CASA * static_cast<std::size_t>(percurso.branco);
    int j = de;
    if (percurso.movimentos == 0) {
        while (j < ate) {
            if (lance(percurso.p, entradas, percurso.cont, genes[static_cast<std::size_t>(j++)],
                      pontuacao)) {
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
    percurso.branco = static_cast<int>(entradas / LANCES_POR_CASA);
    return percurso;
}

Avaliacao avaliar(const Percurso& inicio, std::span<const int> genes, const Pontuacao& pontuacao) {
    const Percurso fim = percorrer(inicio, genes, 0, static_cast<int>(genes.size()), pontuacao);
    return {fim.cont, fim.movimentos};
}

Avaliacao avaliar(const Puzzle& PUZZLE, std::span<const int> genes, const Pontuacao& pontuacao) {
    return avaliar(percurso_inicial(PUZZLE), genes, pontuacao);
}

Avaliacao passeio_avaliado(std::span<int> genes, int de, Percurso percurso, Gerador& origem,
                           const Pontuacao& pontuacao) {
    const auto fim = static_cast<int>(genes.size());
    int j = de;
    int passos = RESTOS_POR_CASA * percurso.branco;
    // A copy of the generator stays in registers; stores into the genes
    // could otherwise be taken to change it.
    Gerador gerador = origem;
    if (percurso.movimentos == 0) {
        // The hot loop of the search: one draw, one move, one score.
        Compacto p = percurso.p;
        int cont = percurso.cont;
        while (j < fim) {
            const PassoLance& e =
                PASSOS_LANCES[static_cast<std::size_t>(passos) + gerador() % RESTOS_POR_CASA];
            passos = e.proximo;
            genes[static_cast<std::size_t>(j++)] = e.mov;
            if (mover(p, e.mascara, e.fator, cont, pontuacao)) {
                percurso.movimentos = j;
                break;
            }
        }
        percurso.cont = cont;
    }
    // Past the goal the walk goes on, unscored.
    while (j < fim) genes[static_cast<std::size_t>(j++)] = passo(passos, gerador);
    origem = gerador;
    return {percurso.cont, percurso.movimentos};
}
