// The lines of `lote` read back, by `resumo` and by `lote --continuar`: each
// a valid result of a batch's job, or an error naming the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oito/base/erro.h"
#include "oito/modelo/resultado.h"

// The cause given for a last line without its newline.
inline constexpr const char* LINHA_CORTADA = "linha cortada (sem o fim de linha)";

struct LinhaDeLote {
    ResultadoMetodo resultado;
    int linha = 0;  // from 1, in its file
};

// Every job of a JSON Lines text, the file `nome` (blank lines skipped). At
// the first line that is no job of a batch (not JSON, a field missing or of
// the wrong kind, an unsolvable board, a job outside its batch, fields that
// contradict each other or the board: contradicao_do_trabalho), or, with
// `inteiro`, a last line without its newline (cut): an error (status 2),
// "nome:linha: " and what is wrong.
OuErro<std::vector<LinhaDeLote>> ler_linhas_de_lote(std::string_view texto, const std::string& nome,
                                                    bool inteiro);
