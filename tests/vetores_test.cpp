// Which build of the fresh walks the runs use: both give the same rows, so
// only asking tells whether the vector code runs where it can, and whether
// the tests that ask for the plain code get it.
#include "evolver/vetores.h"

#include <gtest/gtest.h>

namespace {

// Whether this processor has AVX2, asked here apart from the code under test.
bool tem_avx2() {
#if defined(__x86_64__) && !defined(_WIN32)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

TEST(Vetores, RunsUseTheVectorCodeWhereverTheProcessorHasItAndTheOtherOnRequest) {
#ifdef __wasm_simd128__
    EXPECT_TRUE(ha_vetores());
#else
    EXPECT_EQ(ha_vetores(), tem_avx2());
#endif
    // The default, before anything asks; the sanitizers' builds take the
    // plain code, which they slow less.
#ifdef OITO_SANITIZE
    EXPECT_FALSE(usando_vetores());
#else
    EXPECT_EQ(usando_vetores(), ha_vetores());
#endif
    const bool antes = usando_vetores();
    usar_vetores(false);
    EXPECT_FALSE(usando_vetores());
    usar_vetores(true);
    EXPECT_EQ(usando_vetores(), ha_vetores());  // never the vector code where it cannot run
    usar_vetores(false);
    EXPECT_FALSE(usando_vetores());
    usar_vetores(antes);
}

}  // namespace
