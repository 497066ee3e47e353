#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "oito/sistema/arquivo.h"

int abrir_para_linhas(const std::string& nome, bool acrescentar, std::string& erro) {
    const int modo =
        _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (acrescentar ? _O_APPEND : _O_TRUNC);
    const int fd = _open(nome.c_str(), modo, _S_IREAD | _S_IWRITE);
    if (fd < 0) erro = std::strerror(errno);
    return fd;
}

void fechar_arquivo(int fd) {
    _close(fd);
}
