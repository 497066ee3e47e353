// Files named on the command line: read whole, replaced only once their new
// contents are whole, and opened for lines that must survive whatever stops
// the process. Each failure names the file and the cause.
#pragma once

#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

#include "consola/consola.h"
#include "oito/base/erro.h"

// The whole of a stream whose reads may fail (the console frame's input
// throws std::system_error): standard input that cannot be read is status 1
// with its cause, never an empty text.
OuErro<std::string> ler_entrada(std::istream& entrada);

// The whole text of the file; "-" is standard input, read as ler_entrada reads it. Missing, a
// folder or unreadable: status 2, the name and the cause ("No such file or directory", "Is a
// directory", ...).
OuErro<std::string> ler_arquivo(const std::string& nome);

// Writes `nome` through a temporary file beside it, renamed over it once
// `escrever` is done and every byte is out; on any failure the old file
// stays as it was and the temporary is removed. A name that is no regular
// file (/dev/stdout, a pipe) is written straight. An error: status 1, the
// name and the cause (erro_de_escrita).
OuErro<Feito> escrever_arquivo(const std::string& nome,
                               const std::function<void(std::ostream&)>& escrever);

// True when the two names are the same file: the same file on disk when
// both exist, the same path otherwise.
bool mesmo_arquivo(const std::string& a, const std::string& b);

// Where lines go, a few whole lines at a time.
class DestinoDeLinhas {
  public:
    virtual ~DestinoDeLinhas() = default;
    // Writes `linhas`, whole lines each ended by '\n', in one piece (one
    // write to a file descriptor, which a pipe takes whole up to PIPE_BUF).
    // An error (erro_de_escrita) names the destination and the cause.
    virtual OuErro<Feito> escrever(std::string_view linhas) = 0;
};

// A file descriptor for lines; closed when it goes if abrir_para_linhas
// opened it.
class ArquivoDeLinhas final : public DestinoDeLinhas {
  public:
    // A descriptor opened elsewhere (standard output), left open; `nome`
    // names it in errors.
    ArquivoDeLinhas(int fd, std::string nome) : fd_(fd), nome_(std::move(nome)) {}
    ArquivoDeLinhas(ArquivoDeLinhas&& outro) noexcept
        : fd_(outro.fd_),
          proprio_(std::exchange(outro.proprio_, false)),
          nome_(std::move(outro.nome_)) {}
    ArquivoDeLinhas& operator=(ArquivoDeLinhas&&) = delete;
    // Closing differs between systems: with opening, in their own files.
    ~ArquivoDeLinhas() override;

    OuErro<Feito> escrever(std::string_view linhas) override {
        if (const int erro = escrever_tudo(fd_, linhas); erro != 0)
            return erro_de_escrita(nome_, erro);
        return Feito{};
    }

  private:
    friend OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar);

    int fd_;
    bool proprio_ = false;
    std::string nome_;
};

// `nome` emptied first, or, with `acrescentar`, added to at its end
// (O_APPEND: processes adding to one file at once never split each other's
// writes). An error (erro_de_escrita) when it cannot be opened.
OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar);

// Lines to a stream, flushed after each group: for streams with no file
// descriptor under them. A failed flush is an error naming `nome`.
class LinhasEmStream final : public DestinoDeLinhas {
  public:
    LinhasEmStream(std::ostream& out, std::string nome) : out_(out), nome_(std::move(nome)) {}
    OuErro<Feito> escrever(std::string_view linhas) override;

  private:
    std::ostream& out_;
    std::string nome_;
};
