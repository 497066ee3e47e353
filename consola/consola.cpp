#include "consola/consola.h"

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#define read _read
#define write _write
#else
#include <unistd.h>
#endif

bool SaidaFd::despejar() {
    const char* p = pbase();
    while (erro_ == 0 && p < pptr()) {
        const auto n = write(fd_, p, static_cast<unsigned>(pptr() - p));
        if (n > 0) {
            p += n;
        } else if (n < 0 && errno != EINTR) {
            erro_ = errno;
        }
    }
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return erro_ == 0;
}

SaidaFd::int_type SaidaFd::overflow(int_type c) {
    if (!despejar()) return traits_type::eof();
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
        const auto n = read(fd_, buffer_.data(), static_cast<unsigned>(buffer_.size()));
        if (n > 0) {
            setg(buffer_.data(), buffer_.data(), buffer_.data() + n);
            return traits_type::to_int_type(buffer_[0]);
        }
        if (n == 0) return traits_type::eof();
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

int executar_programa(Execucao executar) {
    EntradaFd entrada(0);
    SaidaFd saida(1);
    std::istream in(&entrada);
    std::ostream out(&saida);
    int status = 1;
    bool sem_memoria = false;
    try {
        status = executar(in, out, std::cerr, 0);
    } catch (const std::bad_alloc&) {
        sem_memoria = true;
    }
    // What was printed goes out before the reason the run ended.
    const bool saida_inteira = out.flush() && saida.erro() == 0;
    if (sem_memoria) {
        std::cerr << SEM_MEMORIA << std::endl;
        return 1;
    }
    if (!saida_inteira) {
        std::cerr << FALHA_NA_SAIDA << std::strerror(saida.erro()) << std::endl;
        return 1;
    }
    return status;
}
