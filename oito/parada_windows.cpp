#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>

#include "oito/parada.h"

const std::array<SinalDeParada, 3> SINAIS_DE_PARADA{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGBREAK, "SIGBREAK"}}};

namespace {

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
    for (const SinalDeParada& s : SINAIS_DE_PARADA) std::signal(s.numero, ao_sinal);
}

PedidoDeParada::~PedidoDeParada() {
    for (const SinalDeParada& s : SINAIS_DE_PARADA) std::signal(s.numero, SIG_DFL);
}

int PedidoDeParada::sinal() const {
    return pedido;
}

void PedidoDeParada::encerrar_como(int sinal) {
    std::_Exit(128 + sinal);
}
