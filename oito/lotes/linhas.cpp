/*
 * Turns JSON Lines text into checked job results, and tests whether the results of one batch fit
 * together. Reading takes one line at a time through parsing, the checks on its board and place,
 * then the check of its fields against each other, and stops at the first line that fails. The
 * batch test walks the results once, one board-list entry after another, carrying counts from
 * entry to entry, so it needs them in increasing job order.
 */
#include "oito/lotes/linhas.h"

#include <climits>
#include <unordered_map>

#include "board/otimo.h"
#include "oito/lotes/sementes.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/tabuleiro.h"

namespace {

// What a job's line must hold beyond its fields' kinds and before they are
// checked against each other: a board with a solution, a place in its batch.
std::optional<std::string> invalido(const ResultadoMetodo& r) {
    const Comum& c = comum(r);
    if (!resolvivel(c.tabuleiro, c.parametros.objetivo()))
        return sem_solucao(c.tabuleiro, c.parametros.objetivo());
    const NoLote& no = c.lote;
    // Zero is refused before the division test, which it would pass: 0 leaves no remainder
    // whatever the divisor.
    if (no.trabalhos == 0) return std::string("falta o campo \"trabalhos\" (ou e 0)");
    // Asking for at least 1 first keeps the remainder from dividing by zero, and a negative count
    // from becoming a huge unsigned one.
    if (no.execucoes < 1 || no.trabalhos % static_cast<std::size_t>(no.execucoes) != 0)
        return "\"execucoes\" " + std::to_string(no.execucoes) + " nao divide \"trabalhos\" " +
               std::to_string(no.trabalhos);
    if (no.trabalho >= no.trabalhos)
        return "\"trabalho\" " + std::to_string(no.trabalho) + " fora do lote de " +
               std::to_string(no.trabalhos);
    if (no.tabuleiros.empty()) return std::string("falta o campo \"lote_tabuleiros\"");
    return std::nullopt;
}

// The error of a job read back, at its file and line.
Erro no_trabalho(const ResultadoLote& r, const std::string& causa) {
    return erro_no_arquivo(r.arquivo, "nao e um trabalho deste lote: " + causa, r.linha);
}

std::string lugar_de(const ResultadoLote& r) {
    return r.arquivo + ":" + std::to_string(r.linha);
}

// One entry of the board list as its jobs read back tell it.
struct Entrada {
    std::size_t indice = 0;           // in the list
    const ResultadoLote* primeira;    // its first job read
    std::uint64_t antes = 0;          // entries before it known to hold its board
    std::uint64_t desconhecidas = 0;  // entries before it that no job read tells
};

// Why a genetic job's seed is no run's that its entry can hold; none when it is.
std::optional<std::string> semente_contradita(const ResultadoLote& r, const Entrada& e,
                                              std::uint64_t execucoes) {
    const auto* g = std::get_if<GeneticoFeito>(&r.resultado);
    if (g == nullptr) return std::nullopt;
    const std::uint64_t do_lote = semente_do_lote(g->lote.semente, g->parametros, Metodo::genetico);
    // Works back from the seed to the run that gives it on this board, so that a whole range of
    // runs can be accepted without trying their seeds in turn.
    const std::uint64_t execucao = execucao_da_semente(do_lote, g->tabuleiro, g->semente);
    const std::uint64_t vez = execucao / execucoes;
    // With 5 runs per entry, job 17 is run 2 of entry 3. If one earlier entry is known to hold its
    // board and one is unread, `vez` may be 1 or 2, so runs 7 and 12 pass. `vez >= e.antes` must
    // come before the unsigned subtraction, which would wrap around otherwise.
    if (execucao <= static_cast<std::uint64_t>(INT_MAX) &&
        execucao % execucoes == g->lote.trabalho % execucoes && vez >= e.antes &&
        vez - e.antes <= e.desconhecidas)
        return std::nullopt;
    // The lowest run the entry can hold, as if no unread entry had this board.
    const int esperada = static_cast<int>(e.antes * execucoes + g->lote.trabalho % execucoes);
    return "o campo \"semente\" deveria ser " +
           std::to_string(semente_do_trabalho(do_lote, g->tabuleiro, esperada)) +
           (e.desconhecidas == 0 ? "" : " (ou a de outra execucao do mesmo tabuleiro)") +
           ", a do trabalho " + std::to_string(g->lote.trabalho) + " (tabuleiro " +
           texto_tabuleiro(g->tabuleiro) + ", execucao " + std::to_string(esperada) + "), e e " +
           std::to_string(g->semente);
}

}  // namespace

OuErro<Feito> conferir_lote(const ChaveDoLote& chave, const std::vector<ResultadoLote>& trabalhos) {
    const auto execucoes = static_cast<std::uint64_t>(chave.execucoes);
    std::unordered_map<std::uint64_t, std::uint64_t> listados;  // entries read, per board
    std::vector<Puzzle> lista;  // the boards of the entries, while none is missing
    std::uint64_t lidas = 0;    // entries read so far
    // The empty braces leave `primeira` null, which makes the first job open an entry.
    Entrada e{};
    for (const ResultadoLote& r : trabalhos) {
        const Comum& c = comum(r.resultado);
        const std::size_t indice = c.lote.trabalho / execucoes;
        if (e.primeira == nullptr || indice != e.indice) {
            std::uint64_t& vezes = listados[numero_do_tabuleiro(c.tabuleiro)];
            // `antes` copies the count before it is raised, so an entry never counts itself. The
            // last value is the gap so far: with entries 0 and 1 read, entry 4 has 4 - 2 = 2
            // unread before it.
            e = {indice, &r, vezes, indice - lidas};
            ++vezes;
            ++lidas;
            // After a gap the size stays below every later index, so the list stops growing:
            // entries 0, 1 and 3 leave two boards in it.
            if (lista.size() == indice) lista.push_back(c.tabuleiro);
        }
        const Comum& primeira = comum(e.primeira->resultado);
        if (c.tabuleiro != primeira.tabuleiro)
            return no_trabalho(r, "o trabalho " + std::to_string(c.lote.trabalho) +
                                      " e do tabuleiro " + texto_tabuleiro(c.tabuleiro) +
                                      ", e o trabalho " + std::to_string(primeira.lote.trabalho) +
                                      " (" + lugar_de(*e.primeira) +
                                      "), da mesma entrada da lista, do tabuleiro " +
                                      texto_tabuleiro(primeira.tabuleiro));
        if (const std::optional<std::string> causa = semente_contradita(r, e, execucoes))
            return no_trabalho(r, *causa);
    }
    // The fingerprint covers the whole list, so it is compared only when every job is here.
    // Counting them is enough because each comes once.
    if (trabalhos.size() == chave.trabalhos && impressao_dos_tabuleiros(lista) != chave.tabuleiros)
        return erro_no_arquivo(trabalhos.front().arquivo,
                               "os tabuleiros dos " + std::to_string(chave.trabalhos) +
                                   " trabalhos deste lote, na ordem, tem a impressao " +
                                   impressao_dos_tabuleiros(lista) + ", e nao " + chave.tabuleiros +
                                   ", a do campo \"lote_tabuleiros\"",
                               trabalhos.front().linha);
    return Feito{};
}

OuErro<std::vector<LinhaDeLote>> ler_linhas_de_lote(std::string_view texto, const std::string& nome,
                                                    bool inteiro) {
    std::vector<LinhaDeLote> linhas;
    int numero = 0;
    while (!texto.empty()) {
        ++numero;
        const auto fim = texto.find('\n');
        // Tested before blank lines are skipped, so a cut tail of spaces alone is an error too.
        if (fim == std::string_view::npos && inteiro)
            return erro_no_arquivo(nome, LINHA_CORTADA, numero);
        std::string_view linha = texto.substr(0, fim);
        // Without a newline `fim` is npos, and npos + 1 wraps to 0: nothing would be removed and
        // the loop would not end.
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
        if (linha.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Json j;
        // A placeholder, since the result must outlive the try block; parsing or a handler
        // replaces it.
        OuErro<ResultadoMetodo> r = erro_de_uso("");
        try {
            j = Json::parse(linha);
            r = ler_trabalho(j);
        } catch (const Json::parse_error& e) {
            r = erro_de_uso("nao e JSON valido (erro no caractere " + std::to_string(e.byte) + ")");
        } catch (const Json::out_of_range&) {
            // The library's one other refusal of a text: a number past a double.
            r = erro_de_uso("nao e JSON valido (um numero grande demais)");
        }
        if (!r)
            return erro_no_arquivo(
                nome,
                "nao e um trabalho de lote (tabuleiro, metodo, resolvido): " + r.erro().mensagem,
                numero);
        std::optional<std::string> causa = invalido(*r);
        // Runs only on a line that passed `invalido`, and needs the parsed JSON besides the result
        // read from it.
        if (!causa) causa = contradicao_do_trabalho(j, *r);
        if (causa) return erro_no_arquivo(nome, "nao e um trabalho de lote: " + *causa, numero);
        linhas.push_back({std::move(*r), numero});
    }
    return linhas;
}
