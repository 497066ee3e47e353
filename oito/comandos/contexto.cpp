/*
 * Reports errors and wraps each command's action: the parser's callback looks for empty option
 * values, then runs the action, and either outcome leaves its status in the context.
 */
#include "oito/comandos/contexto.h"

#include <CLI/CLI.hpp>

#include "evolver/aleatorio.h"

std::uint64_t semente_do_relogio() {
    return relogio_do_sistema();
}

Erro valor_vazio(std::string_view opcao) {
    return erro_de_uso("a opcao " + std::string(opcao) + " recebeu um valor vazio");
}

int relatar(Contexto& contexto, std::string_view comando, const Erro& erro) {
    contexto.err << "Erro: " << erro.mensagem;
    if (erro.status == STATUS_USO)
        contexto.err << " (veja: oito" << (comando.empty() ? "" : " ") << comando << " --help)";
    contexto.err << std::endl;
    contexto.relatado = erro;
    return erro.status;
}

void ao_executar(CLI::App& comando, Contexto& contexto, std::function<int()> executar) {
    // The callback owns the action but refers to the command and the context, so both must outlive
    // the parse.
    comando.callback([&comando, &contexto, executar = std::move(executar)] {
        for (const CLI::Option* opcao : comando.get_options()) {
            // Flags (type size 0) take no value to check, and positionals are left to the command
            // itself.
            if (opcao->get_positional() || opcao->get_type_size() == 0) continue;
            for (const std::string& valor : opcao->results()) {
                if (valor.empty()) {
                    contexto.status = relatar(contexto, comando.get_name(),
                                              valor_vazio(opcao->get_name(false, true)));
                    return;
                }
            }
        }
        contexto.status = executar();
    });
}
