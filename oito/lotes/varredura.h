// A sweep as `resumo` reads it back: the batches of one study (the same
// seed, boards and runs) that differ in their parameters, which of those
// vary, and the batches in the order of their values.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "oito/lotes/estatisticas.h"
#include "oito/modelo/parametros.h"

// A parameter that may vary: the i-th of NOMES_DOS_PARAMETROS, or the goal
// board (OBJETIVO_VARIA), in the order of `lote --help`.
inline constexpr std::size_t OBJETIVO_VARIA = NOMES_DOS_PARAMETROS.size();
std::string nome_do_variavel(std::size_t variavel);  // "populacao", "objetivo"

// One batch of the study: a method and its parameters.
struct Combinacao {
    Metodo metodo = Metodo::genetico;
    Parametros parametros;
    std::vector<ResultadoLote> linhas;
};

// The parameter's value in the combination ("250"); none when its method
// does not read it.
std::optional<std::string> valor_do_variavel(const Combinacao& c, std::size_t variavel);

struct Varredura {
    std::vector<std::size_t> variam;      // in the order of `lote --help`; empty: no sweep
    std::vector<Combinacao> combinacoes;  // by the values of `variam` (numerically, a
                                          // parameter the method does not read first), then
                                          // by method
    Parametros fixos;                     // the first batch's, the varying ones at default
};

// The batches of one study, each job once (separar_lotes). A parameter varies
// when two batches of one method differ in it.
Varredura juntar_varredura(const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes);
