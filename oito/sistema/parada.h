// A stop asked from outside while a batch runs (Ctrl-C, `kill`, a closed
// terminal, a scheduler's time limit): the first asks the batch to stop
// starting jobs; a second ends the process at once.
#pragma once

#include <array>
#include <iostream>
#include <string_view>

// While one exists, SIGINT, SIGTERM and SIGHUP (SIGINT, SIGTERM and Ctrl-Break
// on Windows) no longer end the process: the first is kept for `sinal()`,
// a second of any of them ends the process as that signal would. One the
// process was started ignoring (nohup) stays ignored. The previous handlers
// come back when it goes. One at a time.
class PedidoDeParada {
  public:
    PedidoDeParada();
    ~PedidoDeParada();
    PedidoDeParada(const PedidoDeParada&) = delete;
    PedidoDeParada& operator=(const PedidoDeParada&) = delete;

    // The signal that asked for the stop; 0 while none did.
    int sinal() const;
    // "SIGTERM"
    static const char* nome(int sinal);
    // Ends the process as `sinal` would have had it no handler.
    [[noreturn]] static void encerrar_como(int sinal);
    // Writes `linha` and its newline on `err`, in one piece that no other
    // stop signal cuts or keeps back (they wait meanwhile, where the system
    // lets them), then ends the process as sinal() would.
    [[noreturn]] void encerrar_dizendo(std::ostream& err, std::string_view linha) const;
};

// The three signals that ask for a stop on this system, with the names the
// batch's message gives them; each system's file has its own.
struct SinalDeParada {
    int numero;
    const char* nome;
};
extern const std::array<SinalDeParada, 3> SINAIS_DE_PARADA;
