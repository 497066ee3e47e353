/*
 * Finds a method by its exact name and joins the methods' names into a list in words.
 */
#include "oito/metodo.h"

std::optional<Metodo> ler_metodo(std::string_view nome) {
    for (Metodo m : METODOS)
        if (nome_do_metodo(m) == nome) return m;
    return std::nullopt;
}

std::string nomes_dos_metodos(std::string_view mais) {
    std::string texto;
    for (std::size_t i = 0; i < METODOS.size(); ++i) {
        // When mais is given it takes the final " ou ", so the last method gets a comma like those
        // before it.
        const bool ultimo = i + 1 == METODOS.size() && mais.empty();
        if (i > 0) texto += ultimo ? " ou " : ", ";
        texto += nome_do_metodo(METODOS[i]);
    }
    if (!mais.empty()) texto += std::string(" ou ") + std::string(mais);
    return texto;
}
