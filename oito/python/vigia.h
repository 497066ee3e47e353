// The engine runs without Python's lock, so that other Python threads run
// meanwhile; what Python would otherwise hear at once (Ctrl-C, and the
// caller's progress function) is heard here, a few dozen times a second,
// from the engine's own loop.
#pragma once

#include <pybind11/pybind11.h>

#include <chrono>

// Thrown from the engine's loop to end a run that Python stopped: Ctrl-C
// (KeyboardInterrupt) or an exception raised by the progress function. The
// Python error stays set, for the call to raise once it holds the lock again.
struct Interrompido {};

// What runs while the lock is released: nothing here touches Python but
// olhar(), which takes the lock for the instant it needs.
class Vigia {
  public:
    // `progresso`: None, or a function called with (done, total).
    explicit Vigia(pybind11::object progresso);

    // Called by the engine without the lock after each step of `total`
    // (a generation, a job); at most every INTERVALO, takes the lock, lets
    // Python handle its signals and calls the progress function. Throws
    // Interrompido when either raised.
    void olhar(long long feitos, long long total);

    // The progress function, with the lock held, as olhar() calls it; a
    // Python exception it raises is thrown as pybind11::error_already_set.
    void informar(long long feitos, long long total) const;

    // Whether Python has an exception waiting (KeyboardInterrupt) after
    // handling its signals: with the lock held.
    static bool sinal_pendente();

    // How often Python is heard: well within the tenth of a second in which
    // a person expects Ctrl-C to act.
    static constexpr std::chrono::milliseconds INTERVALO{20};

  private:
    pybind11::object progresso_;
    std::chrono::steady_clock::time_point proxima_;
};
