// Standard input and output as streams straight over their file descriptors,
// each keeping the cause of its first failure, and the frame in which both
// programs run on them.
#pragma once

#include <array>
#include <iostream>
#include <streambuf>
#include <string_view>

// Output to a file descriptor. A failed write makes the stream bad and keeps
// its errno in `erro`.
class SaidaFd : public std::streambuf {
  public:
    explicit SaidaFd(int fd) : fd_(fd) { setp(buffer_.data(), buffer_.data() + buffer_.size()); }
    int erro() const { return erro_; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool despejar();
    int fd_;
    int erro_ = 0;
    std::array<char, 4096> buffer_{};
};

// Input from a file descriptor. A failed read (not the end of the input)
// throws std::system_error with its errno, so that a reader can tell the two
// apart and name the cause.
class EntradaFd : public std::streambuf {
  public:
    explicit EntradaFd(int fd) : fd_(fd) {}

  protected:
    int_type underflow() override;

  private:
    int fd_;
    std::array<char, 4096> buffer_{};
};

inline constexpr std::string_view SEM_MEMORIA = "Erro: memoria insuficiente";
inline constexpr std::string_view FALHA_NA_SAIDA = "Erro: nao foi possivel escrever a saida: ";

// A program's whole run: menu to final pause. Takes its input, its output,
// the stream for errors and the keyboard's file descriptor; returns the exit
// status.
using Execucao = int (*)(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado);

// Runs `executar` on standard input and output. Whatever that leaves
// unwritten, or memory that runs out, ends in one line on standard error
// and status 1.
int executar_programa(Execucao executar);
