// A batch run from Python: the jobs, seeds, sweeps and lines of `oito lote`
// (the same request, read by the same code), on the lab's own threads
// without Python's lock, its lines handed to Python one at a time, in the
// batch's order, as they are written.
#pragma once

#include <pybind11/pybind11.h>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "oito/comandos/pedido_do_lote.h"
#include "oito/lotes/executor.h"
#include "oito/python/vigia.h"

class LoteEmCurso {
  public:
    // Reads the request as `oito lote` reads its options (a ValueError with
    // its message when refused) and starts it; `progresso` (None, or a
    // function) is called with (lines so far, total) as lines come.
    LoteEmCurso(const OpcoesLote& opcoes, pybind11::object progresso);
    // Stops the batch, waiting for its threads.
    ~LoteEmCurso();
    LoteEmCurso(const LoteEmCurso&) = delete;
    LoteEmCurso& operator=(const LoteEmCurso&) = delete;

    // The next line, waiting for it without the lock; none once every line
    // is out. Ctrl-C, or an exception from the progress function, stops the
    // batch within a generation of its genetic jobs (a search under way
    // finishes), keeps the lines written by then and raises it; an error of
    // the batch is raised once its lines before it are out.
    std::optional<std::string> proxima();

    // Stops the batch, waits for its threads and keeps the lines written
    // by then; proxima() gives no more.
    void parar();

    // Every line handed out so far, and after a stop those written by then.
    const std::vector<std::string>& linhas() const { return linhas_; }
    std::size_t total() const { return total_; }
    // Whether every job's line is out.
    bool completo() const { return completo_; }

  private:
    // Where the batch's threads put their lines: a queue that proxima() empties.
    class Fila final : public DestinoDeLinhas {
      public:
        OuErro<Feito> escrever(std::string_view linhas) override;
        // Ends the queue, with the batch's error when there is one.
        void fechar(std::exception_ptr erro = nullptr);
        // A line, or none after waiting up to `espera` (or once closed and empty).
        std::optional<std::string> tomar(std::chrono::milliseconds espera);
        bool fechada_e_vazia();
        std::exception_ptr erro();

      private:
        std::mutex trava_;
        std::condition_variable chegou_;
        std::deque<std::string> linhas_;
        bool fechada_ = false;
        std::exception_ptr erro_;
    };

    void correr();
    // Stops the batch and waits for its threads, without the lock.
    void parar_e_esperar();
    // The lines the queue holds, into linhas_.
    void guardar_o_resto();

    PedidoLote pedido_;
    std::vector<UmLote> lotes_;
    std::size_t total_ = 0;
    Vigia vigia_;
    Fila fila_;
    std::atomic<bool> parar_{false};
    std::vector<std::string> linhas_;
    bool completo_ = false;
    bool parado_ = false;
    std::thread corredor_;
};
