/*
 * Serves zeroed memory through the aligned forms of operator new and delete; asking for huge pages
 * does nothing here.
 */
#include <cstring>
#include <new>

#include "seeker/paginas.h"

void* reservar_paginas(std::size_t bytes) {
    // Rounds up to whole huge pages: 1 byte takes 2 MiB.
    const std::size_t arredondado = (bytes + PAGINA_GRANDE - 1) / PAGINA_GRANDE * PAGINA_GRANDE;
    void* inicio = ::operator new (arredondado, std::align_val_t{PAGINA_GRANDE});
    return std::memset(inicio, 0, bytes);
}

void devolver_paginas(void* inicio, std::size_t) {
    ::operator delete (inicio, std::align_val_t{PAGINA_GRANDE});
}

void pedir_paginas_grandes(void*, std::size_t) {}
