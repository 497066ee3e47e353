/*
 * Carries Python's signals and progress calls into the engine's loop, turning an exception from
 * either into Interrompido.
 */
#include "oito/python/vigia.h"

#include <utility>

namespace py = pybind11;

Vigia::Vigia(py::object progresso)
    : progresso_(std::move(progresso)), proxima_(std::chrono::steady_clock::now() + INTERVALO) {}

void Vigia::olhar(long long feitos, long long total) {
    const auto agora = std::chrono::steady_clock::now();
    if (agora < proxima_) return;
    // Set before waiting for the lock, so that wait counts toward the interval.
    proxima_ = agora + INTERVALO;
    py::gil_scoped_acquire com_a_trava;
    if (sinal_pendente()) throw Interrompido{};
    try {
        informar(feitos, total);
    } catch (py::error_already_set& e) {
        // Back into Python's error indicator while the lock is still held.
        e.restore();
        throw Interrompido{};
    }
}

void Vigia::informar(long long feitos, long long total) const {
    if (!progresso_.is_none()) progresso_(feitos, total);
}

bool Vigia::sinal_pendente() {
    return PyErr_CheckSignals() != 0;
}
