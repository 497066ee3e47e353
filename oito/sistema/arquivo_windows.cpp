#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <cstring>

#include "oito/sistema/arquivo.h"

namespace {

bool e_arquivo_comum(int fd) {
    struct _stat64 s {};
    return _fstat64(fd, &s) == 0 && (s.st_mode & _S_IFMT) == _S_IFREG;
}

}  // namespace

int abrir_para_acrescentar(const std::string& nome, bool ler) {
    const int modo = (ler ? _O_RDWR : _O_WRONLY) | _O_CREAT | _O_APPEND | _O_BINARY | _O_NOINHERIT;
    return _open(nome.c_str(), modo, _S_IREAD | _S_IWRITE);
}

// Windows' locks are binding, not advisory: they lie past any end a file
// reaches, where no read or write of the lines goes.
Trava travar_byte(int fd, std::uint64_t onde, TipoDeTrava tipo) {
    const auto arquivo = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (arquivo == INVALID_HANDLE_VALUE) return Trava::sem_travas;
    OVERLAPPED lugar{};
    lugar.Offset = static_cast<DWORD>(onde & 0xFFFFFFFFu);
    lugar.OffsetHigh = static_cast<DWORD>(onde >> 32);
    if (tipo == TipoDeTrava::solta) {
        UnlockFileEx(arquivo, 0, 1, 0, &lugar);
        return Trava::sua;
    }
    const DWORD modo =
        LOCKFILE_FAIL_IMMEDIATELY | (tipo == TipoDeTrava::exclusiva ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(arquivo, modo, 0, 1, 0, &lugar)) return Trava::sua;
    const DWORD erro = GetLastError();
    if (erro == ERROR_LOCK_VIOLATION || erro == ERROR_IO_PENDING) return Trava::ocupada;
    return Trava::sem_travas;
}

OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar) {
    const int modo =
        _O_WRONLY | _O_CREAT | _O_BINARY | _O_NOINHERIT | (acrescentar ? _O_APPEND : _O_TRUNC);
    const int fd = _open(nome.c_str(), modo, _S_IREAD | _S_IWRITE);
    if (fd < 0) return erro_de_escrita(nome, errno);
    ArquivoDeLinhas arquivo(fd, nome);
    arquivo.proprio_ = true;
    return arquivo;
}

ArquivoDeLinhas::ArquivoDeLinhas(int fd, std::string nome)
    : fd_(fd), comum_(e_arquivo_comum(fd)), nome_(std::move(nome)) {}

ArquivoDeLinhas::~ArquivoDeLinhas() {
    if (proprio_) _close(fd_);
}

OuErro<Feito> ArquivoDeLinhas::escrever(std::string_view linhas) {
    if (!comum_) {
        if (const int erro = escrever_tudo(fd_, linhas); erro != 0)
            return erro_de_escrita(nome_, erro);
        return Feito{};
    }
    std::size_t feitos = 0;
    while (feitos < linhas.size()) {
        const std::size_t resto = linhas.size() - feitos;
        const int n = _write(fd_, linhas.data() + feitos,
                             static_cast<unsigned>(resto < 0x40000000u ? resto : 0x40000000u));
        if (n > 0) {
            feitos += static_cast<std::size_t>(n);
            continue;
        }
        const int erro = n < 0 ? errno : ENOSPC;
        const long long aqui = _lseeki64(fd_, 0, SEEK_CUR);
        if (feitos > 0 && aqui >= static_cast<long long>(feitos) && _filelengthi64(fd_) == aqui)
            (void)_chsize_s(fd_, aqui - static_cast<long long>(feitos));
        return erro_de_escrita(nome_, erro);
    }
    return Feito{};
}

OuErro<std::string> ArquivoDeLinhas::ler() {
    // Writes go to the end whatever the position (_O_APPEND): reading may move it.
    if (_lseeki64(fd_, 0, SEEK_SET) < 0) return erro_no_arquivo(nome_, std::strerror(errno));
    return ler_em_partes(nome_, [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
        return _read(fd_, bloco, static_cast<unsigned>(n));
    });
}

OuErro<Feito> ArquivoDeLinhas::cortar_em(std::uintmax_t tamanho) {
    // A device or a FIFO has no length to cut.
    if (!comum_) return Feito{};
    if (const errno_t erro = _chsize_s(fd_, static_cast<long long>(tamanho)); erro != 0)
        return erro_de_escrita(nome_, erro);
    return Feito{};
}
