#include "oito/comandos/resumo.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

#include "oito/graficos/grafico_distancia.h"
#include "oito/graficos/grafico_varredura.h"
#include "oito/lotes/linhas.h"
#include "oito/lotes/por_distancia.h"
#include "oito/modelo/esquema.h"
#include "oito/sistema/arquivo.h"

namespace {

std::string taxa(const Resumo& r) {
    return texto_do_sucesso(r.resolvidas, r.execucoes);
}

std::string inteiro_ou_traco(std::optional<int> v) {
    return v ? std::to_string(*v) : "-";
}

}  // namespace

OuErro<std::vector<ResultadoLote>> ler_resultados(std::string_view texto, const std::string& nome) {
    const auto linhas = ler_linhas_de_lote(texto, nome, false);
    if (!linhas) return linhas.erro();
    std::vector<ResultadoLote> resultados;
    for (const LinhaDeLote& l : *linhas) {
        const Metodo m = metodo_de(l.resultado);
        const Comum& c = comum(l.resultado);
        resultados.push_back({chave_do_lote(m, c.lote, chave_dos_parametros(c.parametros, m)), nome,
                              l.linha, l.resultado});
    }
    return resultados;
}

namespace {

std::size_t trabalho_de(const ResultadoLote& r) {
    return comum(r.resultado).lote.trabalho;
}

std::string lugar_de(const ResultadoLote& r) {
    return r.arquivo + ":" + std::to_string(r.linha);
}

// The first field in which two copies of one job differ; none when they are
// the same job (the CPU time aside, which differs between runs).
std::optional<std::string> campo_diferente(const ResultadoLote& a, const ResultadoLote& b) {
    const Json ja = json_do_trabalho(a.resultado);
    const Json jb = json_do_trabalho(b.resultado);
    for (const std::string_view nome : CAMPOS_DO_TRABALHO.first(CAMPOS_DO_TRABALHO.size() - 1)) {
        const std::string n(nome);
        if (ja.contains(n) != jb.contains(n) || (ja.contains(n) && ja[n] != jb[n])) return n;
    }
    return std::nullopt;
}

// The batch's jobs each once, in the order of their job, and what it says of
// the copies and the jobs missing; an error at two copies of a job that differ.
OuErro<Feito> um_lote(const ChaveDoLote& chave, std::vector<ResultadoLote> linhas, Lotes& lotes) {
    // By job, each job's copies in the order they were read.
    std::vector<std::size_t> ordem(linhas.size());
    for (std::size_t i = 0; i < ordem.size(); ++i) ordem[i] = i;
    std::ranges::stable_sort(ordem, {}, [&](std::size_t i) { return trabalho_de(linhas[i]); });
    std::vector<ResultadoLote>& unicos = lotes.lotes[chave];
    std::size_t repetidas = 0;
    std::optional<std::size_t> primeira;  // the repeated copy read first
    std::string repete;
    for (std::size_t i : ordem) {
        ResultadoLote& r = linhas[i];
        if (unicos.empty() || trabalho_de(unicos.back()) != trabalho_de(r)) {
            unicos.push_back(std::move(r));
            continue;
        }
        const ResultadoLote& antes = unicos.back();
        const std::string dito = lugar_de(r) + " repete o trabalho " +
                                 std::to_string(trabalho_de(r)) + " de " + lugar_de(antes);
        if (const std::optional<std::string> campo = campo_diferente(antes, r))
            return erro_de_uso(dito + ", mas com outro valor de \"" + *campo + "\" (lote " +
                               descrever_lote(chave) + ")");
        ++repetidas;
        if (!primeira || i < *primeira) {
            primeira = i;
            repete = dito;
        }
    }
    if (OuErro<Feito> conferido = conferir_lote(chave, unicos); !conferido) return conferido;
    const std::string lote = "lote " + descrever_lote(chave) + ": ";
    if (repetidas > 0)
        lotes.avisos.push_back(lote + std::to_string(repetidas) +
                               (repetidas == 1 ? " linha repetida, contada uma vez ("
                                               : " linhas repetidas, contadas uma vez (") +
                               repete + ")");
    if (unicos.size() < chave.trabalhos) {
        std::size_t primeiro = 0;
        while (primeiro < unicos.size() && trabalho_de(unicos[primeiro]) == primeiro) ++primeiro;
        lotes.avisos.push_back(lote + "faltam " + std::to_string(chave.trabalhos - unicos.size()) +
                               " de " + std::to_string(chave.trabalhos) +
                               " trabalhos (o primeiro: " + std::to_string(primeiro) + ")");
    }
    return Feito{};
}

}  // namespace

OuErro<Lotes> separar_lotes(std::vector<ResultadoLote> resultados) {
    std::map<ChaveDoLote, std::vector<ResultadoLote>> todos;
    for (ResultadoLote& r : resultados) todos[r.lote].push_back(std::move(r));
    Lotes lotes;
    for (auto& [chave, linhas] : todos)
        if (OuErro<Feito> feito = um_lote(chave, std::move(linhas), lotes); !feito)
            return feito.erro();
    return lotes;
}

namespace {

constexpr const char* CABECALHO_CSV =
    "metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_mediana,"
    "movimentos_melhor,limpos_mediana,excesso_mediana,primeira_geracao_mediana\n";

std::string linha_csv(const Resumo& r) {
    const auto campo = [](const std::string& s) { return s == "-" ? std::string() : s; };
    return std::string(nome_do_metodo(r.metodo)) + ',' +
           (r.tabuleiro.empty() ? "todos" : r.tabuleiro) + ',' + std::to_string(r.execucoes) + ',' +
           std::to_string(r.resolvidas) + ',' + taxa(r) + ',' +
           campo(texto_da_mediana(r.mediana_movimentos)) + ',' +
           campo(inteiro_ou_traco(r.melhor_movimentos)) + ',' +
           campo(texto_da_mediana(r.mediana_limpos)) + ',' +
           campo(texto_da_mediana(r.mediana_excesso)) + ',' +
           campo(texto_da_mediana(r.mediana_primeira_geracao)) + '\n';
}

// The method column as wide as the longest name among the rows, and never
// narrower than it was before the searches came, so that a table of the
// first three methods reads as it always has.
constexpr int LARGURA_MINIMA_DO_METODO = 9;

int largura_do_metodo(const std::vector<Resumo>& resumos) {
    std::size_t largura = LARGURA_MINIMA_DO_METODO;
    for (const Resumo& r : resumos) largura = std::max(largura, nome_do_metodo(r.metodo).size());
    return static_cast<int>(largura);
}

std::string cabecalho_alinhado(int largura_metodo) {
    char linha[192];
    std::snprintf(linha, sizeof linha, "%-*s %-10s %9s %8s %9s %7s %9s %9s %11s\n", largura_metodo,
                  "metodo", "tabuleiro", "execucoes", "sucesso", "mov.med.", "melhor", "limp.med.",
                  "exc.med.", "1a ger.med.");
    return linha;
}

std::string linha_alinhada(const Resumo& r, int largura_metodo) {
    char linha[192];
    std::snprintf(linha, sizeof linha, "%-*s %-10s %9d %8s %9s %7s %9s %9s %11s\n", largura_metodo,
                  std::string(nome_do_metodo(r.metodo)).c_str(),
                  r.tabuleiro.empty() ? "todos" : r.tabuleiro.c_str(), r.execucoes,
                  (taxa(r) + "%").c_str(), texto_da_mediana(r.mediana_movimentos).c_str(),
                  inteiro_ou_traco(r.melhor_movimentos).c_str(),
                  texto_da_mediana(r.mediana_limpos).c_str(),
                  texto_da_mediana(r.mediana_excesso).c_str(),
                  texto_da_mediana(r.mediana_primeira_geracao).c_str());
    return linha;
}

}  // namespace

void imprimir_resumos(const std::vector<Resumo>& resumos, bool csv, std::ostream& out) {
    const int largura = largura_do_metodo(resumos);
    out << (csv ? CABECALHO_CSV : cabecalho_alinhado(largura));
    for (const Resumo& r : resumos) out << (csv ? linha_csv(r) : linha_alinhada(r, largura));
}

void imprimir_varredura(const Varredura& v, bool por_tabuleiro, std::ostream& out) {
    // A column per varying parameter, as wide as its name or its widest value.
    std::vector<std::size_t> larguras;
    for (std::size_t variavel : v.variam) {
        std::size_t largura = nome_do_variavel(variavel).size();
        for (const Combinacao& c : v.combinacoes)
            largura = std::max(largura, valor_do_variavel(c, variavel).value_or("-").size());
        larguras.push_back(largura);
    }
    const auto colunas = [&](const auto& texto_de) {
        std::string linha;
        for (std::size_t k = 0; k < v.variam.size(); ++k) {
            const std::string texto = texto_de(v.variam[k]);
            linha += std::string(larguras[k] - texto.size(), ' ') + texto + ' ';
        }
        return linha;
    };
    // Each combination's rows, as wide as the widest method among all of them.
    std::vector<std::pair<std::string, Resumo>> linhas;
    for (const Combinacao& c : v.combinacoes) {
        const std::string parametros = colunas(
            [&c](std::size_t variavel) { return valor_do_variavel(c, variavel).value_or("-"); });
        for (Resumo& r : resumir_lote(c.linhas))
            if (por_tabuleiro || r.tabuleiro.empty()) linhas.emplace_back(parametros, std::move(r));
    }
    std::vector<Resumo> resumos;
    for (const auto& [parametros, r] : linhas) resumos.push_back(r);
    const int largura = largura_do_metodo(resumos);
    out << colunas(nome_do_variavel) << cabecalho_alinhado(largura);
    for (const auto& [parametros, r] : linhas) out << parametros << linha_alinhada(r, largura);
}

namespace {

// The files to read, in order ("-": standard input), once the command line
// is checked: no empty name, not both --geral and --por-tabuleiro, and no
// chart written over an input.
OuErro<std::vector<std::string>> ler_pedido(const OpcoesResumo& opcoes) {
    std::vector<std::string> arquivos = opcoes.arquivos;
    if (arquivos.empty()) arquivos.push_back("-");
    for (const std::string& nome : arquivos)
        if (nome.empty()) return erro_de_uso("o argumento ARQUIVO recebeu um valor vazio");
    if (opcoes.geral && opcoes.por_tabuleiro)
        return erro_de_uso(
            "--geral (so a linha do todo) e --por-tabuleiro (tambem a de cada tabuleiro) se "
            "contradizem: de uma delas");
    if (opcoes.por_distancia && (opcoes.geral || opcoes.por_tabuleiro))
        return erro_de_uso(std::string("--por-distancia (uma linha por distancia otima) e ") +
                           (opcoes.geral ? "--geral (so a linha do todo)"
                                         : "--por-tabuleiro (uma linha por tabuleiro)") +
                           " se contradizem: de uma delas");
    for (const std::string& nome : arquivos)
        if (!opcoes.svg.empty() && opcoes.svg != "-" && nome != "-" &&
            mesmo_arquivo(nome, opcoes.svg))
            return erro_de_uso("--svg e a entrada sao o mesmo arquivo (" + opcoes.svg +
                               "): o grafico apagaria as linhas");
    return arquivos;
}

std::string nome_lido(const std::string& nome) {
    return nome == "-" ? "(entrada)" : nome;
}

// The files once each, in the order first given, with a warning for each
// one given again (under another name too: ./a.jsonl is a.jsonl).
std::vector<std::string> uma_vez_cada(const std::vector<std::string>& arquivos,
                                      std::vector<std::string>& avisos) {
    std::vector<std::string> unicos;
    for (const std::string& nome : arquivos) {
        const auto mesmo = [&nome](const std::string& outro) {
            return nome == "-" || outro == "-" ? nome == outro : mesmo_arquivo(nome, outro);
        };
        if (std::ranges::none_of(unicos, mesmo)) {
            unicos.push_back(nome);
            continue;
        }
        const std::string aviso = nome_lido(nome) + " dado mais de uma vez: lido uma vez";
        if (std::ranges::find(avisos, aviso) == avisos.end()) avisos.push_back(aviso);
    }
    return unicos;
}

// Every job of every file, in order; an error at the first file that cannot
// be read or holds a line that is no job, or when there is no job at all.
OuErro<std::vector<ResultadoLote>> ler_os_arquivos(const std::vector<std::string>& arquivos) {
    std::vector<ResultadoLote> resultados;
    for (const std::string& nome : arquivos) {
        const OuErro<std::string> texto = ler_arquivo(nome);
        if (!texto) return texto.erro();
        const OuErro<std::vector<ResultadoLote>> lidos = ler_resultados(*texto, nome_lido(nome));
        if (!lidos) return lidos.erro();
        resultados.insert(resultados.end(), lidos->begin(), lidos->end());
    }
    if (resultados.empty()) return Erro{STATUS_USO, "nenhum resultado de lote na entrada"};
    return resultados;
}

// One table of the output: a sweep, or the batches of one set of parameters
// (a row per method), under the key they share.
struct Tabela {
    ChaveDoLote chave;
    Varredura varredura;                // no `variam`: not a sweep
    std::vector<ResultadoLote> linhas;  // when not a sweep
};

struct Tabelas {
    std::size_t estudos = 0;  // seeds, boards and runs told apart
    std::vector<Tabela> tabelas;
};

// Batches that differ in their method alone share one table, a row per
// method; those of one study that differ in their parameters too (a sweep)
// share one, a row per combination and method.
Tabelas agrupar(const std::map<ChaveDoLote, std::vector<ResultadoLote>>& lotes) {
    std::map<ChaveDoLote, std::map<ChaveDoLote, std::vector<ResultadoLote>>> estudos;
    for (const auto& [chave, linhas] : lotes) {
        ChaveDoLote estudo = chave;
        estudo.metodo = Metodo{};
        estudo.parametros.clear();
        estudos[estudo][chave] = linhas;
    }
    // Each study with its sweep, or, when no parameter varies in it, a table
    // per set of parameters as batches of different methods state them.
    Tabelas t{estudos.size(), {}};
    for (const auto& [estudo, lotes_do_estudo] : estudos) {
        Varredura varredura = juntar_varredura(lotes_do_estudo);
        if (!varredura.variam.empty()) {
            t.tabelas.push_back({estudo, std::move(varredura), {}});
            continue;
        }
        std::map<ChaveDoLote, std::vector<ResultadoLote>> sem_metodo;
        for (const auto& [chave, linhas] : lotes_do_estudo) {
            ChaveDoLote k = chave;
            k.metodo = Metodo{};
            sem_metodo[k].insert(sem_metodo[k].end(), linhas.begin(), linhas.end());
        }
        for (auto& [k, linhas] : sem_metodo) t.tabelas.push_back({k, {}, std::move(linhas)});
    }
    return t;
}

// Whether the first table is one the chart draws, or why the tables hold no
// chart to draw: more than one study, no sweep, or a sweep the chart refuses.
OuErro<Feito> grafico_possivel(const Tabelas& t) {
    std::size_t varreduras = 0;
    for (const Tabela& tabela : t.tabelas) varreduras += tabela.varredura.variam.empty() ? 0 : 1;
    std::optional<std::string> motivo;
    if (t.estudos > 1)
        motivo = "as linhas lidas sao de " + std::to_string(t.estudos) +
                 " estudos (sementes, tabuleiros ou execucoes diferentes), e o grafico desenha um";
    else if (varreduras == 0)
        motivo = recusa_do_grafico(Varredura{});
    else
        motivo = recusa_do_grafico(t.tabelas.front().varredura);
    if (!motivo) return Feito{};
    return erro_de_uso("--svg: " + *motivo);
}

// The columns that say which batch a row is of, before the figures: the
// batch's seed, boards, runs and jobs, and every parameter (empty where the
// row's method does not read it).
std::string cabecalho_do_lote_csv() {
    std::string cabecalho = "lote_semente,lote_tabuleiros,lote_execucoes,lote_trabalhos,";
    for (std::size_t variavel = 0; variavel < PARAMETROS.size(); ++variavel)
        cabecalho += nome_do_variavel(variavel) + ',';
    return cabecalho;
}

std::string colunas_do_lote_csv(const ChaveDoLote& chave, const Combinacao& c) {
    std::string colunas = std::to_string(chave.semente) + ',' + chave.tabuleiros + ',' +
                          std::to_string(chave.execucoes) + ',' + std::to_string(chave.trabalhos) +
                          ',';
    for (std::size_t variavel = 0; variavel < PARAMETROS.size(); ++variavel)
        colunas += valor_do_variavel(c, variavel).value_or("") + ',';
    return colunas;
}

// Every table as one CSV table under one header, each row with its batch:
// a sweep's rows as its combinations, the others as their batch's methods.
void imprimir_csv(const std::vector<Tabela>& tabelas, const OpcoesResumo& opcoes,
                  std::ostream& out) {
    out << cabecalho_do_lote_csv() << CABECALHO_CSV;
    for (const Tabela& t : tabelas) {
        const bool varredura = !t.varredura.variam.empty();
        std::vector<Combinacao> combinacoes = t.varredura.combinacoes;
        if (!varredura)
            for (Metodo m : METODOS) combinacoes.push_back({m, parametros_da_chave(t.chave), {}});
        const bool por_tabuleiro = varredura ? opcoes.por_tabuleiro : !opcoes.geral;
        for (const Combinacao& c : combinacoes)
            for (const Resumo& r : resumir_lote(varredura ? c.linhas : t.linhas))
                if (r.metodo == c.metodo && (por_tabuleiro || r.tabuleiro.empty()))
                    out << colunas_do_lote_csv(t.chave, c) << linha_csv(r);
    }
}

void imprimir_tabelas(const std::vector<Tabela>& tabelas, const OpcoesResumo& opcoes,
                      std::ostream& out) {
    if (opcoes.csv) return imprimir_csv(tabelas, opcoes, out);
    for (const Tabela& t : tabelas) {
        std::string titulo = descrever_lote(t.chave);
        titulo = titulo.substr(titulo.find(", ") + 2);  // no method: the rows name it
        if (t.varredura.variam.empty()) {
            if (tabelas.size() > 1) out << "lote: " << titulo << '\n';
            std::vector<Resumo> resumos = resumir_lote(t.linhas);
            if (opcoes.geral)
                std::erase_if(resumos, [](const Resumo& r) { return !r.tabuleiro.empty(); });
            imprimir_resumos(resumos, false, out);
            continue;
        }
        // The parameters every combination shares: the rows say the others.
        const nlohmann::ordered_json fixos = json_dos_parametros(t.varredura.fixos);
        if (!fixos.empty()) titulo += ", parametros fixos " + fixos.dump();
        if (tabelas.size() > 1 || !fixos.empty()) out << "lote: " << titulo << '\n';
        imprimir_varredura(t.varredura, opcoes.por_tabuleiro, out);
    }
}

// The chart that `escrever` draws to `svg` ("-": `out`), and under the table
// (`tabela`) the line that names its file.
OuErro<Feito> escrever_grafico(const std::function<void(std::ostream&)>& escrever,
                               const std::string& svg, std::ostream& out, std::ostream& tabela) {
    if (svg == "-") {
        escrever(out);
        return Feito{};
    }
    if (OuErro<Feito> escrito = escrever_arquivo(svg, escrever); !escrito) return escrito;
    tabela << "grafico: " << svg << '\n';
    return Feito{};
}

// The columns of the table by distance, each once: its name in the header
// of the aligned table and in the CSV's, and its text in a row ("" for a
// figure it has not), aligned or not.
struct ColunaPorDistancia {
    std::string_view alinhada, csv;
    std::string (*texto)(const SerieDaDistancia&, const FigurasDaDistancia&, bool alinhada);
};

std::string ou_nada(std::string texto, bool alinhada) {
    return texto == "-" && !alinhada ? std::string() : texto;
}

constexpr ColunaPorDistancia COLUNAS_POR_DISTANCIA[] = {
    {"metodo", "metodo",
     [](const SerieDaDistancia& s, const FigurasDaDistancia&, bool alinhada) {
         return alinhada ? s.nome() : std::string(nome_do_metodo(s.metodo));
     }},
    {"", "parametros",
     [](const SerieDaDistancia& s, const FigurasDaDistancia&, bool) { return s.parametros; }},
    {"distancia", "distancia",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool) {
         return std::to_string(f.distancia);
     }},
    {"execucoes", "execucoes",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool) {
         return std::to_string(f.execucoes);
     }},
    {"", "resolvidas",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool) {
         return std::to_string(f.resolvidas);
     }},
    {"sucesso", "sucesso",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return texto_do_sucesso(f.resolvidas, f.execucoes) + (alinhada ? "%" : "");
     }},
    {"ger.media", "gerados_media",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return ou_nada(texto_da_media(f.media_gerados), alinhada);
     }},
    {"ger.med.", "gerados_mediana",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return ou_nada(texto_da_mediana(f.mediana_gerados), alinhada);
     }},
    {"b*.media", "ramificacao_media",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return ou_nada(texto_da_media(f.media_ramificacao, CASAS_DA_RAMIFICACAO), alinhada);
     }},
    {"exc.media", "excesso_media",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return ou_nada(texto_da_media(f.media_excesso), alinhada);
     }},
    {"exc.med.", "excesso_mediana",
     [](const SerieDaDistancia&, const FigurasDaDistancia& f, bool alinhada) {
         return ou_nada(texto_da_mediana(f.mediana_excesso), alinhada);
     }},
};

void imprimir_por_distancia_csv(const std::vector<SerieDaDistancia>& series, std::ostream& out) {
    const auto linha = [&out](const auto& texto_da_coluna) {
        for (std::size_t k = 0; k < std::size(COLUNAS_POR_DISTANCIA); ++k)
            out << (k ? "," : "") << texto_da_coluna(COLUNAS_POR_DISTANCIA[k]);
        out << '\n';
    };
    linha([](const ColunaPorDistancia& c) { return c.csv; });
    for (const SerieDaDistancia& s : series)
        for (const FigurasDaDistancia& f : s.figuras)
            linha([&](const ColunaPorDistancia& c) { return c.texto(s, f, false); });
}

// Each column as wide as its name or its widest text, two spaces apart; the
// series' name to the left, the figures to the right. A column the aligned
// table has not (no name: the CSV's alone) is left out.
void imprimir_por_distancia_alinhada(const std::vector<SerieDaDistancia>& series,
                                     std::ostream& out) {
    std::vector<std::vector<std::string>> linhas(1);
    for (const ColunaPorDistancia& c : COLUNAS_POR_DISTANCIA)
        if (!c.alinhada.empty()) linhas[0].emplace_back(c.alinhada);
    for (const SerieDaDistancia& s : series)
        for (const FigurasDaDistancia& f : s.figuras) {
            std::vector<std::string>& linha = linhas.emplace_back();
            for (const ColunaPorDistancia& c : COLUNAS_POR_DISTANCIA)
                if (!c.alinhada.empty()) linha.push_back(c.texto(s, f, true));
        }
    std::vector<std::size_t> larguras(linhas[0].size(), 0);
    for (const std::vector<std::string>& linha : linhas)
        for (std::size_t k = 0; k < linha.size(); ++k)
            larguras[k] = std::max(larguras[k], linha[k].size());
    for (const std::vector<std::string>& linha : linhas) {
        std::string texto = linha[0] + std::string(larguras[0] - linha[0].size(), ' ');
        for (std::size_t k = 1; k < linha.size(); ++k)
            texto += "  " + std::string(larguras[k] - linha[k].size(), ' ') + linha[k];
        out << texto << '\n';
    }
}

}  // namespace

void imprimir_por_distancia(const std::vector<SerieDaDistancia>& series, bool csv,
                            std::ostream& out) {
    if (csv)
        imprimir_por_distancia_csv(series, out);
    else
        imprimir_por_distancia_alinhada(series, out);
}

namespace {

// The table by distance of every batch read, and its chart when asked.
int resumir_por_distancia(const Lotes& lotes, const OpcoesResumo& opcoes, Contexto& contexto) {
    const std::vector<SerieDaDistancia> series = por_distancia(lotes.lotes);
    if (!opcoes.svg.empty())
        if (const std::optional<std::string> motivo = recusa_do_grafico_por_distancia(series))
            return relatar(contexto, "resumo", erro_de_uso("--svg: " + *motivo));
    // The chart on standard output leaves the table to standard error.
    std::ostream& out = opcoes.svg == "-" ? contexto.err : contexto.out;
    imprimir_por_distancia(series, opcoes.csv, out);
    if (!out.flush()) return STATUS_FALHA_ES;
    if (!opcoes.svg.empty())
        if (const OuErro<Feito> escrito =
                escrever_grafico([&series](std::ostream& f) { desenhar_por_distancia(series, f); },
                                 opcoes.svg, contexto.out, out);
            !escrito)
            return relatar(contexto, "resumo", escrito.erro());
    return contexto.out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

}  // namespace

int executar_resumo(const OpcoesResumo& opcoes, Contexto& contexto) {
    const OuErro<std::vector<std::string>> arquivos = ler_pedido(opcoes);
    if (!arquivos) return relatar(contexto, "resumo", arquivos.erro());
    std::vector<std::string> repetidos;
    const std::vector<std::string> lidos = uma_vez_cada(*arquivos, repetidos);
    for (const std::string& aviso : repetidos) contexto.err << "Aviso: " << aviso << '\n';
    OuErro<std::vector<ResultadoLote>> resultados = ler_os_arquivos(lidos);
    if (!resultados) return relatar(contexto, "resumo", resultados.erro());

    const OuErro<Lotes> separados = separar_lotes(std::move(*resultados));
    if (!separados) return relatar(contexto, "resumo", separados.erro());
    const Lotes& lotes = *separados;
    for (const std::string& aviso : lotes.avisos) contexto.err << "Aviso: " << aviso << '\n';
    contexto.err.flush();
    if (opcoes.por_distancia) return resumir_por_distancia(lotes, opcoes, contexto);
    const Tabelas tabelas = agrupar(lotes.lotes);
    if (!opcoes.svg.empty())
        if (const OuErro<Feito> possivel = grafico_possivel(tabelas); !possivel)
            return relatar(contexto, "resumo", possivel.erro());

    // The chart on standard output leaves the table to standard error.
    std::ostream& out = opcoes.svg == "-" ? contexto.err : contexto.out;
    imprimir_tabelas(tabelas.tabelas, opcoes, out);
    if (!out.flush()) return STATUS_FALHA_ES;
    if (!opcoes.svg.empty())
        if (const OuErro<Feito> escrito =
                escrever_grafico([&v = tabelas.tabelas.front().varredura](
                                     std::ostream& f) { desenhar_varredura(v, f); },
                                 opcoes.svg, contexto.out, out);
            !escrito)
            return relatar(contexto, "resumo", escrito.erro());
    return contexto.out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_resumo(CLI::App& app, Contexto& contexto) {
    auto opcoes = std::make_shared<OpcoesResumo>();
    CLI::App* comando = app.add_subcommand(
        "resumo",
        "Le as linhas JSON de um lote (suas partes, em qualquer ordem) e mostra, por tabuleiro e "
        "no todo de cada metodo: execucoes, taxa de sucesso, mediana e melhor numero de "
        "movimentos, mediana dos movimentos limpos (genetico), mediana do excesso sobre o otimo "
        "e da primeira geracao com solucao. Lotes de uma varredura (oito lote com listas de "
        "valores) numa tabela so, uma linha por combinacao de parametros e metodo, com uma "
        "coluna por parametro que varia.");
    comando
        ->add_option("ARQUIVO", opcoes->arquivos,
                     "Arquivos JSON Lines de oito lote (- ou nenhum: a entrada)")
        ->type_name("ARQUIVO");
    comando->add_flag("--csv", opcoes->csv, "Uma tabela CSV, com cabecalho");
    comando->add_flag("--geral", opcoes->geral, "So a linha do todo de cada metodo");
    comando->add_flag("--por-tabuleiro", opcoes->por_tabuleiro,
                      "Numa varredura, tambem as linhas de cada tabuleiro de cada combinacao (sem "
                      "ela, so a linha do todo de cada uma; fora de varreduras, sempre)");
    comando->add_flag(
        "--por-distancia", opcoes->por_distancia,
        "Uma linha por metodo (e por valor dos parametros que variam entre os seus lotes, como "
        "\"aestrela heuristica=trocadas_sem_branco\") e por distancia otima dos tabuleiros, de "
        "todos os lotes lidos: execucoes, taxa de sucesso, media e mediana dos nos gerados e "
        "media do fator de ramificacao efetivo b* (so as buscas que os contam), media e mediana "
        "do excesso sobre o otimo; nos, b* e excesso sobre as execucoes resolvidas (o "
        "aprofundamento que esgota o orcamento conta so como execucao sem sucesso). Com --svg, o "
        "grafico dos nos gerados (escala logaritmica) e de b* contra a distancia");
    comando
        ->add_option(
            "--svg", opcoes->svg,
            "Arquivo do grafico de uma varredura: taxa de sucesso e excesso mediano sobre o "
            "otimo contra o primeiro parametro que varia, uma linha por valor dos outros (com "
            "--por-distancia, o seu grafico; -: a saida, e a tabela vai para a saida de erros)")
        ->type_name("ARQUIVO");
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_resumo(*opcoes, contexto); });
}
