// Memory for the search's large, write-once data: zeroed, in huge pages where
// the kernel offers transparent huge pages (one page fault per 2 MiB instead
// of one per 4 KiB), in ordinary pages otherwise.
#pragma once

#include <cstddef>

inline constexpr std::size_t PAGINA_GRANDE = std::size_t{2} << 20;

// `bytes` of zeroed memory aligned to PAGINA_GRANDE. When there is none it
// calls the new-handler, as operator new does, and throws std::bad_alloc when
// there is no handler.
void* reservar_paginas(std::size_t bytes);

// Hands back what reservar_paginas(bytes) gave.
void devolver_paginas(void* inicio, std::size_t bytes);

// Asks for huge pages over [inicio, inicio + bytes), which must be aligned to
// PAGINA_GRANDE, if the kernel offers them; nothing otherwise.
void pedir_paginas_grandes(void* inicio, std::size_t bytes);
