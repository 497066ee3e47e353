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
    std::array<Gerador, LARGURA_DOS_VETORES> lane;
    lane[0] = gerador;
    for (std::size_t w = 1; w < lane.size(); ++w) {
        lane[w] = lane[w - 1];
        lane[w].advance(static_cast<std::uint64_t>(genes));
    }
    Simd128::Bytes entradas = Simd128::Bytes{} + static_cast<std::int8_t>(RESTOS_POR_CASA * casa);
    for (int t = 0; t < genes; ++t) {
        std::array<std::int8_t, LARGURA_DOS_VETORES> resto;
        for (std::size_t w = 0; w < lane.size(); ++w)
            resto[w] = static_cast<std::int8_t>(lane[w]() % RESTOS_POR_CASA);
        Simd128::Bytes restos;
        std::memcpy(&restos, resto.data(), sizeof restos);
        const Simd128::Bytes mov = planos::passo<Simd128>(entradas, restos);
        std::memcpy(movimentos + LARGURA_DOS_VETORES * t, &mov, LARGURA_DOS_VETORES);
        std::memcpy(destinos + LARGURA_DOS_VETORES * t, &entradas, LARGURA_DOS_VETORES);
    }
}

void copiar_movimentos_vetorial(const std::uint8_t* movimentos, int genes, int* linha, int linhas) {
    const auto comprimento = static_cast<std::size_t>(genes);
    for (int w = 0; w < linhas; ++w)
        for (int t = 0; t < genes; ++t)
            linha[comprimento * static_cast<std::size_t>(w) + static_cast<std::size_t>(t)] =
                movimentos[LARGURA_DOS_VETORES * t + w];
}

void avaliar_vetorial(const std::int8_t* destinos, int passos, const Percurso& inicio,
                      const Pontuacao& pontuacao, Avaliacao* saida, int linhas) {
    planos::avaliar<Simd128>(destinos, passos, inicio, pontuacao, saida, linhas);
}

#endif
