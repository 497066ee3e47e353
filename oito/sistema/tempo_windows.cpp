/*
 * Adds the thread's kernel and user times into seconds, or gives 0 when Windows refuses the query.
 */
#include <windows.h>

#include "oito/sistema/tempo.h"

double tempo_cpu_da_thread() {
    FILETIME criacao, fim, nucleo, usuario;
    if (!GetThreadTimes(GetCurrentThread(), &criacao, &fim, &nucleo, &usuario)) return 0;
    const auto cem_ns = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
    };
    // FILETIME counts units of 100 ns, so 10,000,000 of them make 1.0.
    return static_cast<double>(cem_ns(nucleo) + cem_ns(usuario)) * 1e-7;
}
