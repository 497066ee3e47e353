// The vector code (vetores.h) for x86-64 processors with AVX2. Only the
// functions defined below the target region's start are compiled for AVX2:
// everything they use from headers is included above it, so that no inline
// function shared with the rest of the program is ever built with AVX2
// instructions (the linker keeps one copy of each, and that copy must run on
// any x86-64).
#include "evolver/vetores.h"

#if defined(OITO_VETORES) && defined(__x86_64__)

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
    typedef std::uint8_t Naturais __attribute__((vector_size(32)));
    typedef std::uint16_t Metade __attribute__((vector_size(32)));

    static Bytes tabela(Bytes t, Bytes i) {
        return reinterpret_cast<Bytes>(
            _mm256_shuffle_epi8(reinterpret_cast<__m256i>(t), reinterpret_cast<__m256i>(i)));
    }
    // _mm256_adds_epu8 sends the lanes outside [0, 16) to 128 or more, where
    // the shuffle gives 0.
    static Bytes parte(Bytes i, int p) {
        return reinterpret_cast<Bytes>(
            _mm256_adds_epu8(reinterpret_cast<__m256i>(i - static_cast<std::int8_t>(16 * p)),
                             _mm256_set1_epi8(0x70)));
    }
    static Bytes escolher(Bytes m, Bytes a, Bytes b) {
        return reinterpret_cast<Bytes>(_mm256_blendv_epi8(reinterpret_cast<__m256i>(b),
                                                          reinterpret_cast<__m256i>(a),
                                                          reinterpret_cast<__m256i>(m)));
    }
    static void somar(Metade& a, Metade& b, Naturais x) {
        const auto v = reinterpret_cast<__m256i>(x);
        a += reinterpret_cast<Metade>(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(v)));
        b += reinterpret_cast<Metade>(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(v, 1)));
    }
};

typedef std::uint64_t Estados __attribute__((vector_size(32)));

// PCG's output (aleatorio.h) of four states at once, in the low 32 bits of
// each 64-bit lane (the high 32 bits are left undefined): the 32-bit
// xorshift of the state's high bits, rotated right by its top five bits. A
// shift of a 32-bit lane by 32 gives 0, so a rotation by 0 needs no care.
__m256i saida(Estados x) {
    const auto mexido = reinterpret_cast<__m256i>((x ^ (x >> 18)) >> 27);
    const auto giro = reinterpret_cast<__m256i>(x >> 59);
    return _mm256_or_si256(
        _mm256_srlv_epi32(mexido, giro),
        _mm256_sllv_epi32(mexido, _mm256_sub_epi32(_mm256_set1_epi64x(32), giro)));
}

// v % 12 of the low 32 bits of each 64-bit lane, the whole lane: the
// quotient by a multiplication and a shift.
Estados resto_por_12(__m256i v) {
    const Estados q =
        reinterpret_cast<Estados>(_mm256_mul_epu32(v, _mm256_set1_epi64x(0xAAAAAAABu))) >> 35;
    return (reinterpret_cast<Estados>(v) - (q << 3) - (q << 2)) & 0xFFu;
}

// Where copiar_movimentos_vetorial finds walk w's eight bytes.
constexpr auto OITO_DA_LINHA = [] {
    std::array<int, 32> lugar{};
    for (int w = 0; w < 32; ++w) lugar[w] = 32 * ((w % 16) / 2) + 8 * (2 * (w / 16) + w % 2);
    return lugar;
}();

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

    Avx2::Bytes entradas = Avx2::Bytes{} + static_cast<std::int8_t>(RESTOS_POR_CASA * casa);

    for (int t = 0; t < genes; ++t) {
        Estados juntos{};
        for (int v = 0; v < 8; ++v) {
            juntos |= resto_por_12(saida(estado[v])) << (8 * v);
            estado[v] = estado[v] * vezes + mais;
        }
        const Avx2::Bytes mov =
            planos::passo<Avx2>(entradas, reinterpret_cast<Avx2::Bytes>(juntos));
        std::memcpy(movimentos + 32 * t, &mov, 32);
        std::memcpy(destinos + 32 * t, &entradas, 32);
    }
}

void copiar_movimentos_vetorial(const std::uint8_t* movimentos, int genes, int* linha, int linhas) {
    static_assert(LARGURA_DOS_VETORES == 32);
    const auto comprimento = static_cast<std::size_t>(genes);
    int t = 0;
    for (; t + 8 <= genes; t += 8) {
        // Eight steps of the 32 walks, a byte each, turned into eight bytes of
        // each walk by three rounds of interleaving (OITO_DA_LINHA).
        __m256i v[8];
        for (int i = 0; i < 8; ++i)
            v[i] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(movimentos + 32 * (t + i)));
        __m256i a[8], b[8];
        for (int k = 0; k < 4; ++k) {
            a[k] = _mm256_unpacklo_epi8(v[2 * k], v[2 * k + 1]);
            a[k + 4] = _mm256_unpackhi_epi8(v[2 * k], v[2 * k + 1]);
        }
        for (int x = 0; x < 2; ++x)
            for (int m = 0; m < 2; ++m) {
                b[4 * x + m] = _mm256_unpacklo_epi16(a[4 * x + 2 * m], a[4 * x + 2 * m + 1]);
                b[4 * x + 2 + m] = _mm256_unpackhi_epi16(a[4 * x + 2 * m], a[4 * x + 2 * m + 1]);
            }
        alignas(32) std::array<std::uint8_t, 256> bytes;
        for (int r = 0; r < 4; ++r) {
            _mm256_store_si256(reinterpret_cast<__m256i*>(bytes.data() + 64 * r),
                               _mm256_unpacklo_epi32(b[2 * r], b[2 * r + 1]));
            _mm256_store_si256(reinterpret_cast<__m256i*>(bytes.data() + 64 * r + 32),
                               _mm256_unpackhi_epi32(b[2 * r], b[2 * r + 1]));
        }
        for (int w = 0; w < linhas; ++w) {
            const std::uint8_t* oito = bytes.data() + OITO_DA_LINHA[w];
            _mm256_storeu_si256(
                reinterpret_cast<__m256i*>(linha + comprimento * static_cast<std::size_t>(w) +
                                           static_cast<std::size_t>(t)),
                _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(oito))));
        }
    }
    for (; t < genes; ++t)
        for (int w = 0; w < linhas; ++w)
            linha[comprimento * static_cast<std::size_t>(w) + static_cast<std::size_t>(t)] =
                movimentos[32 * t + w];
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
