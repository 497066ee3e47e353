/*
 * Adds up the calling thread's CPU time in seconds, from GetThreadTimes on Windows and from the
 * POSIX thread clock elsewhere.
 */
#include "oito/tempo.h"

#ifdef _WIN32
#include <windows.h>

double tempo_cpu_da_thread() {
    FILETIME criacao, fim, nucleo, usuario;
    if (!GetThreadTimes(GetCurrentThread(), &criacao, &fim, &nucleo, &usuario)) return 0;
    const auto cem_ns = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // FILETIME counts units of 100 ns: 10,000,000 of them make 1 second.
    return static_cast<double>(cem_ns(nucleo) + cem_ns(usuario)) * 1e-7;
}

#else
#include <time.h>

double tempo_cpu_da_thread() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
#endif
