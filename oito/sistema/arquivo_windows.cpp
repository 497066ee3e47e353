/*
 * The same descriptor work through the Microsoft C runtime, except for locks, which go through the
 * Win32 handle under the descriptor. Runtime failures travel as errno values, while lock failures
 * come from GetLastError and are reduced to a Trava. As the flag proprio_ is set only after
 * construction, a descriptor merely wrapped by the constructor stays open when the object goes.
 */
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
    // Without _O_BINARY each '\n' would be written as two bytes, and the counts used to take back
    // a partial write would no longer match the file.
    const int modo = (ler ? _O_RDWR : _O_WRONLY) | _O_CREAT | _O_APPEND | _O_BINARY | _O_NOINHERIT;
    return _open(nome.c_str(), modo, _S_IREAD | _S_IWRITE);
}

// Windows' locks are binding, not advisory: they lie past any end a file
// reaches, where no read or write of the lines goes.
Trava travar_byte(int fd, std::uint64_t onde, TipoDeTrava tipo) {
    const auto arquivo = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (arquivo == INVALID_HANDLE_VALUE) return Trava::sem_travas;
    OVERLAPPED lugar{};
    // The 64-bit place is split in halves: 2^62 + 1 gives Offset 1 and OffsetHigh 0x40000000.
    lugar.Offset = static_cast<DWORD>(onde & 0xFFFFFFFFu);
    lugar.OffsetHigh = static_cast<DWORD>(onde >> 32);
    if (tipo == TipoDeTrava::solta) {
        // The result is not looked at: letting go answers `sua` even when nothing was held.
        UnlockFileEx(arquivo, 0, 1, 0, &lugar);
        return Trava::sua;
    }
    // Failing at once leaves the waiting to the caller's retries; without the exclusive flag the
    // lock is a shared one.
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
    // From here a return that does not move the object out closes the descriptor; a move clears
    // the flag in the source, so it is closed once.
    arquivo.proprio_ = true;
    return arquivo;
}

ArquivoDeLinhas::ArquivoDeLinhas(int fd, std::string nome)
    : fd_(fd), comum_(e_arquivo_comum(fd)), nome_(std::move(nome)) {}

ArquivoDeLinhas::~ArquivoDeLinhas() {
    if (proprio_) _close(fd_);
}

Escrita escrever_no_fim(int fd, std::string_view texto) {
    Escrita escrita;
    while (escrita.feitos < texto.size()) {
        // _write takes an unsigned count: at most 1 GiB at a time.
        const std::size_t resto = texto.size() - escrita.feitos;
        const int n = _write(fd, texto.data() + escrita.feitos,
                             static_cast<unsigned>(resto < 0x40000000u ? resto : 0x40000000u));
        if (n <= 0) {
            // A write that takes nothing sets no errno; ENOSPC gives it a cause and ends the loop.
            escrita.erro = n < 0 ? errno : ENOSPC;
            break;
        }
        escrita.feitos += static_cast<std::size_t>(n);
    }
    return escrita;
}

std::optional<std::uintmax_t> posicao_no_fim(int fd) {
    const long long aqui = _lseeki64(fd, 0, SEEK_CUR);
    // A length other than the position means that the file does not end here, as when another
    // writer added to it.
    if (aqui < 0 || _filelengthi64(fd) != aqui) return std::nullopt;
    return static_cast<std::uintmax_t>(aqui);
}

int cortar_arquivo(int fd, std::uintmax_t tamanho) {
    // _chsize_s returns the error code itself, 0 on success, so errno is not consulted.
    return _chsize_s(fd, static_cast<long long>(tamanho));
}

OuErro<std::string> ArquivoDeLinhas::ler() {
    // Writes go to the end whatever the position (_O_APPEND): reading may move it.
    if (_lseeki64(fd_, 0, SEEK_SET) < 0) return erro_no_arquivo(nome_, std::strerror(errno));
    return ler_em_partes(nome_, [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
        // _read moves the position itself, so no offset is kept between pieces.
        return _read(fd_, bloco, static_cast<unsigned>(n));
    });
}
