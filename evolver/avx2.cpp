// The vector code (vetores.h) for x86-64 processors with AVX2. Only the
// functions defined below the target region's start are compiled for AVX2:
// everything they use from headers is included above it, so that no inline
// function shared with the rest of the program is ever built with AVX2
// instructions (the linker keeps one copy of each, and that copy must run on
// any x86-64).
#include "evolver/vetores.h"

#ifdef OITO_VETORES

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "evolver/aleatorio.h"
#include "evolver/avaliacao.h"
#include "evolver/passo.h"

#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif

#include "evolver/planos.h"

namespace {

struct Avx2 {
    static constexpr int LARGURA = 32;
    typedef std::int8_t Bytes __attribute__((vector_size(32)));
    typedef std::uint16_t Metade __attribute__((vector_size(32)));

    static Bytes tabela(Bytes t, Bytes i) {
        return reinterpret_cast<Bytes>(
            _mm256_shuffle_epi8(reinterpret_cast<__m256i>(t), reinterpret_cast<__m256i>(i)));
    }
    static void somar(Metade& a, Metade& b, Bytes x) {
        const auto v = reinterpret_cast<__m256i>(x);
        a += reinterpret_cast<Metade>(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
        b += reinterpret_cast<Metade>(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
    }
};

typedef std::uint64_t Estados __attribute__((vector_size(32)));

// PCG's output (aleatorio.h) of four states at once: the 32-bit xorshift of
// the state's high bits, rotated right by its top five bits.
Estados saida(Estados x) {
    const Estados mexido = ((x ^ (x >> 18)) >> 27) & 0xFFFFFFFFu;
    const Estados giro = x >> 59;
    return ((mexido >> giro) | (mexido << ((32 - giro) & 31))) & 0xFFFFFFFFu;
}

// v % 12 of values below 2^32: the quotient by a multiplication and a shift.
Estados resto_por_12(Estados v) {
    const auto inverso = reinterpret_cast<__m256i>(Estados{} + 0xAAAAAAABu);
    const Estados q =
        reinterpret_cast<Estados>(_mm256_mul_epu32(reinterpret_cast<__m256i>(v), inverso)) >> 35;
    return v - (q << 3) - (q << 2);
}

}  // namespace

void passear_vetorial(const Gerador& gerador, int genes, int casa, std::uint8_t* movimentos,
                      std::int8_t* destinos) {
    static_assert(RESTOS_POR_CASA == 12 && LARGURA_DOS_VETORES == 32);
    // Lane w's generator stands genes x w draws ahead of `gerador`; vector v,
    // lane j holds walk 8j + v, so that the eight vectors' residues, a byte
    // each in every 64-bit lane, come out in walk order.
    const std::uint64_t a = Gerador::multiplicador();
    const std::uint64_t c = gerador.incremento();
    std::uint64_t salto_a = 1, salto_c = 0;  // `genes` draws: s -> salto_a s + salto_c
    for (int k = 0; k < genes; ++k) {
        salto_a *= a;
        salto_c = salto_c * a + c;
    }
    std::array<Estados, 8> estado;
    std::uint64_t s = gerador.estado();
    for (int w = 0; w < 32; ++w, s = s * salto_a + salto_c) estado[w % 8][w / 8] = s;
    const Estados vezes = Estados{} + a, mais = Estados{} + c;

    // PASSOS (passo.h) as seven tables of sixteen bytes, the last one short:
    // entry RESTOS_POR_CASA x cell + residue of the move and of the cell reached.
    constexpr int PARTES = (9 * RESTOS_POR_CASA + 15) / 16;
    std::array<Avx2::Bytes, PARTES> movimento, proximo;
    for (int parte = 0; parte < PARTES; ++parte)
        for (int b = 0; b < 32; ++b) {
            const int i = 16 * parte + b % 16;
            const bool ha = i < 9 * RESTOS_POR_CASA;
            movimento[parte][b] = static_cast<std::int8_t>(ha ? PASSOS[i].mov : 0);
            proximo[parte][b] = static_cast<std::int8_t>(ha ? PASSOS[i].proximo : 0);
        }
    Avx2::Bytes entradas = Avx2::Bytes{} + static_cast<std::int8_t>(RESTOS_POR_CASA * casa);

    for (int t = 0; t < genes; ++t) {
        Estados juntos{};
        for (int v = 0; v < 8; ++v) {
            juntos |= resto_por_12(saida(estado[v])) << (8 * v);
            estado[v] = estado[v] * vezes + mais;
        }
        const Avx2::Bytes i = entradas + reinterpret_cast<Avx2::Bytes>(juntos);
        // A lane takes part p's byte i - 16p; _mm256_adds_epu8 sends every
        // other lane to 128 or more, where the shuffle gives 0.
        Avx2::Bytes mov{}, prox{};
        for (int parte = 0; parte < PARTES; ++parte) {
            const auto k = _mm256_adds_epu8(
                reinterpret_cast<__m256i>(i - static_cast<std::int8_t>(16 * parte)),
                _mm256_set1_epi8(0x70));
            mov |= Avx2::tabela(movimento[parte], reinterpret_cast<Avx2::Bytes>(k));
            prox |= Avx2::tabela(proximo[parte], reinterpret_cast<Avx2::Bytes>(k));
        }
        entradas = prox;
        std::memcpy(movimentos + 32 * t, &mov, 32);
        std::memcpy(destinos + 32 * t, &prox, 32);
    }
}

void avaliar_vetorial(const std::int8_t* destinos, int passos, const Percurso& inicio,
                      const Pontuacao& pontuacao, Avaliacao* saida, int linhas) {
    planos::avaliar<Avx2>(destinos, passos, inicio, pontuacao, saida, linhas);
}

#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

#endif
