/*
 * Descriptor-level work behind ArquivoDeLinhas on POSIX systems: opening, locking one byte,
 * appending, cutting and reading back. The free functions report failure through errno values, a
 * Trava or an empty optional, and their callers add the file's name. Ownership is a flag set after
 * construction, and the destructor closes the descriptor under that flag alone.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "oito/sistema/arquivo.h"

namespace {

int abrir(const std::string& nome, int modo) {
    int fd = -1;
    do {
        // O_CLOEXEC keeps the descriptor, and the locks tied to it, out of programs started by
        // exec.
        fd = open(nome.c_str(), modo | O_CLOEXEC, 0666);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool e_arquivo_comum(int fd) {
    struct stat s {};
    // A failed fstat counts as not regular, so no cut is tried on something unknown.
    return fstat(fd, &s) == 0 && S_ISREG(s.st_mode);
}

// Locks of the open file rather than of the process where the system has
// them (Linux): closing another descriptor of the same file, as reading it
// back by its name does, would let go of a process's locks.
#ifdef F_OFD_SETLK
constexpr int TRAVAR = F_OFD_SETLK;
#else
constexpr int TRAVAR = F_SETLK;
#endif

}  // namespace

int abrir_para_acrescentar(const std::string& nome, bool ler) {
    return abrir(nome, (ler ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND);
}

Trava travar_byte(int fd, std::uint64_t onde, TipoDeTrava tipo) {
    struct flock trava {};
    trava.l_type = tipo == TipoDeTrava::exclusiva    ? F_WRLCK
                   : tipo == TipoDeTrava::partilhada ? F_RDLCK
                                                     : F_UNLCK;
    trava.l_whence = SEEK_SET;
    trava.l_start = static_cast<off_t>(onde);
    trava.l_len = 1;
    // Open-file locks demand zero here; F_OFD_SETLK fails with EINVAL otherwise.
    trava.l_pid = 0;
    if (fcntl(fd, TRAVAR, &trava) == 0) return Trava::sua;
    // POSIX lets either errno mean that another holder has the byte.
    if (errno == EAGAIN || errno == EACCES) return Trava::ocupada;
    return Trava::sem_travas;  // ENOLCK, EINVAL: a file system without them
}

OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar) {
    const int fd = abrir(nome, O_WRONLY | O_CREAT | (acrescentar ? O_APPEND : O_TRUNC));
    if (fd < 0) return erro_de_escrita(nome, errno);
    ArquivoDeLinhas arquivo(fd, nome);
    arquivo.proprio_ = true;
    return arquivo;
}

ArquivoDeLinhas::ArquivoDeLinhas(int fd, std::string nome)
    : fd_(fd), comum_(e_arquivo_comum(fd)), nome_(std::move(nome)) {}

ArquivoDeLinhas::~ArquivoDeLinhas() {
    if (proprio_) close(fd_);
}

Escrita escrever_no_fim(int fd, std::string_view texto) {
    Escrita escrita;
    while (escrita.feitos < texto.size()) {
        // If 4 of 10 bytes went, the next call starts at byte 4 and asks for 6; an interrupted
        // call is repeated unchanged.
        const ssize_t n = write(fd, texto.data() + escrita.feitos, texto.size() - escrita.feitos);
        if (n > 0) {
            escrita.feitos += static_cast<std::size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            escrita.erro = errno;
            break;
        }
    }
    return escrita;
}

std::optional<std::uintmax_t> posicao_no_fim(int fd) {
    const off_t aqui = lseek(fd, 0, SEEK_CUR);
    struct stat s {};
    // If this descriptor's write ended at 120 and another writer then added 30 bytes, the size is
    // 150 and nothing is returned, so the other's lines are not cut.
    if (aqui < 0 || fstat(fd, &s) != 0 || s.st_size != aqui) return std::nullopt;
    return static_cast<std::uintmax_t>(aqui);
}

int cortar_arquivo(int fd, std::uintmax_t tamanho) {
    return ftruncate(fd, static_cast<off_t>(tamanho)) == 0 ? 0 : errno;
}

OuErro<std::string> ArquivoDeLinhas::ler() {
    off_t onde = 0;
    return ler_em_partes(nome_, [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
        ssize_t lidos = -1;
        do {
            // pread leaves the descriptor's position alone; `onde` starts at 0 on each call of
            // ler.
            lidos = pread(fd_, bloco, n, onde);
        } while (lidos < 0 && errno == EINTR);
        if (lidos > 0) onde += lidos;
        return lidos;
    });
}
