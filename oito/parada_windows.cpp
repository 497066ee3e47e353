#include <atomic>
#include <csignal>
#include <cstdlib>

#include "oito/parada.h"

namespace {

constexpr int SINAIS[] = {SIGINT, SIGTERM, SIGBREAK};

// A handler reaches no object: the signal asked for lives here, for the one
// PedidoDeParada there is.
std::atomic<int> pedido{0};

void ao_sinal(int sinal) {
    int nenhum = 0;
    if (!pedido.compare_exchange_strong(nenhum, sinal)) PedidoDeParada::encerrar_como(sinal);
    // The runtime resets the handler before calling it.
    std::signal(sinal, ao_sinal);
}

}  // namespace

PedidoDeParada::PedidoDeParada() {
    pedido = 0;
    for (const int s : SINAIS) std::signal(s, ao_sinal);
}

PedidoDeParada::~PedidoDeParada() {
    for (const int s : SINAIS) std::signal(s, SIG_DFL);
}

int PedidoDeParada::sinal() const {
    return pedido;
}

const char* PedidoDeParada::nome(int sinal) {
    switch (sinal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGBREAK:
            return "SIGBREAK";
        default:
            return "um sinal";
    }
}

void PedidoDeParada::encerrar_como(int sinal) {
    std::_Exit(128 + sinal);
}
