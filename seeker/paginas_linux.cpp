#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "seeker/paginas.h"

void* reservar_paginas(std::size_t bytes) {
    // Map one huge page more than asked, then trim to an aligned range.
    const std::size_t mapeado = bytes + PAGINA_GRANDE;
    void* bruto = MAP_FAILED;
    // As operator new does: the new-handler, if any, is asked to make room
    // (or to end the program) before anything is thrown.
    while ((bruto = mmap(nullptr, mapeado, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1,
                         0)) == MAP_FAILED) {
        const std::new_handler liberar = std::get_new_handler();
        if (liberar == nullptr) throw std::bad_alloc();
        liberar();
    }
    const auto endereco = reinterpret_cast<std::uintptr_t>(bruto);
    const std::uintptr_t alinhado = (endereco + PAGINA_GRANDE - 1) & ~(PAGINA_GRANDE - 1);
    if (alinhado > endereco) munmap(bruto, alinhado - endereco);
    const std::uintptr_t fim = endereco + mapeado;
    if (fim > alinhado + bytes)
        munmap(reinterpret_cast<void*>(alinhado + bytes), fim - alinhado - bytes);
    void* inicio = reinterpret_cast<void*>(alinhado);
    pedir_paginas_grandes(inicio, bytes);
    return inicio;
}

void devolver_paginas(void* inicio, std::size_t bytes) {
    munmap(inicio, bytes);
}

void pedir_paginas_grandes(void* inicio, std::size_t bytes) {
    madvise(inicio, bytes, MADV_HUGEPAGE);  // refused where there are none: nothing lost
}
