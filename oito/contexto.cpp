/*
 * Supplies the default seed source and the shared usage-error line; the latter only prints and
 * returns the status, which its caller must pass on.
 */
#include "oito/contexto.h"

#include <chrono>

std::uint64_t semente_do_relogio() {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(agora).count());
}

int erro_de_uso(Contexto& contexto, std::string_view comando, std::string_view o_que) {
    contexto.err << "Erro: " << o_que << " (veja: oito" << (comando.empty() ? "" : " ") << comando
                 << " --help)" << std::endl;
    return STATUS_USO;
}
