// `oito resumo` on a sweep, run as a user runs it: a hand-made sweep of
// populacao 250 and 1000 by elite 25 and 100 (two jobs each) whose rows and
// chart are worked out by hand, and the faults of --svg.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "oito_processo.h"
#include "xml.h"

namespace {

std::string pasta_temporaria() {
    char nome[] = "/tmp/oito-varredura-XXXXXX";
    return mkdtemp(nome);
}

// One genetico job of the sweep: its parameters as the line states them
// (nothing for the defaults, populacao 1000 and elite 100), job 0 on menu
// board 2 (724506831, 26 moves from the goal) and job 1 on menu board 1
// (102345678, 1 move); a solved job with its moves, cleaned moves, excess and
// first generation (the best record's too). The seeds and the boards'
// fingerprint are those `lote --semente 1` gives each combination's jobs
// (SplitMix64 and FNV-1a over the options, worked out apart from the program).
struct Job {
    std::string parametros;
    int trabalho;
    bool resolvido;
    int movimentos = 0, limpos = 0, excesso = 0, primeira = 0;
};

const std::map<std::string, std::array<std::uint64_t, 2>> SEMENTES = {
    {"", {18077572844119769656u, 5506658346906905881u}},
    {R"({"elite":25})", {4711153029264798228u, 3248413840941296967u}},
    {R"({"populacao":250,"elite":25})", {4541471920160727155u, 14551139469301326209u}},
    {R"({"populacao":250})", {14624313628843377153u, 13558191115872543043u}},
};

std::string linha(const Job& j) {
    const auto n = [&j](int v) { return j.resolvido ? std::to_string(v) : std::string("null"); };
    return std::string(R"({"tabuleiro":")") + (j.trabalho == 0 ? "724506831" : "102345678") +
           R"(","metodo":"genetico","semente":)" +
           std::to_string(SEMENTES.at(j.parametros)[static_cast<std::size_t>(j.trabalho)]) +
           R"(,"resolvido":)" + (j.resolvido ? "true" : "false") + R"(,"movimentos":)" +
           n(j.movimentos) + R"(,"movimentos_limpos":)" + n(j.limpos) + R"(,"otimo":)" +
           (j.trabalho == 0 ? "26" : "1") + R"(,"excesso":)" + n(j.excesso) + R"(,"geracao":)" +
           n(j.primeira) + R"(,"primeira_geracao":)" + n(j.primeira) +
           (j.parametros.empty() ? "" : R"(,"parametros":)" + j.parametros) +
           R"(,"lote_semente":1,"lote_tabuleiros":"2f678246c56b374e","execucoes":1,"trabalho":)" +
           std::to_string(j.trabalho) + R"(,"trabalhos":2})";
}

// In no order: populacao 1000 before 250 (as text, "1000" < "250"), each
// combination's jobs apart. By hand:
//   250 x 25:   both solved, moves {30, 3}, cleaned {28, 1}, excess {4, 2}, first {100, 2}
//   250 x 100:  one solved (32, 26, 6, 50), one not: 50%
//   1000 x 25:  both solved, moves {26, 3}, cleaned {26, 1}, excess {0, 2}, first {10, 0}
//   1000 x 100: neither solved: 0%, no medians
const std::vector<Job> VARREDURA = {
    {R"({"elite":25})", 1, true, 3, 1, 2, 0},
    {"", 0, false},
    {R"({"populacao":250,"elite":25})", 0, true, 30, 28, 4, 100},
    {R"({"populacao":250})", 1, false},
    {R"({"elite":25})", 0, true, 26, 26, 0, 10},
    {R"({"populacao":250,"elite":25})", 1, true, 3, 1, 2, 2},
    {"", 1, false},
    {R"({"populacao":250})", 0, true, 32, 26, 6, 50},
};

const std::string TABELA =
    "populacao elite metodo    tabuleiro  execucoes  sucesso  mov.med.  melhor limp.med.  "
    "exc.med. 1a ger.med.\n"
    "      250    25 genetico  todos              2   100.0%      16.5       3      14.5         "
    "3          51\n"
    "      250   100 genetico  todos              2    50.0%        32      32        26         "
    "6          50\n"
    "     1000    25 genetico  todos              2   100.0%      14.5       3      13.5         "
    "1           5\n"
    "     1000   100 genetico  todos              2     0.0%         -       -         -         "
    "-           -\n";

// The same with each combination's boards, in menu order
// (102345678 is menu board 1, 724506831 board 2), as one CSV table: each row
// first says its batch (seed, boards' fingerprint, runs, jobs) and every
// parameter (the defaults of `lote --help` where the sweep leaves them; no
// depth limit, which the genetic search does not read).
std::string csv_do_lote(const std::string& populacao, const std::string& elite) {
    return "1,2f678246c56b374e,1,2," + populacao + ",90,1500," + elite +
           ",10,36,18,36,18,2,,,,012345678,";
}
const std::string CSV_POR_TABULEIRO =
    "lote_semente,lote_tabuleiros,lote_execucoes,lote_trabalhos,populacao,cromossomo,geracoes,"
    "elite,pares,corte,mutantes,peso_trocadas,peso_manhattan,peso_inversoes,profundidade,"
    "heuristica,orcamento,objetivo,metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_"
    "mediana,"
    "movimentos_melhor,limpos_mediana,excesso_mediana,primeira_geracao_mediana\n" +
    csv_do_lote("250", "25") + "genetico,102345678,1,1,100.0,3,3,1,2,2\n" +
    csv_do_lote("250", "25") + "genetico,724506831,1,1,100.0,30,30,28,4,100\n" +
    csv_do_lote("250", "25") + "genetico,todos,2,2,100.0,16.5,3,14.5,3,51\n" +
    csv_do_lote("250", "100") + "genetico,102345678,1,0,0.0,,,,,\n" + csv_do_lote("250", "100") +
    "genetico,724506831,1,1,100.0,32,32,26,6,50\n" + csv_do_lote("250", "100") +
    "genetico,todos,2,1,50.0,32,32,26,6,50\n" + csv_do_lote("1000", "25") +
    "genetico,102345678,1,1,100.0,3,3,1,2,0\n" + csv_do_lote("1000", "25") +
    "genetico,724506831,1,1,100.0,26,26,26,0,10\n" + csv_do_lote("1000", "25") +
    "genetico,todos,2,2,100.0,14.5,3,13.5,1,5\n" + csv_do_lote("1000", "100") +
    "genetico,102345678,1,0,0.0,,,,,\n" + csv_do_lote("1000", "100") +
    "genetico,724506831,1,0,0.0,,,,,\n" + csv_do_lote("1000", "100") +
    "genetico,todos,2,0,0.0,,,,,\n";

class OitoVarredura : public ::testing::Test {
  protected:
    void SetUp() override {
        pasta_ = pasta_temporaria();
        std::ofstream f(arquivo());
        for (const Job& j : VARREDURA) f << linha(j) << '\n';
    }
    void TearDown() override {
        for (const char* f : {"v.jsonl", "s.jsonl", "v.svg", "v.png"})
            std::remove((pasta_ + "/" + f).c_str());
        std::remove(pasta_.c_str());
    }
    std::string arquivo() const { return pasta_ + "/v.jsonl"; }
    std::string svg() const { return pasta_ + "/v.svg"; }
    std::string pasta_;
};

TEST_F(OitoVarredura, OneRowPerCombinationInNumericOrder) {
    const Execucao tabela = oito("resumo " + arquivo());
    EXPECT_EQ(tabela.status, 0) << tabela.erros;
    EXPECT_EQ(tabela.erros, "");
    EXPECT_EQ(tabela.saida, TABELA);
    // --geral asks for what a sweep shows anyway.
    EXPECT_EQ(oito("resumo --geral " + arquivo()).saida, TABELA);
    const Execucao csv = oito("resumo --csv --por-tabuleiro " + arquivo());
    EXPECT_EQ(csv.status, 0) << csv.erros;
    EXPECT_EQ(csv.saida, CSV_POR_TABULEIRO);
}

// A panel's lines: each group of class "serie" after the panel's id, as its
// polyline's points.
std::vector<std::vector<std::pair<double, double>>> linhas_do_painel(const std::string& svg,
                                                                     const std::string& id) {
    std::vector<std::vector<std::pair<double, double>>> linhas;
    const std::size_t de = svg.find("<g id=\"" + id + "\"");
    if (de == std::string::npos) return linhas;
    const std::size_t ate = std::min(svg.find("<g id=\"eixos-", de), svg.size());
    for (std::size_t at = svg.find("class=\"serie\"", de); at < ate;
         at = svg.find("class=\"serie\"", at + 1)) {
        const std::size_t p = svg.find("points=\"", at) + 8;
        std::stringstream pontos(svg.substr(p, svg.find('"', p) - p));
        linhas.emplace_back();
        double x, y;
        char virgula;
        while (pontos >> x >> virgula >> y) linhas.back().emplace_back(x, y);
    }
    return linhas;
}

// The baseline of the y axis's label `rotulo` in the group `id`.
double y_do_rotulo(const std::string& svg, const std::string& id, const std::string& rotulo) {
    const std::size_t de = svg.find("<g id=\"" + id + "\"");
    const std::size_t at = svg.find("text-anchor=\"end\">" + rotulo + "<", de);
    if (de == std::string::npos || at == std::string::npos) return -1;
    const std::size_t y = svg.rfind(" y=\"", at) + 4;
    return std::stod(svg.substr(y));
}

TEST_F(OitoVarredura, TheChartDrawsTheRatesAndExcessOfEachCombination) {
    const Execucao r = oito("resumo --svg " + svg() + " " + arquivo());
    ASSERT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.saida, TABELA + "grafico: " + svg() + "\n");
    const std::string texto = ler_arquivo(svg());
    EXPECT_EQ(erro_de_xml(texto), "");
    EXPECT_LT(texto.find(">elite 25<"), texto.find(">elite 100<"));
    EXPECT_NE(texto.find(">populacao<"), std::string::npos);
    EXPECT_NE(texto.find(">Sucesso e excesso por populacao (genetico, 4 combinações)<"),
              std::string::npos);
    EXPECT_NE(texto.find(">Excesso mediano sobre o ótimo (execuções resolvidas)<"),
              std::string::npos);
    EXPECT_NE(texto.find(">excesso (movimentos)<"), std::string::npos);

    // One line per elite, a point per population; in SVG, up is a smaller y.
    const auto sucesso = linhas_do_painel(texto, "sucesso");
    ASSERT_EQ(sucesso.size(), 2u);
    ASSERT_EQ(sucesso[0].size(), 2u);
    ASSERT_EQ(sucesso[1].size(), 2u);
    for (const auto& l : sucesso) EXPECT_LT(l[0].first, l[1].first);  // 250 left of 1000
    const double y100 = sucesso[0][0].second;
    EXPECT_EQ(sucesso[0][1].second, y100);                  // elite 25: 100%, 100%
    EXPECT_LT(y100, sucesso[1][0].second);                  // elite 100 at 250: 50%, lower
    EXPECT_LT(sucesso[1][0].second, sucesso[1][1].second);  // and 0% lower still
    // On the axis: 100% and 0% where their labels are (4 px above the
    // labels' baseline), 50% halfway between.
    const double rotulo_100 = y_do_rotulo(texto, "eixos-sucesso", "100");
    const double rotulo_0 = y_do_rotulo(texto, "eixos-sucesso", "0");
    EXPECT_NEAR(y100, rotulo_100 - 4, 0.2);
    EXPECT_NEAR(sucesso[1][1].second, rotulo_0 - 4, 0.2);
    EXPECT_NEAR(sucesso[1][0].second, (rotulo_100 + rotulo_0) / 2 - 4, 0.2);

    // Excess: elite 25 has 3 then 1; elite 100 only 6 at 250 (no run of
    // 1000 x 100 solved).
    const auto excesso = linhas_do_painel(texto, "excesso");
    ASSERT_EQ(excesso.size(), 2u);
    ASSERT_EQ(excesso[0].size(), 2u);
    ASSERT_EQ(excesso[1].size(), 1u);
    EXPECT_LT(excesso[1][0].second, excesso[0][0].second);  // 6 above 3
    EXPECT_LT(excesso[0][0].second, excesso[0][1].second);  // 3 above 1
    // A linear scale: 6 - 3 is 1.5 times 3 - 1.
    EXPECT_NEAR(excesso[0][0].second - excesso[1][0].second,
                1.5 * (excesso[0][1].second - excesso[0][0].second), 0.3);

    ASSERT_EQ(std::system(("rsvg-convert " + svg() + " -o " + pasta_ + "/v.png").c_str()), 0);
}

TEST_F(OitoVarredura, TheChartOnStandardOutputLeavesTheTableToStandardError) {
    const Execucao r = oito("resumo --svg - " + arquivo());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, TABELA);
    EXPECT_EQ(erro_de_xml(r.saida), "");
    EXPECT_EQ(linhas_do_painel(r.saida, "sucesso").size(), 2u);
}

TEST_F(OitoVarredura, WhatTheChartRefuses) {
    // A batch with no parameter that varies: the 250 x 25 combination alone.
    const std::string sozinho = pasta_ + "/s.jsonl";
    {
        std::ofstream f(sozinho);
        f << linha(VARREDURA[2]) << '\n' << linha(VARREDURA[5]) << '\n';
    }
    const std::tuple<std::string, int, std::string> casos[] = {
        {"resumo --svg /dev/null " + sozinho, 2,
         "Erro: --svg: nenhum parametro varia entre as linhas lidas (veja: oito resumo --help)\n"},
        {"resumo --svg '' " + arquivo(), 2,
         "Erro: a opcao --svg recebeu um valor vazio (veja: oito resumo --help)\n"},
        {"resumo --svg " + arquivo() + " " + arquivo(), 2,
         "Erro: --svg e a entrada sao o mesmo arquivo (" + arquivo() +
             "): o grafico apagaria as linhas (veja: oito resumo --help)\n"},
        {"resumo --svg /dev/full " + arquivo(), 1, "Erro: nao foi possivel escrever /dev/full: "},
        {"resumo --svg /nao/existe/v.svg " + arquivo(), 1,
         "Erro: nao foi possivel escrever /nao/existe/v.svg: No such file or directory\n"},
    };
    for (const auto& [argumentos, status, erro] : casos) {
        SCOPED_TRACE(argumentos);
        const Execucao r = oito(argumentos);
        EXPECT_EQ(r.status, status);
        EXPECT_EQ(r.erros.substr(0, erro.size()), erro) << r.erros;
    }
    // The input is untouched by the refusal.
    EXPECT_EQ(ler_arquivo(arquivo()).substr(0, linha(VARREDURA[0]).size()), linha(VARREDURA[0]));
}

// The x axis's tick labels of a group of axes: its texts at the middle of a
// tick, of the axes' own size (the axis's name is larger).
std::vector<ElementoXml> rotulos_x(const std::string& svg, const std::string& eixos) {
    std::vector<ElementoXml> rotulos;
    for (const ElementoXml& t : elementos_em(svg, eixos, "text"))
        if (t.atributos.count("text-anchor") && t.atributos.at("text-anchor") == "middle" &&
            !t.atributos.count("font-size"))
            rotulos.push_back(t);
    return rotulos;
}

// Whether labels of 12-pixel text, each character at most 0.6 of that wide
// (a digit of any common sans-serif is narrower), centred where they stand,
// leave room between each and the next.
void rotulos_apartados(const std::vector<ElementoXml>& rotulos) {
    constexpr double LETRA = 0.6 * 12;
    for (std::size_t k = 1; k < rotulos.size(); ++k) {
        const ElementoXml& a = rotulos[k - 1];
        const ElementoXml& b = rotulos[k];
        const double meias = LETRA * static_cast<double>(a.texto.size() + b.texto.size()) / 2;
        EXPECT_GE(b.numero("x") - a.numero("x"), meias + 2) << a.texto << " and " << b.texto;
    }
}

// A sweep over values of a wide range, near ones among them, by a whole
// batch each: every value's label stands clear of the next, in order, and
// each point stands at its value's label.
TEST_F(OitoVarredura, ValuesOfAWideRangeKeepTheirLabelsApart) {
    const std::string pequeno = " --tabuleiros aleatorios:2 --cromossomo 30 --corte 10 ";
    const std::pair<std::string, std::vector<std::string>> casos[] = {
        {"--geracoes 0,5,2000 --populacao 20 --elite 5 --pares 2 --mutantes 2", {"0", "5", "2000"}},
        {"--populacao 100,101,5000 --geracoes 2 --elite 5 --pares 2 --mutantes 2",
         {"100", "101", "5000"}},
        {"--geracoes 0,1,2,3,1000 --populacao 20 --elite 5 --pares 2 --mutantes 2",
         {"0", "1", "2", "3", "1000"}},
    };
    for (const auto& [opcoes, valores] : casos) {
        SCOPED_TRACE(opcoes);
        const Execucao lote = oito("lote" + pequeno + opcoes + " --saida " + arquivo());
        ASSERT_EQ(lote.status, 0) << lote.erros;
        const Execucao r = oito("resumo --svg " + svg() + " " + arquivo());
        ASSERT_EQ(r.status, 0) << r.erros;
        const std::string texto = ler_arquivo(svg());
        ASSERT_EQ(erro_de_xml(texto), "");
        for (const char* painel : {"sucesso", "excesso"}) {
            SCOPED_TRACE(painel);
            const std::vector<ElementoXml> rotulos =
                rotulos_x(texto, "eixos-" + std::string(painel));
            std::vector<std::string> ditos;
            for (const ElementoXml& t : rotulos) ditos.push_back(t.texto);
            EXPECT_EQ(ditos, valores);
            rotulos_apartados(rotulos);
            // Spread evenly: each value in the middle of its own equal share
            // of the plot, which the panel's first grid line spans.
            const ElementoXml grade =
                elementos_em(texto, "eixos-" + std::string(painel), "line").at(0);
            const double esquerda = grade.numero("x1");
            const double parte =
                (grade.numero("x2") - esquerda) / static_cast<double>(valores.size());
            for (std::size_t i = 0; i < rotulos.size(); ++i)
                EXPECT_NEAR(rotulos[i].numero("x"),
                            esquerda + (static_cast<double>(i) + 0.5) * parte, 0.05)
                    << rotulos[i].texto;
            for (const ElementoXml& ponto : elementos_em(texto, painel, "circle")) {
                const auto dito = std::find_if(rotulos.begin(), rotulos.end(), [&](const auto& t) {
                    return std::abs(t.numero("x") - ponto.numero("cx")) < 0.05;
                });
                EXPECT_NE(dito, rotulos.end()) << ponto.numero("cx");
            }
        }
    }
}

// The legend names what its lines differ in, and only that: a sweep of two
// methods whose chart draws the genetic one's line alone names no depth
// limit, which that line has none of.
TEST_F(OitoVarredura, TheLegendNamesOnlyWhatItsLinesDifferIn) {
    const std::string pequeno =
        " --tabuleiros aleatorios:1 --cromossomo 30 --corte 10 --populacao 20 --elite 5 --pares 2 "
        "--saida " +
        arquivo();
    const std::pair<std::string, std::vector<std::string>> casos[] = {
        {"--metodo busca,genetico --geracoes 5,10 --mutantes 2 --profundidade 40,100",
         {"genetico"}},
        {"--metodo busca,genetico --geracoes 5,10 --mutantes 2,3 --profundidade 40,100",
         {"mutantes 2", "mutantes 3"}},
        {"--metodo busca,genetico --profundidade 40,100 --geracoes 5 --mutantes 2", {"busca"}},
    };
    for (const auto& [opcoes, legenda] : casos) {
        SCOPED_TRACE(opcoes);
        const Execucao lote = oito("lote " + opcoes + pequeno);
        ASSERT_EQ(lote.status, 0) << lote.erros;
        const Execucao r = oito("resumo --svg " + svg() + " " + arquivo());
        ASSERT_EQ(r.status, 0) << r.erros;
        std::vector<std::string> nomes;
        for (const ElementoXml& t : elementos_em(ler_arquivo(svg()), "legenda", "text"))
            nomes.push_back(t.texto);
        EXPECT_EQ(nomes, legenda);
    }
}

}  // namespace
