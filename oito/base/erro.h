// How the lab fails: an error is a status and a message, returned by whatever
// cannot go on and reported once, by the command, on standard error.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "consola/estados.h"

struct Erro {
    int status = STATUS_USO;
    std::string mensagem;  // what went wrong, in the user's words; no "Erro: "
};

// A wrong command line: status 2.
Erro erro_de_uso(std::string mensagem);

// A file named on the command line that is missing, a folder, unreadable or
// malformed: status 2, "nome:linha: causa" (without the line where there is none).
Erro erro_no_arquivo(std::string_view nome, std::string_view causa, int linha = 0);

// A file or stream that cannot be written: status 1, "nao foi possivel
// escrever <nome>: " and the cause of `numero_do_erro` (an errno), or the
// cause as the system put it.
Erro erro_de_escrita(std::string_view nome, int numero_do_erro);
Erro erro_de_escrita(std::string_view nome, std::string_view causa);

// Standard input that cannot be read: status 1, in the words of the two
// programs (FALHA_NA_ENTRADA) and the cause.
Erro erro_na_entrada(std::string_view causa);

// What a function that can fail gives when it has no value to give:
// OuErro<Feito>, and `return Feito{};` once all went well.
struct Feito {};

// A value or the error that took its place.
template <typename T>
class OuErro {
  public:
    OuErro(T valor) : v_(std::move(valor)) {}
    OuErro(Erro erro) : v_(std::move(erro)) {}
    explicit operator bool() const { return v_.index() == 0; }
    T& operator*() { return std::get<0>(v_); }
    const T& operator*() const { return std::get<0>(v_); }
    T* operator->() { return &std::get<0>(v_); }
    const T* operator->() const { return &std::get<0>(v_); }
    const Erro& erro() const { return std::get<1>(v_); }

  private:
    std::variant<T, Erro> v_;
};
