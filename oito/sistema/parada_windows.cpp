#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <string>

#include "oito/sistema/parada.h"

const std::array<SinalDeParada, 3> SINAIS_DE_PARADA{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGBREAK, "SIGBREAK"}}};

namespace {

// A handler reaches no object: the signal asked for and the handlers it
// replaced live here, for the one PedidoDeParada there is.
std::atomic<int> pedido{0};
using Tratador = void (*)(int);
std::array<Tratador, 3> anteriores{};

void ao_sinal(int sinal) {
    int nenhum = 0;
    if (!pedido.compare_exchange_strong(nenhum, sinal)) PedidoDeParada::encerrar_como(sinal);
    // The runtime resets the handler before calling it.
    std::signal(sinal, ao_sinal);
}

}  // namespace

PedidoDeParada::PedidoDeParada() {
    pedido = 0;
    for (std::size_t i = 0; i < SINAIS_DE_PARADA.size(); ++i) {
        const int numero = SINAIS_DE_PARADA[i].numero;
        anteriores[i] = std::signal(numero, ao_sinal);
        // A signal ignored when the program began stays ignored: the user
        // asked so.
        if (anteriores[i] == SIG_IGN) std::signal(numero, SIG_IGN);
    }
}

PedidoDeParada::~PedidoDeParada() {
    for (std::size_t i = 0; i < SINAIS_DE_PARADA.size(); ++i)
        if (anteriores[i] != SIG_ERR) std::signal(SINAIS_DE_PARADA[i].numero, anteriores[i]);
}

int PedidoDeParada::sinal() const {
    return pedido;
}

void PedidoDeParada::encerrar_dizendo(std::ostream& err, std::string_view linha) const {
    // No signal waits here: the line goes out in one write, the nearest to whole.
    std::string texto(linha);
    texto += '\n';
    err << texto << std::flush;
    encerrar_como(sinal());
}

void PedidoDeParada::encerrar_como(int sinal) {
    std::_Exit(128 + sinal);
}
