#include "oito/resumo.h"

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::optional<int> inteiro(const json& linha, const char* campo) {
    const auto it = linha.find(campo);
    if (it == linha.end() || it->is_null()) return std::nullopt;
    return it->get<int>();
}

ResultadoLote resultado(const json& linha) {
    ResultadoLote r;
    r.tabuleiro = linha.at("tabuleiro").get<std::string>();
    r.metodo = linha.at("metodo").get<std::string>();
    r.resolvido = linha.at("resolvido").get<bool>();
    r.movimentos = inteiro(linha, "movimentos");
    r.movimentos_limpos = inteiro(linha, "movimentos_limpos");
    r.excesso = inteiro(linha, "excesso");
    r.primeira_geracao = inteiro(linha, "primeira_geracao");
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

bool ler_resultados(std::istream& in, const std::string& nome, std::vector<ResultadoLote>& destino,
                    std::string& erro) {
    std::string linha;
    for (int numero_linha = 1; std::getline(in, linha); ++numero_linha) {
        if (linha.find_first_not_of(" \t\r") == std::string::npos) continue;
        try {
            destino.push_back(resultado(json::parse(linha)));
        } catch (const json::exception& e) {
            erro = nome + ":" + std::to_string(numero_linha) +
                   ": nao e um trabalho de lote (tabuleiro, metodo, resolvido): " + e.what();
            return false;
        }
    }
    if (in.bad()) {
        erro = nome + ": nao foi possivel ler";
        return false;
    }
    return true;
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
    std::vector<ResultadoLote> resultados;
    for (const std::string& nome : opcoes.arquivos) {
        std::ifstream arquivo(nome);
        if (!arquivo) {
            contexto.err << "Erro: nao foi possivel abrir " << nome << ": " << std::strerror(errno)
                         << std::endl;
            return STATUS_FALHA_ES;
        }
        std::string erro;
        if (!ler_resultados(arquivo, nome, resultados, erro)) {
            contexto.err << "Erro: " << erro << std::endl;
            return STATUS_FALHA_ES;
        }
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
        ->type_name("ARQUIVO");
    comando->add_flag("--csv", opcoes->csv, "Uma tabela CSV, com cabecalho");
    comando->add_flag("--geral", opcoes->geral, "So a linha do todo de cada metodo");
    comando->callback([opcoes, &contexto] {
        contexto.status = opcoes->arquivos.empty()
                              ? erro_de_uso(contexto, "resumo", "falta o ARQUIVO")
                              : executar_resumo(*opcoes, contexto);
    });
}
