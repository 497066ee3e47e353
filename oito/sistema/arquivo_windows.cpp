#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cerrno>

#include "oito/sistema/arquivo.h"

OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar) {
    const int modo =
        _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (acrescentar ? _O_APPEND : _O_TRUNC);
    const int fd = _open(nome.c_str(), modo, _S_IREAD | _S_IWRITE);
    if (fd < 0) return erro_de_escrita(nome, errno);
    ArquivoDeLinhas arquivo(fd, nome);
    arquivo.proprio_ = true;
    return arquivo;
}

ArquivoDeLinhas::~ArquivoDeLinhas() {
    if (proprio_) _close(fd_);
}
