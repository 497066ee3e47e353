/*
 * Turns the JSON Lines of batches into tables of figures per board and per method. ler_resultados
 * cuts each job down to what the figures need and tags it with its batch key; separar_lotes groups
 * by that key, drops repeats and notes gaps; resumir_lote computes the figures and
 * imprimir_resumos lays them out. executar_resumo reads all the input before separating it,
 * because one batch may be spread over several files and only the whole shows which jobs are
 * repeated or missing.
 */
#include "oito/resumo.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>

#include "oito/arquivo.h"
#include "oito/esquema.h"
#include "oito/linhas.h"

namespace {

// What the figures take of a job.
ResultadoLote para_resumo(const ResultadoMetodo& resultado) {
    const Comum& c = comum(resultado);
    // A run that failed gives no value instead of a number, so its move count cannot pass for that
    // of a solution.
    const auto se_resolvido = [&c](int valor) {
        return c.resolvido ? std::optional<int>(valor) : std::nullopt;
    };
    ResultadoLote r;
    r.tabuleiro = texto_tabuleiro(c.tabuleiro);
    r.metodo = nome_do_metodo(metodo_de(resultado));
    r.resolvido = c.resolvido;
    r.movimentos = se_resolvido(c.movimentos);
    r.excesso = c.excesso();
    // Only genetic results carry these two figures; for other methods they keep the defaults of
    // ResultadoLote.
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
    // 23 prints as "23" and 23.5 as "23.5".
    if (*v == std::floor(*v))
        std::snprintf(texto, sizeof texto, "%.0f", *v);
    else
        std::snprintf(texto, sizeof texto, "%.1f", *v);
    return texto;
}

// Percentage of the runs that reached the goal, one decimal.
std::string taxa(const Resumo& r) {
    char texto[32];
    // 100.0 comes first so that the division is not between integers: 2 of 3 gives 66.7. With no
    // runs the rate is 0.0 instead of a division by zero.
    std::snprintf(texto, sizeof texto, "%.1f",
                  r.execucoes ? 100.0 * r.resolvidas / r.execucoes : 0.0);
    return texto;
}

// The dash must be the same as in numero(), since the CSV output recognises a missing figure by
// it.
std::string inteiro_ou_traco(std::optional<int> v) {
    return v ? std::to_string(*v) : "-";
}

}  // namespace

OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome) {
    const auto linhas = ler_linhas_de_lote(texto, nome, false);
    if (!linhas) return linhas.erro();
    std::vector<ResultadoLote> resultados;
    for (const LinhaDeLote& l : *linhas) {
        ResultadoLote r = para_resumo(l.resultado);
        const Metodo m = metodo_de(l.resultado);
        // The key takes in the method and the parameters as well as the batch's own data, so that
        // runs made under different settings are not counted together.
        r.lote = chave_do_lote(m, comum(l.resultado).lote,
                               chave_dos_parametros(comum(l.resultado).parametros, m));
        r.trabalho = comum(l.resultado).lote.trabalho;
        // File and line are kept so that a warning can point at both copies of a repeated job.
        r.arquivo = nome;
        r.linha = l.linha;
        resultados.push_back(std::move(r));
    }
    return resultados;
}

// Within a batch, `visto` has one slot per job number, holding the first line read for that job.
// Each `trabalho` must be below the key's `trabalhos`, as it is used directly as an index.
Lotes separar_lotes(std::vector<ResultadoLote> resultados) {
    std::map<ChaveDoLote, std::vector<ResultadoLote>> todos;
    for (ResultadoLote& r : resultados) todos[r.lote].push_back(std::move(r));
    Lotes lotes;
    for (auto& [chave, linhas] : todos) {
        // The pointers lead into `linhas`, which must not grow or be reordered until the copies in
        // `unicos` are made.
        std::vector<const ResultadoLote*> visto(chave.trabalhos, nullptr);
        std::vector<ResultadoLote>& unicos = lotes.lotes[chave];
        std::size_t repetidas = 0;
        std::string primeira;
        for (ResultadoLote& r : linhas) {
            if (visto[r.trabalho] != nullptr) {
                // Every repeat is counted, but only the first is described, which keeps the
                // warning to one line however many there are.
                if (repetidas++ == 0)
                    primeira = r.arquivo + ":" + std::to_string(r.linha) + " repete o trabalho " +
                               std::to_string(r.trabalho) + " de " + visto[r.trabalho]->arquivo +
                               ":" + std::to_string(visto[r.trabalho]->linha);
                continue;
            }
            visto[r.trabalho] = &r;
        }
        // Walking the slots puts the jobs in order of number, whatever the order of the files or
        // lines.
        for (const ResultadoLote* r : visto)
            if (r != nullptr) unicos.push_back(*r);
        const std::string lote = "lote " + descrever_lote(chave) + ": ";
        if (repetidas > 0)
            lotes.avisos.push_back(lote + std::to_string(repetidas) +
                                   " linhas repetidas, contadas uma vez (" + primeira + ")");
        if (unicos.size() < chave.trabalhos) {
            // The search needs no bound: fewer kept jobs than slots means that some slot is null.
            // With 5 jobs and only 0, 1 and 3 read, it reports 2 missing of 5, the first being 2.
            std::size_t primeiro = 0;
            while (visto[primeiro] != nullptr) ++primeiro;
            lotes.avisos.push_back(lote + "faltam " +
                                   std::to_string(chave.trabalhos - unicos.size()) + " de " +
                                   std::to_string(chave.trabalhos) +
                                   " trabalhos (o primeiro: " + std::to_string(primeiro) + ")");
        }
    }
    return lotes;
}

void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out) {
    if (csv) {
        out << "metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_mediana,"
               "movimentos_melhor,limpos_mediana,excesso_mediana,primeira_geracao_mediana\n";
        // In CSV a missing figure is an empty field, so that a numeric column holds no dashes.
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
        // The widths repeat those of the heading and must change with them. The temporary strings
        // behind c_str() live until the call ends.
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
    std::vector<std::string> arquivos = opcoes.arquivos;
    if (arquivos.empty()) arquivos.push_back("-");
    std::vector<ResultadoLote> resultados;
    for (const std::string& nome : arquivos) {
        const OuErro<std::string> texto = ler_arquivo(nome);
        if (!texto) return relatar(contexto, "resumo", texto.erro());
        // Standard input is named "(entrada)" in errors and warnings, as "-" would say little
        // there.
        const OuErro<std::vector<ResultadoLote>> lidos =
            ler_resultados(*texto, nome == "-" ? "(entrada)" : nome);
        // One bad file ends the command before any table is printed, so partial figures do not
        // pass for complete ones.
        if (!lidos) return relatar(contexto, "resumo", lidos.erro());
        resultados.insert(resultados.end(), lidos->begin(), lidos->end());
    }
    if (resultados.empty())
        return relatar(contexto, "resumo", Erro{STATUS_USO, "nenhum resultado de lote na entrada"});
    const Lotes lotes = separar_lotes(std::move(resultados));
    for (const std::string& aviso : lotes.avisos) contexto.err << "Aviso: " << aviso << '\n';
    // Flushed before the first table, so that the warnings are not left behind in the buffer.
    contexto.err.flush();
    // Batches that differ in their method alone share one table, a row per method.
    std::map<ChaveDoLote, std::vector<ResultadoLote>> tabelas;
    for (const auto& [chave, linhas] : lotes.lotes) {
        ChaveDoLote sem_metodo = chave;
        // Any fixed value would do, as long as it is the same for all: keys that differed only in
        // method become equal, and the other fields still keep batches apart.
        sem_metodo.metodo = Metodo{};
        auto& tabela = tabelas[sem_metodo];
        tabela.insert(tabela.end(), linhas.begin(), linhas.end());
    }
    for (const auto& [chave, linhas] : tabelas) {
        if (tabelas.size() > 1) {
            std::string titulo = descrever_lote(chave);
            titulo = titulo.substr(titulo.find(", ") + 2);  // no method: the rows name it
            contexto.out << "lote: " << titulo << '\n';
        }
        std::vector<Resumo> resumos = resumir_lote(linhas);
        // The overall line of a method is the one with an empty board; the rest are dropped after
        // the figures are computed, so they still count in it.
        if (opcoes.geral)
            std::erase_if(resumos, [](const Resumo& r) { return !r.tabuleiro.empty(); });
        imprimir_resumos(resumos, opcoes.csv, contexto.out);
    }
    return contexto.out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_resumo(CLI::App& app, Contexto& contexto) {
    // Shared with the callback below, which uses the options after this function has returned.
    auto opcoes = std::make_shared<OpcoesResumo>();
    CLI::App* comando = app.add_subcommand(
        "resumo",
        "Le as linhas JSON de um lote (suas partes, em qualquer ordem) e mostra, por tabuleiro e "
        "no todo de cada metodo: execucoes, taxa de sucesso, mediana e melhor numero de "
        "movimentos, mediana dos movimentos limpos (genetico), mediana do excesso sobre o otimo "
        "e da primeira geracao com solucao.");
    comando
        ->add_option("ARQUIVO", opcoes->arquivos,
                     "Arquivos JSON Lines de oito lote (- ou nenhum: a entrada)")
        ->type_name("ARQUIVO");
    comando->add_flag("--csv", opcoes->csv, "Uma tabela CSV, com cabecalho");
    comando->add_flag("--geral", opcoes->geral, "So a linha do todo de cada metodo");
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_resumo(*opcoes, contexto); });
}
