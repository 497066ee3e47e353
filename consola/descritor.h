// Reading and writing a file descriptor as each system does it: one file per
// system, chosen by the build.
#pragma once

#include <cstddef>

namespace descritor {

enum class Sentido { leitura, escrita };

// One write or one read, as the system's own call: what it moved, 0 at the
// end of the input, or -1 with errno set.
long escrever(int fd, const char* p, std::size_t n);
long ler(int fd, char* p, std::size_t n);

// The errno that names the failure of the last write.
int causa_da_falha();

// After a failed call, with errno set: when `fd` was only not ready yet,
// waits until it is ready in `sentido` and returns true; false otherwise.
bool esperar_pronto(int fd, Sentido sentido);

}  // namespace descritor
