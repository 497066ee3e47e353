#include <io.h>
#include <windows.h>

#include <cerrno>
#include <cstdlib>

#include "consola/descritor.h"

namespace descritor {

long escrever(int fd, const char* p, std::size_t n) {
    return _write(fd, p, static_cast<unsigned>(n));
}
long ler(int fd, char* p, std::size_t n) {
    return _read(fd, p, static_cast<unsigned>(n));
}
// The C runtime reports a write to a pipe whose reader is gone as EINVAL;
// the system's own code, which it keeps, says what happened.
int causa_da_falha() {
    switch (_doserrno) {
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
        case ERROR_PIPE_NOT_CONNECTED:
            return EPIPE;
        case ERROR_INVALID_HANDLE:
            return EBADF;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        default:
            return errno;
    }
}
bool esperar_pronto(int, Sentido) {
    return false;
}

}  // namespace descritor
