/*
 * Turns method names into Metodo values and builds the lists of names that messages show.
 * ler_metodos splits its text at commas, has ler_metodo match each piece exactly, and on an
 * unknown one quotes the accepted names through nomes_dos_metodos.
 */
#include "oito/modelo/metodo.h"

#include <string>
#include <utility>
#include <vector>

#include "oito/base/texto.h"

std::optional<Metodo> ler_metodo(std::string_view nome) {
    for (Metodo m : METODOS)
        if (nome_do_metodo(m) == nome) return m;
    return std::nullopt;
}

std::string nomes_dos_metodos(std::string_view mais, const NotasDosMetodos& notas) {
    std::vector<std::string> itens;
    for (Metodo m : METODOS) {
        std::string item(nome_do_metodo(m));
        if (const std::optional<std::string>& nota = notas[static_cast<std::size_t>(m)])
            item.append(" ").append(*nota);
        itens.push_back(std::move(item));
    }
    if (!mais.empty()) itens.emplace_back(mais);
    return em_lista(itens, " ou ");
}

OuErro<std::array<bool, METODOS.size()>> ler_metodos(std::string_view texto) {
    std::array<bool, METODOS.size()> pedidos{};
    // The `<=` keeps a last empty piece, which is refused: "busca," gives busca from 0 to 5, then
    // an empty name at 6.
    for (std::size_t de = 0; de <= texto.size();) {
        std::size_t ate = texto.find(',', de);
        if (ate == std::string_view::npos) ate = texto.size();
        const std::string_view nome = texto.substr(de, ate - de);
        if (nome == TODOS_OS_METODOS) {
            pedidos.fill(true);
        } else if (const std::optional<Metodo> m = ler_metodo(nome)) {
            pedidos[static_cast<std::size_t>(*m)] = true;
        } else {
            return erro_de_uso("metodo desconhecido: \"" + std::string(nome) + "\" (" +
                               nomes_dos_metodos(TODOS_OS_METODOS) +
                               "; ou varios, separados por virgulas)");
        }
        de = ate + 1;
    }
    return pedidos;
}
