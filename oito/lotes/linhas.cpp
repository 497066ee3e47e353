#include "oito/lotes/linhas.h"

#include "board/otimo.h"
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
    if (no.trabalhos == 0) return std::string("falta o campo \"trabalhos\" (ou e 0)");
    if (no.execucoes < 1 || no.trabalhos % static_cast<std::size_t>(no.execucoes) != 0)
        return "\"execucoes\" " + std::to_string(no.execucoes) + " nao divide \"trabalhos\" " +
               std::to_string(no.trabalhos);
    if (no.trabalho >= no.trabalhos)
        return "\"trabalho\" " + std::to_string(no.trabalho) + " fora do lote de " +
               std::to_string(no.trabalhos);
    if (no.tabuleiros.empty()) return std::string("falta o campo \"lote_tabuleiros\"");
    return std::nullopt;
}

}  // namespace

OuErro<std::vector<LinhaDeLote>> ler_linhas_de_lote(std::string_view texto, const std::string& nome,
                                                    bool inteiro) {
    std::vector<LinhaDeLote> linhas;
    int numero = 0;
    while (!texto.empty()) {
        ++numero;
        const auto fim = texto.find('\n');
        if (fim == std::string_view::npos && inteiro)
            return erro_no_arquivo(nome, LINHA_CORTADA, numero);
        std::string_view linha = texto.substr(0, fim);
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
        if (linha.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        Json j;
        OuErro<ResultadoMetodo> r = erro_de_uso("");
        try {
            j = Json::parse(linha);
            r = ler_trabalho(j);
        } catch (const Json::parse_error& e) {
            r = erro_de_uso("nao e JSON valido (erro no caractere " + std::to_string(e.byte) + ")");
        }
        if (!r)
            return erro_no_arquivo(
                nome,
                "nao e um trabalho de lote (tabuleiro, metodo, resolvido): " + r.erro().mensagem,
                numero);
        std::optional<std::string> causa = invalido(*r);
        if (!causa) causa = contradicao_do_trabalho(j, *r);
        if (causa) return erro_no_arquivo(nome, "nao e um trabalho de lote: " + *causa, numero);
        linhas.push_back({std::move(*r), numero});
    }
    return linhas;
}
