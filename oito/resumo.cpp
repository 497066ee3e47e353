#include "oito/resumo.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "oito/arquivo.h"
#include "oito/esquema.h"

namespace {

// What the figures take of a job.
ResultadoLote para_resumo(const ResultadoMetodo& resultado) {
    const Comum& c = comum(resultado);
    const auto se_resolvido = [&c](int valor) {
        return c.resolvido ? std::optional<int>(valor) : std::nullopt;
    };
    ResultadoLote r;
    r.tabuleiro = texto_tabuleiro(c.tabuleiro);
    r.metodo = nome_do_metodo(metodo_de(resultado));
    r.resolvido = c.resolvido;
    r.movimentos = se_resolvido(c.movimentos);
    r.excesso = c.excesso();
    if (const auto* g = std::get_if<GeneticoFeito>(&resultado)) {
        r.movimentos_limpos = se_resolvido(g->movimentos_limpos);
        r.primeira_geracao = se_resolvido(g->primeira_geracao);
    }
    return r;
}

// Whole numbers as they are, halves (from a median of an even count) with one decimal.
std::string numero(std::optional<double> v) {
    if (!v) return "-";
    char texto[32];
    if (*v == std::floor(*v))
        std::snprintf(texto, sizeof texto, "%.0f", *v);
    else
        std::snprintf(texto, sizeof texto, "%.1f", *v);
    return texto;
}

// Percentage of the runs that reached the goal, one decimal.
std::string taxa(const Resumo& r) {
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.1f",
                  r.execucoes ? 100.0 * r.resolvidas / r.execucoes : 0.0);
    return texto;
}

std::string inteiro_ou_traco(std::optional<int> v) {
    return v ? std::to_string(*v) : "-";
}

}  // namespace

OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome) {
    std::vector<ResultadoLote> resultados;
    std::istringstream linhas{std::string(texto)};
    std::string linha;
    for (int numero_linha = 1; std::getline(linhas, linha); ++numero_linha) {
        if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
        OuErro<ResultadoMetodo> r = erro_de_uso("");
        try {
            r = ler_trabalho(Json::parse(linha));
        } catch (const Json::parse_error& e) {
            r = erro_de_uso("nao e JSON valido (erro no caractere " + std::to_string(e.byte) + ")");
        }
        if (!r)
            return erro_no_arquivo(
                nome,
                "nao e um trabalho de lote (tabuleiro, metodo, resolvido): " + r.erro().mensagem,
                numero_linha);
        resultados.push_back(para_resumo(*r));
    }
    return resultados;
}

void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out) {
    if (csv) {
        out << "metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_mediana,"
               "movimentos_melhor,limpos_mediana,excesso_mediana,primeira_geracao_mediana\n";
        const auto campo = [](const std::string& s) { return s == "-" ? std::string() : s; };
        for (const Resumo& r : resumos) {
            out << r.metodo << ',' << (r.tabuleiro.empty() ? "todos" : r.tabuleiro) << ','
                << r.execucoes << ',' << r.resolvidas << ',' << taxa(r) << ','
                << campo(numero(r.mediana_movimentos)) << ','
                << campo(inteiro_ou_traco(r.melhor_movimentos)) << ','
                << campo(numero(r.mediana_limpos)) << ',' << campo(numero(r.mediana_excesso)) << ','
                << campo(numero(r.mediana_primeira_geracao)) << '\n';
        }
        return;
    }
    char linha[160];
    std::snprintf(linha, sizeof linha, "%-9s %-10s %9s %8s %9s %7s %9s %9s %11s\n", "metodo",
                  "tabuleiro", "execucoes", "sucesso", "mov.med.", "melhor", "limp.med.",
                  "exc.med.", "1a ger.med.");
    out << linha;
    for (const Resumo& r : resumos) {
        std::snprintf(linha, sizeof linha, "%-9s %-10s %9d %8s %9s %7s %9s %9s %11s\n",
                      r.metodo.c_str(), r.tabuleiro.empty() ? "todos" : r.tabuleiro.c_str(),
                      r.execucoes, (taxa(r) + "%").c_str(), numero(r.mediana_movimentos).c_str(),
                      inteiro_ou_traco(r.melhor_movimentos).c_str(),
                      numero(r.mediana_limpos).c_str(), numero(r.mediana_excesso).c_str(),
                      numero(r.mediana_primeira_geracao).c_str());
        out << linha;
    }
}

int executar_resumo(const OpcoesResumo& opcoes, Contexto& contexto) {
    if (opcoes.arquivos.empty()) return relatar(contexto, "resumo", erro_de_uso("falta o ARQUIVO"));
    std::vector<ResultadoLote> resultados;
    for (const std::string& nome : opcoes.arquivos) {
        const OuErro<std::string> texto = ler_arquivo(nome);
        if (!texto) return relatar(contexto, "resumo", texto.erro());
        const OuErro<std::vector<ResultadoLote>> lidos = ler_resultados(*texto, nome);
        if (!lidos) return relatar(contexto, "resumo", lidos.erro());
        resultados.insert(resultados.end(), lidos->begin(), lidos->end());
    }
    std::vector<Resumo> resumos = resumir_lote(resultados);
    if (opcoes.geral) std::erase_if(resumos, [](const Resumo& r) { return !r.tabuleiro.empty(); });
    imprimir_resumos(resumos, opcoes.csv, contexto.out);
    return contexto.out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_resumo(CLI::App& app, Contexto& contexto) {
    auto opcoes = std::make_shared<OpcoesResumo>();
    CLI::App* comando = app.add_subcommand(
        "resumo",
        "Le as linhas JSON de um lote (suas partes, em qualquer ordem) e mostra, por tabuleiro e "
        "no todo de cada metodo: execucoes, taxa de sucesso, mediana e melhor numero de "
        "movimentos, mediana dos movimentos limpos (genetico), mediana do excesso sobre o otimo "
        "e da primeira geracao com solucao.");
    comando->add_option("ARQUIVO", opcoes->arquivos, "Arquivos JSON Lines de oito lote")
        ->type_name("ARQUIVO")
        ->required();
    comando->add_flag("--csv", opcoes->csv, "Uma tabela CSV, com cabecalho");
    comando->add_flag("--geral", opcoes->geral, "So a linha do todo de cada metodo");
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_resumo(*opcoes, contexto); });
}
