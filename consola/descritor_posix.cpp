#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "consola/descritor.h"

namespace descritor {

long escrever(int fd, const char* p, std::size_t n) {
    return write(fd, p, n);
}
long ler(int fd, char* p, std::size_t n) {
    return read(fd, p, n);
}
int causa_da_falha() {
    return errno;
}
// A descriptor that the parent left non-blocking is waited on until it is
// ready. False when the failure was something else.
bool esperar_pronto(int fd, Sentido sentido) {
    if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
    pollfd p{fd, static_cast<short>(sentido == Sentido::leitura ? POLLIN : POLLOUT), 0};
    while (poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace descritor
