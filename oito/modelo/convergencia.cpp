/*
 * Defines the columns of a run's table and writes the run as CSV. Both the header and the rows
 * walk COLUNAS_DA_CURVA, so a change to that array changes them together.
 */
#include "oito/modelo/convergencia.h"

#include <cstdio>

namespace {

std::optional<double> do_registro(const EstadoGeracao& g, int EstadoGeracao::*campo) {
    // campo selects the field to read; without records its 0 would look like a real value, so none
    // is returned.
    return g.registros > 0 ? std::optional<double>(g.*campo) : std::nullopt;
}

}  // namespace

// The lambdas capture nothing, as they must to convert to the plain function pointer in valor.
// Only media sets its decimals; the others keep 0.
const std::array<ColunaDaCurva, 7> COLUNAS_DA_CURVA{{
    {"geracao", [](const EstadoGeracao& g) -> std::optional<double> { return g.geracao; }},
    {"melhor", [](const EstadoGeracao& g) -> std::optional<double> { return g.melhor; }},
    {"media", [](const EstadoGeracao& g) -> std::optional<double> { return g.media; }, 3},
    {"pior", [](const EstadoGeracao& g) -> std::optional<double> { return g.pior; }},
    {"registros", [](const EstadoGeracao& g) -> std::optional<double> { return g.registros; }},
    {"movimentos_registro",
     [](const EstadoGeracao& g) { return do_registro(g, &EstadoGeracao::movimentos_registro); }},
    {"aptidao_registro",
     [](const EstadoGeracao& g) { return do_registro(g, &EstadoGeracao::aptidao_registro); }},
}};

void escrever_csv(const Convergencia& c, std::ostream& out) {
    for (const ColunaDaCurva& coluna : COLUNAS_DA_CURVA)
        out << (&coluna == COLUNAS_DA_CURVA.data() ? "" : ",") << coluna.nome;
    out << '\n';
    char texto[48];
    for (const EstadoGeracao& g : c.geracoes) {
        for (const ColunaDaCurva& coluna : COLUNAS_DA_CURVA) {
            if (&coluna != COLUNAS_DA_CURVA.data()) out << ',';
            // The comma is already written, so a missing value leaves an empty cell and later
            // columns stay in place.
            if (const std::optional<double> v = coluna.valor(g)) {
                std::snprintf(texto, sizeof texto, "%.*f", coluna.casas, *v);
                out << texto;
            }
        }
        out << '\n';
    }
}
