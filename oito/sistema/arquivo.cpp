/*
 * Reads whole files or standard input into memory and writes files so that a failure midway does
 * not spoil the old contents. Reading goes through ler_em_partes, which takes blocks from any
 * source and stops at an overlong line; ler_arquivo supplies the source. Writing goes to a
 * temporary neighbour that is then renamed over the target, except for devices, pipes and the
 * like, which are written directly. Failures come back as OuErro values that carry the system's
 * cause, so the code takes care to save errno or the message before a cleanup can overwrite it.
 */
#include "oito/sistema/arquivo.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "consola/consola.h"

namespace fs = std::filesystem;

namespace {

// A name beside `alvo` that no other writer picks: hidden, and with a random
// part so that two processes writing the same file keep apart.
fs::path temporario_ao_lado(const fs::path& alvo) {
    // The clock too: some systems' random_device gives every process the
    // same numbers.
    std::random_device aleatorio;
    // Sixteen hexadecimal digits and the terminator take 17.
    char sufixo[20];
    const auto agora = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const auto numero = ((static_cast<unsigned long long>(aleatorio()) << 32) ^ aleatorio()) ^
                        (agora * 0x9E3779B97F4A7C15ULL);
    std::snprintf(sufixo, sizeof sufixo, "%016llx", numero);
    std::string nome = ".";
    nome.append(alvo.filename().string()).append(".").append(sufixo).append(".tmp");
    // In the same folder as the target, because a rename cannot be relied on across file systems.
    return alvo.parent_path() / nome;
}

OuErro<Feito> escrever_direto(const std::string& nome,
                              const std::function<void(std::ostream&)>& escrever) {
    std::ofstream arquivo(nome, std::ios::binary);
    if (arquivo) {
        escrever(arquivo);
        if (arquivo.flush()) return Feito{};
    }
    return erro_de_escrita(nome, errno);
}

}  // namespace

OuErro<std::string> ler_entrada(std::istream& entrada) {
    std::string texto;
    try {
        // Read from the buffer itself, because the stream's own functions would catch the
        // exception and leave only a bad state, losing the cause.
        std::streambuf& fonte = *entrada.rdbuf();
        // `c` stays an int so that a byte 0xFF is not mistaken for the end.
        for (int c = fonte.sbumpc(); c != std::char_traits<char>::eof(); c = fonte.sbumpc())
            texto += static_cast<char>(c);
    } catch (const std::system_error& falha) {
        return erro_na_entrada(falha.code().message());
    }
    return texto;
}

// `ler` returns the number of bytes put in the block, 0 at the end, or a negative number on
// failure with the cause in errno.
OuErro<std::string> ler_em_partes(const std::string& nome,
                                  const std::function<std::ptrdiff_t(char*, std::size_t)>& ler) {
    std::string texto;
    std::size_t inicio_da_linha = 0;  // in `texto`
    int linha = 1;
    char bloco[1 << 16];
    for (std::ptrdiff_t n; (n = ler(bloco, sizeof bloco)) != 0;) {
        if (n < 0) return erro_no_arquivo(nome, std::strerror(errno != 0 ? errno : EIO));
        const std::size_t antes = texto.size();
        texto.append(bloco, static_cast<std::size_t>(n));
        // Only the new bytes are searched; `inicio_da_linha` carries a line begun in an earlier
        // block.
        for (std::size_t fim = texto.find('\n', antes); fim != std::string::npos;
             fim = texto.find('\n', fim + 1)) {
            // Leaves the start and number at the overlong line, so that the check below reports
            // that line and not a later one.
            if (fim - inicio_da_linha > LINHA_MAIS_LONGA) break;
            inicio_da_linha = fim + 1;
            ++linha;
        }
        // Also covers a line whose end has not arrived, so input without line breaks is refused
        // soon after the limit instead of filling memory.
        if (texto.size() - inicio_da_linha > LINHA_MAIS_LONGA)
            return erro_no_arquivo(nome,
                                   "linha com mais de " + std::to_string(LINHA_MAIS_LONGA) +
                                       " bytes: nenhum arquivo de lote ou de tabuleiros as tem",
                                   linha);
    }
    return texto;
}

OuErro<std::string> ler_arquivo(const std::string& nome) {
    if (nome == "-") {
        // Read as the console frame reads it, so that a closed or unreadable
        // standard input fails with its cause rather than looking empty.
        EntradaFd descritor(0);
        std::string falha;
        OuErro<std::string> texto =
            ler_em_partes("(entrada)", [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
                try {
                    return descritor.sgetn(bloco, static_cast<std::streamsize>(n));
                } catch (const std::system_error& e) {
                    // ler_em_partes understands only a negative count, so the exception's message
                    // is set aside here and takes precedence over its error afterwards.
                    falha = e.code().message();
                    errno = e.code().value();
                    return -1;
                }
            });
        if (!falha.empty()) return erro_na_entrada(falha);
        return texto;
    }
    // A folder opens as a file on some systems and fails only at the first read.
    std::error_code ignorado;
    if (std::filesystem::is_directory(nome, ignorado))
        return erro_no_arquivo(nome, std::strerror(EISDIR));
    // Cleared so that an older failure is not reported as the cause of this one.
    errno = 0;
    std::ifstream arquivo(nome, std::ios::binary);
    if (!arquivo) return erro_no_arquivo(nome, std::strerror(errno != 0 ? errno : ENOENT));
    return ler_em_partes(nome, [&](char* bloco, std::size_t n) -> std::ptrdiff_t {
        arquivo.read(bloco, static_cast<std::streamsize>(n));
        // A short last read sets the end and fail states but not bad(), so its bytes still count;
        // the next call then gets 0 and ends the loop.
        if (arquivo.bad()) return -1;
        return static_cast<std::ptrdiff_t>(arquivo.gcount());
    });
}

OuErro<Feito> comum_ou_nenhum(const std::string& nome, std::string_view porque) {
    std::error_code ec;
    const fs::file_status status = fs::status(nome, ec);
    // A name that does not exist yet passes, since a regular file can be created there.
    if (!fs::exists(status) || fs::is_regular_file(status)) return Feito{};
    const char* tipo = fs::is_directory(status) ? "uma pasta"
                       : fs::is_fifo(status)    ? "um FIFO"
                       : fs::is_socket(status)  ? "um socket"
                       : fs::is_character_file(status) || fs::is_block_file(status)
                           ? "um dispositivo"
                           : "algo";
    return erro_no_arquivo(
        nome, std::string("e ") + tipo + ", nao um arquivo comum: " + std::string(porque));
}

// The target is replaced only after the new contents are written and closed, so on a failed write
// it keeps what it had.
OuErro<Feito> escrever_arquivo(const std::string& nome,
                               const std::function<void(std::ostream&)>& escrever) {
    std::error_code ec;
    const fs::file_status antigo = fs::status(nome, ec);
    if (fs::exists(antigo) && !fs::is_regular_file(antigo)) {
        if (fs::is_directory(antigo)) return erro_de_escrita(nome, EISDIR);
        // A rename would put a regular file in place of the device or pipe instead of sending it
        // the data.
        return escrever_direto(nome, escrever);
    }
    const fs::path temporario = temporario_ao_lado(nome);
    {
        std::ofstream arquivo(temporario, std::ios::binary);
        if (!arquivo) return erro_de_escrita(nome, errno);
        errno = 0;
        escrever(arquivo);
        // Closed before the test, because the last buffered bytes are written only now and that
        // too can fail.
        arquivo.close();
        if (!arquivo) {
            const int causa = errno != 0 ? errno : EIO;
            fs::remove(temporario, ec);
            return erro_de_escrita(nome, causa);
        }
    }
    // The new file takes over the old one's permissions. A failure here does not stop the write:
    // rename sets `ec` afresh.
    if (fs::exists(antigo)) fs::permissions(temporario, antigo.permissions(), ec);
    fs::rename(temporario, nome, ec);
    if (ec) {
        // Copied first, because the removal reuses `ec`.
        const std::string causa = ec.message();
        fs::remove(temporario, ec);
        return erro_de_escrita(nome, causa);
    }
    return Feito{};
}

bool mesmo_arquivo(const std::string& a, const std::string& b) {
    std::error_code ec;
    // Compares the files themselves, so two links to one file count as the same whatever their
    // names.
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    // Absolute first: a relative name that does not exist yet has no
    // existing part to resolve, so "X" and "./X" would differ.
    return fs::weakly_canonical(fs::absolute(a, ec), ec) ==
           fs::weakly_canonical(fs::absolute(b, ec), ec);
}

OuErro<Feito> LinhasEmStream::escrever(std::string_view linhas) {
    out_.write(linhas.data(), static_cast<std::streamsize>(linhas.size()));
    // Flushed at each call, so a failure is reported with the lines that met it and not at some
    // later write.
    if (!out_.flush()) return erro_de_escrita(nome_, EIO);
    return Feito{};
}
