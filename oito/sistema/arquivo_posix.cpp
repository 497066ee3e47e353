#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "oito/sistema/arquivo.h"

OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar) {
    const int modo = O_WRONLY | O_CREAT | O_CLOEXEC | (acrescentar ? O_APPEND : O_TRUNC);
    int fd = -1;
    do {
        fd = open(nome.c_str(), modo, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return erro_de_escrita(nome, errno);
    ArquivoDeLinhas arquivo(fd, nome);
    arquivo.proprio_ = true;
    return arquivo;
}

ArquivoDeLinhas::~ArquivoDeLinhas() {
    if (proprio_) close(fd_);
}
