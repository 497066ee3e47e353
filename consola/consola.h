// Standard input and output as streams straight over their file descriptors,
// and the frame in which both programs run on them: a failed write, or memory
// that runs out, ends the run at once with one line on standard error.
#pragma once

#include <array>
#include <cstddef>
#include <iostream>
#include <streambuf>
#include <string_view>

#include "consola/estados.h"
#include "consola/mensagens.h"


// Writes all of `texto` to `fd`: retried after a signal, and waiting while a
// descriptor left non-blocking by the parent is not ready. Allocates nothing.
// Returns 0, or the errno of the failure.
int escrever_tudo(int fd, std::string_view texto);

// Output to a file descriptor. A failed write either makes the stream bad and
// keeps its errno in `erro` (registrar), or ends the process there, with
// FALHA_NA_SAIDA and the cause on standard error and STATUS_FALHA_ES (encerrar):
// the programs' own output, so that no menu, pause or search goes on writing
// to nobody.
class SaidaFd : public std::streambuf {
  public:
    enum class AoFalhar { registrar, encerrar };
    explicit SaidaFd(int fd, AoFalhar ao_falhar = AoFalhar::registrar)
        : fd_(fd), ao_falhar_(ao_falhar) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    int erro() const { return erro_; }
    // What is buffered, written as it stands, whatever comes of it; for the
    // last words of a process that must end without allocating.
    void despejar_sem_falhar();

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool despejar();
    int fd_;
    AoFalhar ao_falhar_;
    int erro_ = 0;
    std::array<char, 4096> buffer_{};
};

// Input from a file descriptor, waiting while a descriptor left non-blocking
// is not ready. A failed read (not the end of the input) throws
// std::system_error with its errno, so that a reader can tell the two apart
// and name the cause.
class EntradaFd : public std::streambuf {
  public:
    explicit EntradaFd(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

// A program's whole run: menu to final pause. Takes its input, its output,
// the stream for errors and the keyboard's file descriptor; returns the exit
// status.
using Execucao = int (*)(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado);

// Runs `executar` on standard input and output. A write that fails ends the
// run there with FALHA_NA_SAIDA and its cause; memory that runs out, at any
// allocation, with what was printed so far and then SEM_MEMORIA; either with
// STATUS_FALHA_ES.
int executar_programa(Execucao executar);
