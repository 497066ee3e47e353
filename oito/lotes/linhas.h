// The lines of `lote` read back, by `resumo` and by `lote --continuar`: each
// a valid result of a batch's job, or an error naming the file and the line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "oito/base/erro.h"
#include "oito/lotes/estatisticas.h"
#include "oito/modelo/chave.h"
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

// Whether the jobs of one batch read back (each once, in the order of their
// job: `trabalhos`) can all be its own, beyond what each line holds: the jobs
// of one entry of its board list (job / execucoes) on one board; a genetic
// job's seed the one its batch gives that board and run (a board listed again
// numbers its runs on, so an entry's runs follow from the entries before it:
// known exactly when all of them are read, within a range otherwise); and,
// when every job is read, the boards in order those that the fingerprint
// names. An error (status 2) names the file and line at fault and why.
OuErro<Feito> conferir_lote(const ChaveDoLote& chave, const std::vector<ResultadoLote>& trabalhos);
