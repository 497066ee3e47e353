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

// A parameter that may vary: the i-th of PARAMETROS, in the order of `lote
// --help`; OBJETIVO_VARIA is the goal board.
inline constexpr std::size_t OBJETIVO_VARIA = indice_do_parametro("objetivo");
std::string nome_do_variavel(std::size_t variavel);  // "populacao", "objetivo"

// One batch of the study: a method and its parameters.
struct Combinacao {
    Metodo metodo = Metodo::genetico;
    Parametros parametros;
    std::vector<ResultadoLote> linhas;
};

// The parameters a batch's key states (read back from a line whose
// parameters were checked then); the defaults when it states none.
Parametros parametros_da_chave(const ChaveDoLote& chave);

// The parameter's value in the combination ("250"); none when its method
// does not read it.
std::optional<std::string> valor_do_variavel(const Combinacao& c, std::size_t variavel);

struct Varredura {
    std::vector<std::size_t> variam;      // in the order of `lote --help`; empty: no sweep
    std::vector<Combinacao> combinacoes;  // by the values of `variam` (numerically, a
                                          // parameter the method does not read first), then
                                          // by method
    Parametros fixos;                     // as the first batch that reads each has it, the
                                          // varying ones at default
};

// The batches of one study, each job once (separar_lotes). A parameter varies
// when two batches of one method differ in it.
Varredura juntar_varredura(const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes);
