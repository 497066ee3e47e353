/*
 * Runs a batch on a background thread and hands its lines to Python through a queue. correr writes
 * to fila_ and closes it at the end, with an exception if one occurred; proxima takes lines from
 * it and keeps them in linhas_. The parar_ flag asks the jobs to stop, and parar_e_esperar joins
 * the thread. The Python side alone touches linhas_, so that list needs no mutex.
 */
#include "oito/python/lote_em_curso.h"

#include <stdexcept>
#include <utility>

#include "oito/lotes/partes.h"
#include "oito/lotes/trabalhador.h"
#include "oito/python/erros.h"

namespace py = pybind11;

// One call may bring several lines, each closed by '\n': "a\nb\n" queues "a" and "b" without their
// line ends.
OuErro<Feito> LoteEmCurso::Fila::escrever(std::string_view linhas) {
    {
        const std::lock_guard guarda(trava_);
        for (std::size_t de = 0; de < linhas.size();) {
            const std::size_t fim = linhas.find('\n', de);
            linhas_.emplace_back(linhas.substr(de, fim - de));
            de = fim + 1;
        }
    }
    chegou_.notify_one();
    return Feito{};
}

void LoteEmCurso::Fila::fechar(std::exception_ptr erro) {
    {
        const std::lock_guard guarda(trava_);
        fechada_ = true;
        erro_ = std::move(erro);
    }
    chegou_.notify_one();
}

std::optional<std::string> LoteEmCurso::Fila::tomar(std::chrono::milliseconds espera) {
    std::unique_lock guarda(trava_);
    // Closing also ends the wait, but lines still queued are handed out first.
    chegou_.wait_for(guarda, espera, [this] { return !linhas_.empty() || fechada_; });
    if (linhas_.empty()) return std::nullopt;
    std::string linha = std::move(linhas_.front());
    linhas_.pop_front();
    return linha;
}

bool LoteEmCurso::Fila::fechada_e_vazia() {
    const std::lock_guard guarda(trava_);
    return fechada_ && linhas_.empty();
}

std::exception_ptr LoteEmCurso::Fila::erro() {
    const std::lock_guard guarda(trava_);
    return erro_;
}

LoteEmCurso::LoteEmCurso(const OpcoesLote& opcoes, py::object progresso)
    : pedido_(ou_levantar(ler_pedido(opcoes))),
      lotes_(lotes_do_pedido(pedido_)),
      vigia_(std::move(progresso)) {
    for (const UmLote& um : lotes_) total_ += um.lote.total();
    // Started last, because correr uses the members set up above.
    corredor_ = std::thread([this] { correr(); });
}

// A std::thread destroyed while still joinable ends the process, so the join comes first.
LoteEmCurso::~LoteEmCurso() {
    parar_e_esperar();
}

void LoteEmCurso::correr() {
    // A genetic job stops at its next generation once asked to, as a
    // person who pressed Ctrl-C expects, where `oito lote` lets it finish.
    const ObservadorGeracao ate_parar = [this](const Corrida&) {
        // The throw unwinds a run from inside its observer; correr catches it as a normal stop.
        if (parar_) throw Interrompido{};
    };
    try {
        for (const UmLote& um : lotes_) {
            if (parar_) break;
            const IndicesDaParte indices(um.lote.total(), pedido_.parte);
            const OuErro<FimDosTrabalhos> fim =
                executar_trabalhos(um.lote, indices, pedido_.threads,
                                   trabalhadores(um.metodo, um.parametros, pedido_.no, ate_parar),
                                   fila_, [this] { return parar_.load(); });
            if (!fim) throw std::runtime_error(fim.erro().mensagem);
        }
        fila_.fechar();
    } catch (const Interrompido&) {
        fila_.fechar();
    } catch (...) {
        // An exception leaving a thread's function would end the process, so it travels in the
        // queue for proxima to rethrow.
        fila_.fechar(std::current_exception());
    }
}

void LoteEmCurso::parar_e_esperar() {
    parar_ = true;
    // Makes repeated calls harmless: after the first join there is nothing to wait for.
    if (!corredor_.joinable()) return;
    py::gil_scoped_release sem_a_trava;
    corredor_.join();
}

void LoteEmCurso::parar() {
    parar_e_esperar();
    // Drained after the join, when no more lines can arrive.
    guardar_o_resto();
    parado_ = true;
}

void LoteEmCurso::guardar_o_resto() {
    while (std::optional<std::string> linha = fila_.tomar(std::chrono::milliseconds(0)))
        linhas_.push_back(std::move(*linha));
}

std::optional<std::string> LoteEmCurso::proxima() {
    if (parado_) return std::nullopt;
    try {
        for (;;) {
            std::optional<std::string> linha;
            {
                py::gil_scoped_release sem_a_trava;
                // Waits in short spells, so that a pending signal is noticed even while no line
                // comes.
                linha = fila_.tomar(Vigia::INTERVALO);
            }
            if (linha) {
                // Stored before the progress call, so the line is kept if that call throws.
                linhas_.push_back(*linha);
                vigia_.informar(static_cast<long long>(linhas_.size()),
                                static_cast<long long>(total_));
                return linha;
            }
            // An empty result may be a mere timeout; only a closed and empty queue ends the batch.
            if (fila_.fechada_e_vazia()) {
                parar_e_esperar();  // its thread is done: at once
                if (const std::exception_ptr erro = fila_.erro()) std::rethrow_exception(erro);
                completo_ = linhas_.size() == total_;
                return std::nullopt;
            }
            if (Vigia::sinal_pendente()) throw py::error_already_set();
        }
    } catch (...) {
        // Whatever was raised, the thread is joined and the queued lines are saved before Python
        // sees the exception.
        parar_e_esperar();
        guardar_o_resto();
        throw;
    }
}
