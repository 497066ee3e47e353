/*
 * Counts the set bits of the process's affinity mask (binary 1011 gives 3); a failed call or zero
 * mask falls back to the hardware's count, or 1.
 */
#include <windows.h>

#include <bit>
#include <thread>

#include "oito/sistema/nucleos.h"

int nucleos_disponiveis() {
    DWORD_PTR do_processo = 0;
    DWORD_PTR do_sistema = 0;
    if (GetProcessAffinityMask(GetCurrentProcess(), &do_processo, &do_sistema) && do_processo != 0)
        return std::popcount(static_cast<unsigned long long>(do_processo));
    const unsigned todos = std::thread::hardware_concurrency();
    return todos > 0 ? static_cast<int>(todos) : 1;
}
