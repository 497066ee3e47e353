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
#include <set>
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

    // The position of the next job to begin: one handed back first, else the
    // next in order once it is within `janela()` jobs of the first line not
    // written (or a write failed, or `desistir` says so: whoever makes it say
    // so calls acordar()), and when `comecar`, asked once each time, agrees.
    // None once every line is written. While jobs under way may still be
    // handed back, it waits for them.
    template <class Janela, class Desistir, class Comecar>
    std::optional<std::size_t> tomar(Janela janela, Desistir desistir, Comecar comecar) {
        std::unique_lock trava(mutex_);
        vez_.wait(trava, [&] {
            return !devolvidas_.empty() || (tomadas_ < total_ && tomadas_ < proxima_ + janela()) ||
                   proxima_ == total_ || erro_ || desistir();
        });
        if (!comecar()) return std::nullopt;
        if (!devolvidas_.empty()) return devolvidas_.extract(devolvidas_.begin()).value();
        if (tomadas_ >= total_ || tomadas_ >= proxima_ + janela()) return std::nullopt;
        return tomadas_++;
    }

    // A job begun that could not finish (its memory ran out): the next
    // thread to ask takes it before any other.
    void devolver(std::size_t posicao) {
        const std::lock_guard trava(mutex_);
        devolvidas_.insert(posicao);
        vez_.notify_all();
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
    std::size_t proxima_ = 0;           // lines written
    std::size_t prontas_ = 0;           // lines of the group being gathered
    std::size_t tomadas_ = 0;           // jobs begun, in order
    std::set<std::size_t> devolvidas_;  // jobs begun and handed back, to begin again
    std::optional<Erro> erro_;          // of the write that failed
};

// The memories that jobs reuse (a search's nodes, what `novo` makes), one
// for each thread that starts: a thread runs jobs only on one it holds, and
// keeps it until the jobs are over or it runs out.
class Memorias {
  public:
    explicit Memorias(std::vector<FazerTrabalho> feitas) : livres_(std::move(feitas)) {}

    std::size_t quantas() const { return quantas_; }

    // A memory for a thread that has none: a free one (each thread's at its
    // start, or one that a thread never admitted left), else, for the last
    // thread left once its own ran out, one made by `novo` on this thread.
    FazerTrabalho tomar(const NovoTrabalhador& novo) {
        {
            const std::lock_guard trava(mutex_);
            if (!livres_.empty()) {
                FazerTrabalho fazer = std::move(livres_.back());
                livres_.pop_back();
                return fazer;
            }
        }
        return novo();
    }

  private:
    std::mutex mutex_;
    std::vector<FazerTrabalho> livres_;
    const std::size_t quantas_ = livres_.size();
};

// How often the last thread left makes its memory again when it runs out.
constexpr int TENTATIVAS_DA_ULTIMA = 3;

// One run of executar_trabalhos: its threads and what they share. The
// memories are made first, on the calling thread, so that the threads that
// can run are known before any job begins: a memory that cannot be made is
// one thread fewer. Then each thread waits for the others to start, takes a
// memory and takes the jobs in order, one at a time, until none is left or
// the batch stops.
class Executor {
  public:
    Executor(const Lote& lote, const IndicesDaParte& indices, int threads,
             const NovoTrabalhador& novo, DestinoDeLinhas& destino,
             const std::function<bool()>& parar, std::ostream* progresso)
        : lote_(lote),
          indices_(indices),
          novo_(novo),
          parar_(parar),
          saida_(destino, progresso, indices.size()),
          pedidas_(ate_os_trabalhos(threads, indices.size())),
          memorias_(fazer_memorias(pedidas_)) {}

    // The calling thread is one of the threads: it starts the others, works
    // beside them and returns once they are all done.
    OuErro<FimDosTrabalhos> executar() {
        if (memorias_.quantas() == 0) std::rethrow_exception(erro_sem_memoria_);
        comecar_ajudantes();
        prontos_.count_down();
        // Their stacks back before any job needs the room.
        for (std::size_t i = admitidos_ - 1; i < ajudantes_.size(); ++i) ajudantes_[i].join();
        trabalhar(0);
        for (std::jthread& t : ajudantes_)
            if (t.joinable()) t.join();
        saida_.terminar();
        if (erro_) std::rethrow_exception(erro_);
        if (saida_.falhou()) return *saida_.erro();
        FimDosTrabalhos fim;
        fim.escritos = saida_.escritas();
        fim.threads = vivas_.load();
        fim.parado = parado_ && fim.escritos < indices_.size();
        // Every thread ran out of memory before the jobs were over.
        if (!fim.parado && fim.escritos < indices_.size())
            std::rethrow_exception(erro_sem_memoria_);
        return fim;
    }

  private:
    static std::size_t ate_os_trabalhos(int threads, std::size_t trabalhos) {
        return std::max<std::size_t>(
            1, std::min(static_cast<std::size_t>(std::max(1, threads)), trabalhos));
    }

    // Out of memory, a memory is one thread fewer, as when the system cannot
    // start one.
    Memorias fazer_memorias(std::size_t quantas) {
        std::vector<FazerTrabalho> feitas;
        for (std::size_t i = 0; i < quantas; ++i) {
            try {
                feitas.push_back(novo_());
            } catch (const std::bad_alloc&) {
                sem_memoria(std::current_exception());
            }
        }
        return Memorias(std::move(feitas));
    }

    // Jobs begun and not yet written: at most two per thread that runs them
    // at once, so that a kill loses no more than that. One per thread would
    // bound it tighter, but a thread would then idle whenever the other's job
    // is the longer: about a fifth of the depth-first batch's speed on two
    // threads, against a few per cent for two per thread. A thread that could
    // not start or get its memory runs none.
    std::size_t janela() const { return 2 * static_cast<std::size_t>(vivas_.load()); }

    // The other threads, as many as the system gives: a thread it cannot
    // start (a process limit, memory for its stack) is one fewer, and the
    // batch goes on with those that started. A start refused for want of
    // room means the threads before it took the room the jobs need: half of
    // them end before any job begins, which gives their stacks back.
    void comecar_ajudantes() {
        vivas_ = 1;
        const std::size_t quantas = pedidas_ - static_cast<std::size_t>(sem_memoria_);
        ajudantes_.reserve(quantas - 1);
        admitidos_ = quantas;
        while (static_cast<std::size_t>(vivas_.load()) < quantas) {
            const auto ordem = static_cast<std::size_t>(vivas_.load());
            try {
                ajudantes_.emplace_back([this, ordem] { trabalhar(ordem); });
            } catch (const std::exception&) {
                admitidos_ = std::max<std::size_t>(1, ordem / 2);
                vivas_ = static_cast<int>(admitidos_.load());
                break;
            }
            ++vivas_;
        }
    }

    // `ordem`: 0 for the calling thread, then each other thread's place in the start.
    void trabalhar(std::size_t ordem) {
        prontos_.wait();
        if (ordem >= admitidos_) return;
        for (int tentativa = 1;; ++tentativa) {
            std::optional<FazerTrabalho> fazer;
            std::exception_ptr sem;
            try {
                fazer = memorias_.tomar(novo_);
            } catch (const std::bad_alloc&) {
                sem = std::current_exception();
            }
            if (fazer) {
                try {
                    const std::optional<std::size_t> k = fazer_trabalhos(*fazer, sem);
                    if (!k) return;
                    // Its memory first, so that the thread that takes the job again finds room.
                    fazer.reset();
                    saida_.devolver(*k);
                } catch (...) {
                    guardar_erro(std::current_exception());
                    return;
                }
            }
            if (perdida(sem, tentativa)) return;
        }
    }

    // None once the jobs are over; the job whose memory ran out otherwise
    // (`sem` its exception). A thread done ahead of a slow job waits in
    // tomar() for it; a stop, a failed write or another job's exception
    // meanwhile is seen once it may go on.
    std::optional<std::size_t> fazer_trabalhos(const FazerTrabalho& fazer,
                                               std::exception_ptr& sem) {
        while (const std::optional<std::size_t> k =
                   saida_.tomar([this] { return janela(); }, [this] { return abortar_.load(); },
                                [this] { return pode_comecar(); })) {
            std::string linha;
            try {
                linha = fazer(trabalho(lote_, indices_[*k]));
            } catch (const std::bad_alloc&) {
                sem = std::current_exception();
                return k;
            }
            saida_.entregar(*k, std::move(linha));
        }
        return std::nullopt;
    }

    // A thread whose memory ran out, or could not be made, is one fewer,
    // unless it is the last: the others' memory is free by then, so it tries
    // again, a few times, before the batch gives up. True when it is out.
    bool perdida(std::exception_ptr erro, int tentativa) {
        int vivas = vivas_.load();
        while (vivas > 1 && !vivas_.compare_exchange_weak(vivas, vivas - 1)) {
        }
        if (vivas <= 1 && tentativa < TENTATIVAS_DA_ULTIMA) return false;
        sem_memoria(std::move(erro));
        if (vivas <= 1) --vivas_;
        return true;
    }

    // Asked once before each job, with the output's lock held.
    bool pode_comecar() {
        if (abortar_ || saida_.falhou()) return false;
        if (parar_ && parar_()) parado_ = true;
        return !parado_;
    }

    void sem_memoria(std::exception_ptr erro) {
        const std::lock_guard trava(mutex_erro_);
        if (!erro_sem_memoria_) erro_sem_memoria_ = std::move(erro);
        ++sem_memoria_;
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
    const IndicesDaParte& indices_;
    const NovoTrabalhador& novo_;
    const std::function<bool()>& parar_;
    Saida saida_;
    std::mutex mutex_erro_;
    std::exception_ptr erro_;
    std::exception_ptr erro_sem_memoria_;
    int sem_memoria_ = 0;        // memories that could not be made or ran out
    const std::size_t pedidas_;  // threads asked for, never more than the jobs
    Memorias memorias_;
    std::atomic<int> vivas_ = 0;              // threads started and not out of memory
    std::atomic<std::size_t> admitidos_ = 1;  // threads that may run jobs: the first ones started
    std::latch prontos_{1};                   // counted down once every thread is started
    std::vector<std::jthread> ajudantes_;
    std::atomic<bool> abortar_ = false;
    std::atomic<bool> parado_ = false;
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

OuErro<FimDosTrabalhos> executar_trabalhos(const Lote& lote, const IndicesDaParte& indices,
                                           int threads, const NovoTrabalhador& novo,
                                           DestinoDeLinhas& destino,
                                           const std::function<bool()>& parar,
                                           std::ostream* progresso) {
    return Executor(lote, indices, threads, novo, destino, parar, progresso).executar();
}
