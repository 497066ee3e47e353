// The vector code (vetores.h) for WebAssembly with SIMD128: the steps of
// avx2.cpp, sixteen walks at a time. SIMD128 has no shift of each lane by its
// own count, which PCG's output needs, so the draws are taken one lane after
// another, the sixteen generators side by side.
#include "evolver/vetores.h"

#if defined(OITO_VETORES) && defined(__wasm_simd128__)

#include <wasm_simd128.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "evolver/aleatorio.h"
#include "evolver/avaliacao.h"
#include "evolver/passo.h"
#include "evolver/planos.h"

namespace {

struct Simd128 {
    static constexpr int LARGURA = 16;
    typedef std::int8_t Bytes __attribute__((vector_size(16)));
    typedef std::uint8_t Naturais __attribute__((vector_size(16)));
    typedef std::uint16_t Metade __attribute__((vector_size(16)));

    static Bytes tabela(Bytes t, Bytes i) {
        return reinterpret_cast<Bytes>(
            wasm_i8x16_swizzle(reinterpret_cast<v128_t>(t), reinterpret_cast<v128_t>(i)));
    }
    // The swizzle gives 0 for any index from 16 up, a negative one included.
    static Bytes parte(Bytes i, int p) { return i - static_cast<std::int8_t>(16 * p); }
    static Bytes escolher(Bytes m, Bytes a, Bytes b) {
        return reinterpret_cast<Bytes>(wasm_v128_bitselect(
            reinterpret_cast<v128_t>(a), reinterpret_cast<v128_t>(b), reinterpret_cast<v128_t>(m)));
    }
    static void somar(Metade& a, Metade& b, Naturais x) {
        const auto v = reinterpret_cast<v128_t>(x);
        a += reinterpret_cast<Metade>(wasm_u16x8_extend_low_u8x16(v));
        b += reinterpret_cast<Metade>(wasm_u16x8_extend_high_u8x16(v));
    }
};

}  // namespace

void passear_vetorial(const Gerador& gerador, int genes, int casa, std::uint8_t* movimentos,
                      std::int8_t* destinos) {
    static_assert(LARGURA_DOS_VETORES == Simd128::LARGURA);
    // Each lane's residues first, four lanes at a time so that their chains
    // overlap, the states held as plain numbers so that they stay in
    // registers; they wait in `movimentos`, step by step, until the steps
    // below read them. PCG's step and output (aleatorio.h).
    const auto passos = static_cast<std::size_t>(genes);
    const std::uint64_t a = Gerador::multiplicador(), c = gerador.incremento();
    Gerador lane = gerador;
    for (std::size_t w = 0; w < LARGURA_DOS_VETORES; w += 4) {
        std::array<std::uint64_t, 4> estado;
        for (std::size_t j = 0; j < 4; ++j, lane.advance(passos)) estado[j] = lane.estado();
        for (std::size_t t = 0; t < passos; ++t)
            for (std::size_t j = 0; j < 4; ++j) {
                const std::uint64_t x = estado[j];
                estado[j] = x * a + c;
                const auto mexido = static_cast<std::uint32_t>((x ^ (x >> 18)) >> 27);
                const auto giro = static_cast<unsigned>(x >> 59);
                const std::uint32_t saida = (mexido >> giro) | (mexido << ((32 - giro) & 31));
                const auto q =
                    static_cast<std::uint32_t>((std::uint64_t{saida} * 0xAAAAAAABu) >> 35);
                movimentos[LARGURA_DOS_VETORES * t + w + j] =
                    static_cast<std::uint8_t>(saida - 12 * q);
            }
    }
    Simd128::Bytes entradas = Simd128::Bytes{} + static_cast<std::int8_t>(RESTOS_POR_CASA * casa);
    for (std::size_t t = 0; t < passos; ++t) {
        Simd128::Bytes restos;
        std::memcpy(&restos, movimentos + LARGURA_DOS_VETORES * t, sizeof restos);
        const Simd128::Bytes mov = planos::passo<Simd128>(entradas, restos);
        std::memcpy(movimentos + LARGURA_DOS_VETORES * t, &mov, LARGURA_DOS_VETORES);
        std::memcpy(destinos + LARGURA_DOS_VETORES * t, &entradas, LARGURA_DOS_VETORES);
    }
}

void copiar_movimentos_vetorial(const std::uint8_t* movimentos, int genes, int* linha, int linhas) {
    // Sixteen steps of the sixteen walks at a time, turned from step order
    // into walk order by four rounds of interleaving, then widened to ints.
    const auto comprimento = static_cast<std::size_t>(genes);
    int t = 0;
    for (; t + 16 <= genes; t += 16) {
        v128_t v[16];
        for (int i = 0; i < 16; ++i) v[i] = wasm_v128_load(movimentos + 16 * (t + i));
        for (int rodada = 0; rodada < 4; ++rodada) {
            v128_t u[16];
            for (int i = 0; i < 8; ++i) {
                u[2 * i] = wasm_i8x16_shuffle(v[i], v[i + 8], 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5,
                                              21, 6, 22, 7, 23);
                u[2 * i + 1] = wasm_i8x16_shuffle(v[i], v[i + 8], 8, 24, 9, 25, 10, 26, 11, 27, 12,
                                                  28, 13, 29, 14, 30, 15, 31);
            }
            for (int i = 0; i < 16; ++i) v[i] = u[i];
        }
        for (int w = 0; w < linhas; ++w) {
            int* destino =
                linha + comprimento * static_cast<std::size_t>(w) + static_cast<std::size_t>(t);
            const v128_t baixa = wasm_u16x8_extend_low_u8x16(v[w]);
            const v128_t alta = wasm_u16x8_extend_high_u8x16(v[w]);
            wasm_v128_store(destino, wasm_u32x4_extend_low_u16x8(baixa));
            wasm_v128_store(destino + 4, wasm_u32x4_extend_high_u16x8(baixa));
            wasm_v128_store(destino + 8, wasm_u32x4_extend_low_u16x8(alta));
            wasm_v128_store(destino + 12, wasm_u32x4_extend_high_u16x8(alta));
        }
    }
    for (; t < genes; ++t)
        for (int w = 0; w < linhas; ++w)
            linha[comprimento * static_cast<std::size_t>(w) + static_cast<std::size_t>(t)] =
                movimentos[LARGURA_DOS_VETORES * t + w];
}

void avaliar_vetorial(const std::int8_t* destinos, int passos, const Percurso& inicio,
                      const Pontuacao& pontuacao, Avaliacao* saida, int linhas) {
    planos::avaliar<Simd128>(destinos, passos, inicio, pontuacao, saida, linhas);
}

#endif
