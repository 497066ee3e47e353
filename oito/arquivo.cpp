/*
 * Reads or writes a whole file through the standard streams, taking a failure's cause from errno,
 * or from a fixed code where errno stayed 0.
 */
#include "oito/arquivo.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

OuErro<std::string> ler_arquivo(const std::string& nome) {
    // A folder opens as a file on some systems and fails only at the first read.
    std::error_code ignorado;
    if (std::filesystem::is_directory(nome, ignorado))
        return erro_no_arquivo(nome, std::strerror(EISDIR));
    // Cleared so that a value left by an earlier call is not given as this failure's cause.
    errno = 0;
    std::ifstream arquivo(nome, std::ios::binary);
    if (!arquivo) return erro_no_arquivo(nome, std::strerror(errno != 0 ? errno : ENOENT));
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    if (arquivo.bad()) return erro_no_arquivo(nome, std::strerror(errno != 0 ? errno : EIO));
    return texto.str();
}

std::optional<Erro> escrever_arquivo(const std::string& nome,
                                     const std::function<void(std::ostream&)>& escrever) {
    errno = 0;
    std::ofstream arquivo(nome);
    if (arquivo) {
        escrever(arquivo);
        // Flushed here because a full disk may show only when the buffer is written out, and the
        // destructor would drop that failure.
        if (arquivo.flush()) return std::nullopt;
    }
    return erro_de_escrita(nome, errno != 0 ? errno : EIO);
}
