/*
 * Runs a list of jobs on several threads and writes their lines in list order. executar_trabalhos
 * hands out positions from an atomic counter; a worker turns its position into a line and gives it
 * to Saida, which holds early lines until their turn. A failed stream or an exception ends the
 * handing out, while jobs already under way run to their end. The calling thread works too, and
 * the final flush and progress line wait until the helpers are joined.
 */
#include "oito/executor.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace {

using Relogio = std::chrono::steady_clock;

// Lines finished ahead of their turn wait here; the thread that finishes the
// line whose turn it is writes it and every waiting one that follows.
class Saida {
  public:
    Saida(std::ostream& out, std::ostream* progresso, std::size_t total)
        : out_(out), progresso_(progresso), total_(total), inicio_(Relogio::now()) {}

    void entregar(std::size_t posicao, std::string linha) {
        const std::lock_guard trava(mutex_);
        esperando_.emplace(posicao, std::move(linha));
        // If position 2 finishes first it waits; 0 is then written at once, and 1 brings out both
        // 1 and 2. Keys are sorted, so only the first entry can be next.
        for (auto it = esperando_.begin(); it != esperando_.end() && it->first == proxima_;
             it = esperando_.erase(it)) {
            out_ << it->second << '\n';
            ++proxima_;
        }
        if (!out_) falhou_ = true;
        if (progresso_ && Relogio::now() - ultimo_aviso_ > std::chrono::milliseconds(250)) {
            ultimo_aviso_ = Relogio::now();
            avisar();
        }
    }

    void terminar() {
        const std::lock_guard trava(mutex_);
        // A buffered stream may show a failed write only on flushing, so its state is read again
        // afterwards.
        out_.flush();
        if (!out_) falhou_ = true;
        if (progresso_) {
            avisar();
            *progresso_ << std::endl;
        }
    }

    bool falhou() const { return falhou_; }

  private:
    void avisar() {
        const std::chrono::duration<double> passado = Relogio::now() - inicio_;
        *progresso_ << linha_de_progresso(proxima_, total_, passado.count()) << std::flush;
    }

    std::mutex mutex_;
    std::ostream& out_;
    std::ostream* progresso_;
    std::size_t total_;
    Relogio::time_point inicio_;
    Relogio::time_point ultimo_aviso_{};
    std::map<std::size_t, std::string> esperando_;
    std::size_t proxima_ = 0;
    // Atomic because falhou() reads it without the mutex.
    std::atomic<bool> falhou_ = false;
};

}  // namespace

std::string linha_de_progresso(std::size_t feitos, std::size_t total, double segundos) {
    const double por_segundo = segundos > 0 ? static_cast<double>(feitos) / segundos : 0;
    char texto[160];
    if (por_segundo > 0 && feitos < total) {
        // 50 of 500 done in 10 s is 5 a second; the other 450 need 90 s, shown as 1 min 30 s. The
        // 0.5 rounds to the nearest second.
        const auto faltam =
            static_cast<long long>(static_cast<double>(total - feitos) / por_segundo + 0.5);
        std::snprintf(texto, sizeof texto,
                      "\r%zu de %zu trabalhos, %.1f por segundo, faltam %lld min %02lld s\x1b[K",
                      feitos, total, por_segundo, faltam / 60, faltam % 60);
    } else {
        std::snprintf(texto, sizeof texto, "\r%zu de %zu trabalhos, %.1f por segundo\x1b[K", feitos,
                      total, por_segundo);
    }
    return texto;
}

bool executar_trabalhos(const Lote& lote, const std::vector<std::size_t>& indices, int threads,
                        const NovoTrabalhador& novo, std::ostream& out, std::ostream* progresso) {
    Saida saida(out, progresso, indices.size());
    std::atomic<std::size_t> proxima{0};
    std::atomic<bool> parar = false;
    std::exception_ptr erro;
    std::mutex mutex_erro;

    const auto trabalhar = [&] {
        try {
            // Inside the try, so that an exception from novo() also reaches the caller.
            FazerTrabalho fazer = novo();
            for (std::size_t k = proxima++; k < indices.size() && !parar && !saida.falhou();
                 k = proxima++) {
                saida.entregar(k, fazer(trabalho(lote, indices[k])));
            }
        } catch (...) {
            const std::lock_guard trava(mutex_erro);
            if (!erro) erro = std::current_exception();
            parar = true;
        }
    };
    const auto n = static_cast<std::size_t>(std::max(1, threads));
    // Declared after what trabalhar captures: if an exception leaves this function, the threads
    // are joined before those variables go.
    std::vector<std::jthread> ajudantes;
    for (std::size_t t = 1; t < n; ++t) ajudantes.emplace_back(trabalhar);
    trabalhar();
    for (std::jthread& t : ajudantes) t.join();
    // Needs no lock, since the joins have ended every other writer.
    if (erro) std::rethrow_exception(erro);
    saida.terminar();
    return !saida.falhou();
}
