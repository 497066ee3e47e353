#include "oito/lotes/executor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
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
    Saida(const EscreverLinhas& escrever, std::ostream* progresso, std::size_t total)
        : escrever_(escrever), progresso_(progresso), total_(total), inicio_(Cronometro::now()) {}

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
        vez_.wait(trava, [&] { return tomadas_ < proxima_ + janela || erro_ != 0 || desistir(); });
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

    bool falhou() const { return erro_ != 0; }
    int erro() const { return erro_; }
    std::size_t escritas() const { return proxima_; }

  private:
    // Writes the group and counts its lines as written; after a failure
    // nothing more is written, so that no line follows a gap.
    void despejar(std::string& grupo) {
        if (erro_ == 0) {
            const int erro = escrever_(grupo);
            if (erro == 0) {
                proxima_ += prontas_;
            } else {
                erro_ = erro;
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
    const EscreverLinhas& escrever_;
    std::ostream* progresso_;
    std::size_t total_;
    Cronometro::time_point inicio_;
    Cronometro::time_point ultimo_aviso_{};
    std::map<std::size_t, std::string> esperando_;
    std::size_t proxima_ = 0;  // lines written
    std::size_t prontas_ = 0;  // lines of the group being gathered
    std::size_t tomadas_ = 0;  // jobs begun
    std::atomic<int> erro_ = 0;
};

}  // namespace

EscreverLinhas escrever_em(std::ostream& out) {
    return [&out](std::string_view linhas) {
        out.write(linhas.data(), static_cast<std::streamsize>(linhas.size()));
        return out.flush() ? 0 : EIO;
    };
}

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

FimDosTrabalhos executar_trabalhos(const Lote& lote, const std::vector<std::size_t>& indices,
                                   int threads, const NovoTrabalhador& novo,
                                   const EscreverLinhas& escrever,
                                   const std::function<bool()>& parar, std::ostream* progresso) {
    Saida saida(escrever, progresso, indices.size());
    std::atomic<bool> abortar = false;
    std::atomic<bool> parado = false;
    std::exception_ptr erro;
    std::mutex mutex_erro;

    const auto pode_comecar = [&] {
        if (abortar || saida.falhou()) return false;
        if (parar && parar()) parado = true;
        return !parado;
    };
    const std::size_t pedidas = static_cast<std::size_t>(std::max(1, threads));
    const std::size_t n = std::max<std::size_t>(1, std::min(pedidas, indices.size()));
    // Jobs begun and not yet written: at most two per thread that runs, so
    // that a kill loses no more than that. One per thread would bound it
    // tighter, but a thread would then idle whenever the other's job is the
    // longer: about a fifth of the depth-first batch's speed on two threads,
    // against a few per cent for two per thread. It shrinks with each thread
    // that could not start, before any job begins.
    std::atomic<std::size_t> janela = 2 * n;
    std::latch todos_prontos(static_cast<std::ptrdiff_t>(n));
    std::atomic<int> sem_memoria = 0;  // threads that could not get what their jobs reuse
    std::exception_ptr erro_sem_memoria;
    const auto trabalhar = [&] {
        FazerTrabalho fazer;
        try {
            fazer = novo();
        } catch (const std::bad_alloc&) {
            // One thread fewer, as when the system cannot start one; the
            // batch fails only when no thread could begin.
            const std::lock_guard trava(mutex_erro);
            if (!erro_sem_memoria) erro_sem_memoria = std::current_exception();
            ++sem_memoria;
            janela -= 2;
            todos_prontos.count_down();
            return;
        }
        todos_prontos.arrive_and_wait();
        try {
            // A thread done ahead of a slow job waits here for it; a stop, a
            // failed write or another job's exception meanwhile is seen once
            // it may go on.
            while (const std::optional<std::size_t> k = saida.tomar(
                       janela, indices.size(), [&] { return abortar.load(); }, pode_comecar))
                saida.entregar(*k, fazer(trabalho(lote, indices[*k])));
        } catch (...) {
            {
                const std::lock_guard trava(mutex_erro);
                if (!erro) erro = std::current_exception();
                abortar = true;
            }
            // The job that failed will never be written: no thread may wait
            // for it.
            saida.acordar();
        }
    };
    std::vector<std::jthread> ajudantes;
    ajudantes.reserve(n - 1);
    for (std::size_t t = 1; t < n; ++t) {
        try {
            ajudantes.emplace_back(trabalhar);
        } catch (const std::exception&) {
            // The system has no thread to give (a process limit, memory for
            // its stack): the batch goes on with those that started.
            janela -= 2 * (n - t);
            todos_prontos.count_down(static_cast<std::ptrdiff_t>(n - t));
            break;
        }
    }
    trabalhar();
    for (std::jthread& t : ajudantes) t.join();
    saida.terminar();
    if (erro) std::rethrow_exception(erro);
    const int iniciadas = static_cast<int>(ajudantes.size() + 1);
    if (sem_memoria == iniciadas) std::rethrow_exception(erro_sem_memoria);
    FimDosTrabalhos fim;
    fim.escritos = saida.escritas();
    fim.threads = iniciadas - sem_memoria;
    fim.erro_saida = saida.erro();
    fim.parado = parado && fim.escritos < indices.size();
    return fim;
}
