#include "evolver/vetores.h"

#include <atomic>

namespace {

bool processador_com_vetores() {
#if defined(OITO_VETORES) && defined(__x86_64__)
    // Asked from a static initialiser, perhaps before the compiler's own.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#elif defined(OITO_VETORES)
    return true;
#else
    return false;
#endif
}

const bool com_vetores = processador_com_vetores();

// Under the address sanitizer the vector code runs slower than the plain
// code, every load and store of its spilled vectors checked: there the runs
// take the plain build unless asked for the other.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool SANITIZADO = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool SANITIZADO = true;
#else
constexpr bool SANITIZADO = false;
#endif
#else
constexpr bool SANITIZADO = false;
#endif

// Read once per generation by every run, set by a test between runs.
std::atomic<bool> escolha{com_vetores && !SANITIZADO};

}  // namespace

bool ha_vetores() {
    return com_vetores;
}

bool usando_vetores() {
    return escolha.load(std::memory_order_relaxed);
}

void usar_vetores(bool sim) {
    escolha.store(sim && ha_vetores(), std::memory_order_relaxed);
}
