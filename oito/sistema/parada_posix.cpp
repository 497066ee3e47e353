#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <string>

#include "oito/sistema/parada.h"

const std::array<SinalDeParada, 3> SINAIS_DE_PARADA{
    {{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}};

namespace {

constexpr std::size_t N_SINAIS = std::tuple_size_v<decltype(SINAIS_DE_PARADA)>;

// A handler reaches no object: the signal asked for and the handlers it
// replaced live here, for the one PedidoDeParada there is.
struct Estado {
    std::atomic<int> sinal{0};
    std::array<struct sigaction, N_SINAIS> anteriores{};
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
    for (const SinalDeParada& s : SINAIS_DE_PARADA) sigaddset(&acao.sa_mask, s.numero);
    // Writes and waits go on after the handler: a stop is seen between jobs.
    acao.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < N_SINAIS; ++i) {
        // A signal ignored when the program began (nohup, a background job
        // of a shell without job control) stays ignored: the user asked so.
        sigaction(SINAIS_DE_PARADA[i].numero, nullptr, &estado.anteriores[i]);
        if (estado.anteriores[i].sa_handler != SIG_IGN)
            sigaction(SINAIS_DE_PARADA[i].numero, &acao, nullptr);
    }
}

PedidoDeParada::~PedidoDeParada() {
    for (std::size_t i = 0; i < N_SINAIS; ++i)
        sigaction(SINAIS_DE_PARADA[i].numero, &estado.anteriores[i], nullptr);
}

int PedidoDeParada::sinal() const {
    return estado.sinal;
}

void PedidoDeParada::encerrar_dizendo(std::ostream& err, std::string_view linha) const {
    // A second signal would otherwise end the process halfway through the
    // line, or before a buffered stream gave it out.
    sigset_t de_parada;
    sigemptyset(&de_parada);
    for (const SinalDeParada& s : SINAIS_DE_PARADA) sigaddset(&de_parada, s.numero);
    pthread_sigmask(SIG_BLOCK, &de_parada, nullptr);
    std::string texto(linha);
    texto += '\n';
    err << texto << std::flush;
    encerrar_como(sinal());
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
