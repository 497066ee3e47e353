/*
 * Reads the calling thread's CPU clock and returns it in seconds.
 */
#include <time.h>

#include "oito/sistema/tempo.h"

double tempo_cpu_da_thread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
