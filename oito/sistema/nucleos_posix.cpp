/*
 * Counts the calling thread's affinity mask; if that call fails or finds none, the hardware's
 * count, or 1 when unknown.
 */
#include <sched.h>

#include <thread>

#include "oito/sistema/nucleos.h"

int nucleos_disponiveis() {
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) {
        const int n = CPU_COUNT(&conjunto);
        if (n > 0) return n;
    }
    const unsigned todos = std::thread::hardware_concurrency();
    return todos > 0 ? static_cast<int>(todos) : 1;
}
