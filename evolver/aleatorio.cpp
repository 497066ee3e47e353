#include "evolver/aleatorio.h"

#include <ctime>

namespace aleatorio {
Gerador gerador;
}

namespace {
std::optional<std::uint32_t> semente_fixa;
Relogio relogio = relogio_do_sistema;
}  // namespace

std::uint64_t relogio_do_sistema() {
    return static_cast<std::uint64_t>(std::time(nullptr));
}

void semear() {
    aleatorio::gerador.seed(semente_fixa ? *semente_fixa : static_cast<std::uint32_t>(relogio()));
}

void fixar_semente(std::optional<std::uint32_t> semente) {
    semente_fixa = semente;
}

void usar_relogio(Relogio novo) {
    relogio = novo;
}
