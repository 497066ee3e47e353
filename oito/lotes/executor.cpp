#include "oito/lotes/executor.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <exception>
#include <latch>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <thread>

namespace {

using Cronometro = std::chrono::steady_clock;

// Lines finished ahead of their turn wait here; the thread that finishes the
// line whose turn it is writes it and every waiting one that follows, at
// once, in groups of whole lines. A thread takes a job only within `janela`
// jobs of the first line not yet written, so that a process killed outright
// loses no more jobs than the window: the held lines are few.
class Saida {
  public:
    Saida(DestinoDeLinhas& destino, std::ostream* progresso, std::size_t total)
        : destino_(destino), progresso_(progresso), total_(total), inicio_(Cronometro::now()) {}

    void entregar(std::size_t posicao, std::string linha) {
        const std::lock_guard trava(mutex_);
        linha += '\n';
        esperando_.emplace(posicao, std::move(linha));
        std::string grupo;
        for (auto it = esperando_.begin();
             it != esperando_.end() && it->first == proxima_ + prontas_;
             it = esperando_.erase(it)) {
            if (!grupo.empty() && grupo.size() + it->second.size() > BLOCO_INTEIRO) despejar(grupo);
            grupo += it->second;
            ++prontas_;
        }
        if (!grupo.empty()) despejar(grupo);
        vez_.notify_all();
        if (progresso_ && Cronometro::now() - ultimo_aviso_ > std::chrono::milliseconds(250)) {
            ultimo_aviso_ = Cronometro::now();
            avisar();
        }
    }

    // The position of the next job to begin, in order: once it is within
    // `janela` jobs of the first line not written (or a write failed, or
    // `desistir` says so: whoever makes it say so calls acordar()), and when
    // `comecar`, asked once each time, agrees. None when the jobs are over.
    template <class Desistir, class Comecar>
    std::optional<std::size_t> tomar(std::size_t janela, std::size_t total, Desistir desistir,
                                     Comecar comecar) {
        std::unique_lock trava(mutex_);
        vez_.wait(trava, [&] { return tomadas_ < proxima_ + janela || erro_ || desistir(); });
        if (!comecar() || tomadas_ >= total) return std::nullopt;
        return tomadas_++;
    }

    void acordar() {
        const std::lock_guard trava(mutex_);
        vez_.notify_all();
    }

    void terminar() {
        const std::lock_guard trava(mutex_);
        if (progresso_) {
            avisar();
            *progresso_ << std::endl;
        }
    }

    // These three with the lock held, or once every thread is done.
    bool falhou() const { return erro_.has_value(); }
    const std::optional<Erro>& erro() const { return erro_; }
    std::size_t escritas() const { return proxima_; }

  private:
    // Writes the group and counts its lines as written; after a failure
    // nothing more is written, so that no line follows a gap.
    void despejar(std::string& grupo) {
        if (!erro_) {
            OuErro<Feito> escrito = destino_.escrever(grupo);
            if (escrito) {
                proxima_ += prontas_;
            } else {
                erro_ = escrito.erro();
            }
        }
        prontas_ = 0;
        grupo.clear();
    }

    void avisar() {
        const std::chrono::duration<double> passado = Cronometro::now() - inicio_;
        *progresso_ << linha_de_progresso(proxima_, total_, passado.count()) << std::flush;
    }

    std::mutex mutex_;
    std::condition_variable vez_;
    DestinoDeLinhas& destino_;
    std::ostream* progresso_;
    std::size_t total_;
    Cronometro::time_point inicio_;
    Cronometro::time_point ultimo_aviso_{};
    std::map<std::size_t, std::string> esperando_;
    std::size_t proxima_ = 0;   // lines written
    std::size_t prontas_ = 0;   // lines of the group being gathered
    std::size_t tomadas_ = 0;   // jobs begun
    std::optional<Erro> erro_;  // of the write that failed
};

// One run of executar_trabalhos: its threads and what they share. Every
// thread first makes what its jobs reuse and waits until all are ready (or
// known not to run), so that the window is settled before any job begins;
// then each takes the jobs in order, one at a time, until none is left or
// the batch stops.
class Executor {
  public:
    Executor(const Lote& lote, const std::vector<std::size_t>& indices, int threads,
             const NovoTrabalhador& novo, DestinoDeLinhas& destino,
             const std::function<bool()>& parar, std::ostream* progresso)
        : lote_(lote),
          indices_(indices),
          novo_(novo),
          parar_(parar),
          saida_(destino, progresso, indices.size()),
          pedidas_(std::max<std::size_t>(
              1, std::min(static_cast<std::size_t>(std::max(1, threads)), indices.size()))),
          prontos_(static_cast<std::ptrdiff_t>(pedidas_)) {}

    // The calling thread is one of the threads: it starts the others, works
    // beside them and returns once they are all done.
    OuErro<FimDosTrabalhos> executar() {
        comecar_ajudantes();
        trabalhar();
        for (std::jthread& t : ajudantes_) t.join();
        saida_.terminar();
        if (erro_) std::rethrow_exception(erro_);
        if (rodando() == 0) std::rethrow_exception(erro_sem_memoria_);
        if (saida_.falhou()) return *saida_.erro();
        FimDosTrabalhos fim;
        fim.escritos = saida_.escritas();
        fim.threads = static_cast<int>(rodando());
        fim.parado = parado_ && fim.escritos < indices_.size();
        return fim;
    }

  private:
    // Jobs begun and not yet written: at most two per thread that runs, so
    // that a kill loses no more than that. One per thread would bound it
    // tighter, but a thread would then idle whenever the other's job is the
    // longer: about a fifth of the depth-first batch's speed on two threads,
    // against a few per cent for two per thread. A thread that could not
    // start or get its memory runs none, and all that is known before any
    // job begins.
    std::size_t janela() const { return 2 * rodando(); }

    std::size_t rodando() const {
        return iniciadas_ - static_cast<std::size_t>(sem_memoria_.load());
    }

    // The other threads, as many as the system gives: a thread it cannot
    // start (a process limit, memory for its stack) is one fewer, and the
    // batch goes on with those that started.
    void comecar_ajudantes() {
        ajudantes_.reserve(pedidas_ - 1);
        for (iniciadas_ = 1; iniciadas_ < pedidas_; ++iniciadas_) {
            try {
                ajudantes_.emplace_back([this] { trabalhar(); });
            } catch (const std::exception&) {
                prontos_.count_down(static_cast<std::ptrdiff_t>(pedidas_ - iniciadas_));
                break;
            }
        }
    }

    void trabalhar() {
        const std::optional<FazerTrabalho> fazer = preparar();
        if (!fazer) return;
        prontos_.arrive_and_wait();
        try {
            fazer_trabalhos(*fazer);
        } catch (...) {
            guardar_erro(std::current_exception());
        }
    }

    // What this thread's jobs reuse. Out of memory, the thread is one fewer,
    // as when the system cannot start one: the batch fails only when no
    // thread could begin.
    std::optional<FazerTrabalho> preparar() {
        try {
            return novo_();
        } catch (const std::bad_alloc&) {
            {
                const std::lock_guard trava(mutex_erro_);
                if (!erro_sem_memoria_) erro_sem_memoria_ = std::current_exception();
                ++sem_memoria_;
            }
            prontos_.count_down();
            return std::nullopt;
        }
    }

    // A thread done ahead of a slow job waits in tomar() for it; a stop, a
    // failed write or another job's exception meanwhile is seen once it may
    // go on.
    void fazer_trabalhos(const FazerTrabalho& fazer) {
        while (const std::optional<std::size_t> k = saida_.tomar(
                   janela(), indices_.size(), [this] { return abortar_.load(); },
                   [this] { return pode_comecar(); }))
            saida_.entregar(*k, fazer(trabalho(lote_, indices_[*k])));
    }

    // Asked once before each job, with the output's lock held.
    bool pode_comecar() {
        if (abortar_ || saida_.falhou()) return false;
        if (parar_ && parar_()) parado_ = true;
        return !parado_;
    }

    // The first exception of a job, thrown again once every thread is done.
    void guardar_erro(std::exception_ptr erro) {
        {
            const std::lock_guard trava(mutex_erro_);
            if (!erro_) erro_ = std::move(erro);
            abortar_ = true;
        }
        // The job that failed will never be written: no thread may wait for it.
        saida_.acordar();
    }

    const Lote& lote_;
    const std::vector<std::size_t>& indices_;
    const NovoTrabalhador& novo_;
    const std::function<bool()>& parar_;
    Saida saida_;
    const std::size_t pedidas_;  // threads asked for, never more than the jobs
    std::size_t iniciadas_ = 1;  // of those, the ones the system started
    std::latch prontos_;
    std::vector<std::jthread> ajudantes_;
    std::atomic<int> sem_memoria_ = 0;  // threads that could not get what their jobs reuse
    std::atomic<bool> abortar_ = false;
    std::atomic<bool> parado_ = false;
    std::mutex mutex_erro_;
    std::exception_ptr erro_;
    std::exception_ptr erro_sem_memoria_;
};

}  // namespace

std::string linha_de_progresso(std::size_t feitos, std::size_t total, double segundos) {
    const double por_segundo = segundos > 0 ? static_cast<double>(feitos) / segundos : 0;
    char texto[160];
    if (por_segundo > 0 && feitos < total) {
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

OuErro<FimDosTrabalhos> executar_trabalhos(const Lote& lote,
                                           const std::vector<std::size_t>& indices, int threads,
                                           const NovoTrabalhador& novo, DestinoDeLinhas& destino,
                                           const std::function<bool()>& parar,
                                           std::ostream* progresso) {
    return Executor(lote, indices, threads, novo, destino, parar, progresso).executar();
}
