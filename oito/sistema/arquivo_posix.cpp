#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "oito/sistema/arquivo.h"

int abrir_para_linhas(const std::string& nome, bool acrescentar, std::string& erro) {
    const int modo = O_WRONLY | O_CREAT | O_CLOEXEC | (acrescentar ? O_APPEND : O_TRUNC);
    int fd = -1;
    do {
        fd = open(nome.c_str(), modo, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) erro = std::strerror(errno);
    return fd;
}

void fechar_arquivo(int fd) {
    close(fd);
}
