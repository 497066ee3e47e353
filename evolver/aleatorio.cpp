#include "evolver/aleatorio.h"

#include <ctime>
#include <optional>

namespace aleatorio {
Gerador gerador;
}

namespace {
std::optional<std::uint32_t> semente_fixa;
}

void semear() {
    aleatorio::gerador.seed(semente_fixa ? *semente_fixa
                                         : static_cast<std::uint32_t>(std::time(nullptr)));
}

void fixar_semente(std::uint32_t semente) {
    semente_fixa = semente;
}
