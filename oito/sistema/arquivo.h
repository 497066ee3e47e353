// Files named on the command line: read whole, replaced only once their new
// contents are whole, and opened for lines that must survive whatever stops
// the process. Each failure names the file and the cause.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "consola/consola.h"
#include "oito/base/erro.h"

// The whole of a stream whose reads may fail (the console frame's input
// throws std::system_error): standard input that cannot be read is status 1
// with its cause, never an empty text.
OuErro<std::string> ler_entrada(std::istream& entrada);

// The longest line that a file named on the command line may hold: 64 KiB,
// far beyond any line that `lote` writes (under 1 KiB) or any board. A
// longer one is no file of ours (/dev/zero, a binary), and is refused as soon
// as it is seen, before it fills the memory.
inline constexpr std::size_t LINHA_MAIS_LONGA = 64 * 1024;

// The whole text read by `ler`, piece by piece (it gives how many bytes it
// put in the buffer, 0 at the end, -1 on a failure with errno set): a line
// longer than LINHA_MAIS_LONGA is status 2, "nome:linha: " and what it is;
// a failed read status 2, the name and the cause.
OuErro<std::string> ler_em_partes(const std::string& nome,
                                  const std::function<std::ptrdiff_t(char*, std::size_t)>& ler);

// The whole text of the file; "-" is standard input, read as ler_entrada reads it. Missing, a
// folder or unreadable: status 2, the name and the cause ("No such file or directory", "Is a
// directory", ...); a line longer than LINHA_MAIS_LONGA, as ler_em_partes says.
OuErro<std::string> ler_arquivo(const std::string& nome);

// Nothing when `nome` is a regular file or does not exist; otherwise status
// 2, "nome: e uma pasta, nao um arquivo comum" (or um FIFO, um dispositivo,
// ...) and `porque`.
OuErro<Feito> comum_ou_nenhum(const std::string& nome, std::string_view porque);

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

// What a run asks of the file its lines go to, against other runs that may
// use it at once. Advisory locks on single bytes far past any end a file
// reaches (from 2^62 on), taken once when the file opens, on the file itself
// rather than on a lock file beside it: nothing is left behind when a run is
// killed, and the system drops them with the process. One byte, shared by
// every run that writes, held alone by one that empties the file or cuts its
// end; one byte per shard of a batch, held by its writer.
struct UsoDaSaida {
    // No other run may write the file until partilhar(): to empty it or cut its end.
    bool sozinho = false;
    // What this run writes (a batch's shard, as a number of its own): no
    // two runs hold the same at once.
    std::vector<std::uint64_t> partes;
    bool esperar = false;  // wait for the other runs rather than refuse
    // Asked while waiting: true ends the wait (a stop).
    std::function<bool()> desistir;
    // The causes given when another run holds one of `partes`, or writes
    // the file while this one must be alone.
    std::string parte_ocupada;
    std::string arquivo_ocupado;
};

// A file descriptor for lines; closed when it goes if abrir_para_linhas
// opened it.
class ArquivoDeLinhas final : public DestinoDeLinhas {
  public:
    // A descriptor opened elsewhere (standard output), left open; `nome`
    // names it in errors.
    ArquivoDeLinhas(int fd, std::string nome);
    ArquivoDeLinhas(ArquivoDeLinhas&& outro) noexcept
        : fd_(outro.fd_),
          proprio_(std::exchange(outro.proprio_, false)),
          comum_(outro.comum_),
          porta_(std::exchange(outro.porta_, false)),
          nome_(std::move(outro.nome_)) {}
    ArquivoDeLinhas& operator=(ArquivoDeLinhas&&) = delete;
    // Closing differs between systems: with opening, in their own files.
    ~ArquivoDeLinhas() override;

    // All of `linhas`, or, when a regular file takes only part of them (a
    // full disk), that part taken back before the error, so that the file
    // still ends with a whole line: unless another writer added to it since.
    OuErro<Feito> escrever(std::string_view linhas) override;

    // What the file holds, as ler_em_partes reads it.
    OuErro<std::string> ler();
    // Cuts the file to its first `tamanho` bytes; nothing when it is no
    // regular file.
    OuErro<Feito> cortar_em(std::uintmax_t tamanho);
    // Lets other runs write the file beside this one again, after it was
    // opened `sozinho`.
    void partilhar();

  private:
    friend OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar);
    friend OuErro<ArquivoDeLinhas> abrir_saida(const std::string& nome, const UsoDaSaida& uso);

    int fd_;
    bool proprio_ = false;
    bool comum_ = false;  // a regular file: what a failed write left can be taken back
    bool porta_ = false;  // opened alone, until partilhar()
    std::string nome_;
};

// `nome` emptied first, or, with `acrescentar`, added to at its end
// (O_APPEND: processes adding to one file at once never split each other's
// writes). An error (erro_de_escrita) when it cannot be opened.
OuErro<ArquivoDeLinhas> abrir_para_linhas(const std::string& nome, bool acrescentar);

// `nome` opened to add lines at its end and to read it back, once this run
// holds what `uso` asks: another run holding it is status 2, the name and
// the cause `uso` gives, unless `uso.esperar`. Emptying it is the caller's,
// with cortar_em(0) while alone. A name that is no regular file (/dev/null,
// a FIFO) is opened to write alone, with no locks. Where the file system has
// no locks (some network ones), nothing is held and the file opens as
// before. Waiting ended by `uso.desistir`: status 1, "interrompido".
OuErro<ArquivoDeLinhas> abrir_saida(const std::string& nome, const UsoDaSaida& uso);

// The system's side of abrir_saida: a descriptor that adds at the end (and
// reads too, when `ler`), -1 with errno otherwise; one byte's lock at
// `onde`, taken without waiting, or let go.
int abrir_para_acrescentar(const std::string& nome, bool ler);
enum class Trava { sua, ocupada, sem_travas };
enum class TipoDeTrava { partilhada, exclusiva, solta };
Trava travar_byte(int fd, std::uint64_t onde, TipoDeTrava tipo);

// The system's side of ArquivoDeLinhas, on a regular file: `texto` written
// at its end until all of it went or a write failed (how many bytes went,
// and that failure's errno, 0 when none); where the descriptor stands when
// that is the file's end (nothing when it is not, or cannot be told); the
// file cut to `tamanho` bytes (0, or the failure's errno).
struct Escrita {
    std::size_t feitos = 0;
    int erro = 0;
};
Escrita escrever_no_fim(int fd, std::string_view texto);
std::optional<std::uintmax_t> posicao_no_fim(int fd);
int cortar_arquivo(int fd, std::uintmax_t tamanho);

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
