/*
 * Builds each kind of Erro with its status fixed here, so that callers supply only the words, the
 * name or the cause.
 */
#include "oito/base/erro.h"

#include <cstring>

#include "consola/mensagens.h"

Erro erro_de_uso(std::string mensagem) {
    return {STATUS_USO, std::move(mensagem)};
}

Erro erro_no_arquivo(std::string_view nome, std::string_view causa, int linha) {
    std::string mensagem(nome);
    if (linha > 0) mensagem.append(":").append(std::to_string(linha));
    mensagem.append(": ").append(causa);
    return {STATUS_USO, mensagem};
}

Erro erro_de_escrita(std::string_view nome, int numero_do_erro) {
    return erro_de_escrita(nome, std::strerror(numero_do_erro));
}

Erro erro_de_escrita(std::string_view nome, std::string_view causa) {
    return {STATUS_FALHA_ES,
            "nao foi possivel escrever " + std::string(nome) + ": " + std::string(causa)};
}

Erro erro_na_entrada(std::string_view causa) {
    constexpr std::string_view ERRO = "Erro: ";
    // The message must go without the prefix; were the shared text to lose it, substr would cut
    // real words, so the build stops.
    static_assert(FALHA_NA_ENTRADA.starts_with(ERRO));
    return {STATUS_FALHA_ES,
            std::string(FALHA_NA_ENTRADA.substr(ERRO.size())) + std::string(causa)};
}
