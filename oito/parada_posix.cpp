#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>

#include "oito/parada.h"

namespace {

constexpr std::array<int, 3> SINAIS{SIGINT, SIGTERM, SIGHUP};

// A handler reaches no object: the signal asked for and the handlers it
// replaced live here, for the one PedidoDeParada there is.
struct Estado {
    std::atomic<int> sinal{0};
    std::array<struct sigaction, SINAIS.size()> anteriores{};
};
Estado estado;
static_assert(std::atomic<int>::is_always_lock_free);

void ao_sinal(int sinal) {
    int nenhum = 0;
    if (!estado.sinal.compare_exchange_strong(nenhum, sinal)) PedidoDeParada::encerrar_como(sinal);
}

}  // namespace

PedidoDeParada::PedidoDeParada() {
    estado.sinal = 0;
    struct sigaction acao {};
    acao.sa_handler = ao_sinal;
    sigemptyset(&acao.sa_mask);
    for (const int s : SINAIS) sigaddset(&acao.sa_mask, s);
    // Writes and waits go on after the handler: a stop is seen between jobs.
    acao.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < SINAIS.size(); ++i)
        sigaction(SINAIS[i], &acao, &estado.anteriores[i]);
}

PedidoDeParada::~PedidoDeParada() {
    for (std::size_t i = 0; i < SINAIS.size(); ++i)
        sigaction(SINAIS[i], &estado.anteriores[i], nullptr);
}

int PedidoDeParada::sinal() const {
    return estado.sinal;
}

const char* PedidoDeParada::nome(int sinal) {
    switch (sinal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "um sinal";
    }
}

void PedidoDeParada::encerrar_como(int sinal) {
    // Only what a handler may call: the signal's own action, delivered as
    // soon as it is unblocked, which it is on return from a handler and here
    // otherwise.
    struct sigaction padrao {};
    padrao.sa_handler = SIG_DFL;
    sigemptyset(&padrao.sa_mask);
    sigaction(sinal, &padrao, nullptr);
    sigset_t so_ele;
    sigemptyset(&so_ele);
    sigaddset(&so_ele, sinal);
    raise(sinal);
    pthread_sigmask(SIG_UNBLOCK, &so_ele, nullptr);
    _exit(128 + sinal);
}
