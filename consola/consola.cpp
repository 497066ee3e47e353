/*
 * Carries the programs' text between the streams and the file descriptors, through fixed buffers
 * of 4096 bytes. Output gathers in SaidaFd until overflow or sync calls despejar, which hands the
 * block to escrever_tudo; input is fetched by underflow one block at a time. executar_programa
 * builds the streams, registers the output for sem_memoria and only then starts the run.
 */
#include "consola/consola.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>

#include "consola/descritor.h"

namespace {

// The programs' output, for the new-handler, which takes no arguments.
SaidaFd* saida_do_programa = nullptr;

// Runs where an allocation fails, before anything is thrown: throwing may
// itself need memory that is not there.
[[noreturn]] void sem_memoria() {
    if (saida_do_programa != nullptr) saida_do_programa->despejar_sem_falhar();
    escrever_tudo(2, SEM_MEMORIA);
    escrever_tudo(2, "\n");
    std::_Exit(STATUS_FALHA_ES);
}

}  // namespace

int escrever_tudo(int fd, std::string_view texto) {
    const char* p = texto.data();
    const char* const fim = p + texto.size();
    while (p < fim) {
        const long n = descritor::escrever(fd, p, static_cast<std::size_t>(fim - p));
        if (n > 0) {
            // A write may take only part: 1000 of 4096 bytes leaves 3096 for the next round.
            p += n;
        } else if (n < 0 && errno != EINTR &&
                   !descritor::esperar_pronto(fd, descritor::Sentido::escrita)) {
            return descritor::causa_da_falha();
        }
    }
    return 0;
}

void SaidaFd::despejar_sem_falhar() {
    escrever_tudo(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool SaidaFd::despejar() {
    // The first errno sticks: once a write has failed, later calls write nothing and report
    // failure again.
    if (erro_ == 0) {
        erro_ = escrever_tudo(
            fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())));
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    if (erro_ != 0 && ao_falhar_ == AoFalhar::encerrar) {
        escrever_tudo(2, FALHA_NA_SAIDA);
        escrever_tudo(2, std::strerror(erro_));
        escrever_tudo(2, "\n");
        std::_Exit(STATUS_FALHA_ES);
    }
    return erro_ == 0;
}

SaidaFd::int_type SaidaFd::overflow(int_type c) {
    if (!despejar()) return traits_type::eof();
    // An eof argument means there is no character to store, only a buffer to empty.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int SaidaFd::sync() {
    return despejar() ? 0 : -1;
}

EntradaFd::int_type EntradaFd::underflow() {
    for (;;) {
        const long n = descritor::ler(fd_, buffer_.data(), buffer_.size());
        if (n > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            // As an int_type, byte 0xFF becomes 255, which stays distinct from eof.
            return traits_type::to_int_type(buffer_[0]);
        }
        if (n == 0) return traits_type::eof();
        if (errno != EINTR && !descritor::esperar_pronto(fd_, descritor::Sentido::leitura)) {
            throw std::system_error(errno, std::generic_category());
        }
    }
}

int executar_programa(Execucao executar) {
    EntradaFd entrada(0);
    SaidaFd saida(1, SaidaFd::AoFalhar::encerrar);
    SaidaFd erros(2);
    std::istream in(&entrada);
    std::ostream out(&saida);
    std::ostream err(&erros);
    err.setf(std::ios::unitbuf);
    saida_do_programa = &saida;
    // Set after the pointer above, so that the handler finds the output to flush.
    std::set_new_handler(sem_memoria);
    const int status = executar(in, out, err, 0);
    // Destroying a SaidaFd writes nothing, so what is still buffered must go out here.
    out.flush();  // a failure ends the process here
    return status;
}
