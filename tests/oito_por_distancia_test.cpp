// The table by distance of `oito resumo --por-distancia` and its chart, on
// a small set of batches written by hand whose figures are worked out below:
// boards at distances 0 to 3, nodes chosen so that each run's b* is a whole
// number (d = 1: b* = N; N = 6, d = 2: 1 + 2 + 4 = 7; N = 14, d = 3: 1 + 2 +
// 4 + 8 = 15; N = 258, d = 3: 1 + 6 + 36 + 216 = 259; ...), a run of iterative
// deepening stopped by its budget, a greedy search that overshoots, A* with
// two heuristics, and a second study of one of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "oito/comandos/resumo.h"
#include "oito/graficos/grafico_distancia.h"
#include "oito/graficos/svg.h"
#include "oito/lotes/por_distancia.h"
#include "oito/modelo/tabuleiro.h"
#include "xml.h"

namespace {

using json = nlohmann::ordered_json;

// One run: its board, whether it reached the goal, its moves and its nodes.
struct Execucao {
    std::string tabuleiro;
    int otimo;
    bool resolvido;
    int movimentos;
    std::uint64_t gerados;
    bool esgotado = false;
};

// The boards by their distance, worked out by moving the blank from the goal.
const std::vector<std::string> A1 = {"102345678", "312045678"};
const std::vector<std::string> A2 = {"120345678", "142305678"};
const std::string A3 = "125340678", OUTRO_A3 = "302415678", META = "012345678";

// A batch's lines as `lote` writes them: its boards in order, one run each.
std::string lote(const std::string& metodo, const json& parametros, std::uint64_t semente,
                 const std::vector<Execucao>& execucoes) {
    std::vector<Puzzle> tabuleiros;
    for (const Execucao& e : execucoes) tabuleiros.push_back(*ler_tabuleiro(e.tabuleiro));
    const std::string impressao = impressao_dos_tabuleiros(tabuleiros);
    std::string texto;
    for (std::size_t k = 0; k < execucoes.size(); ++k) {
        const Execucao& e = execucoes[k];
        json j;
        j["tabuleiro"] = e.tabuleiro;
        j["metodo"] = metodo;
        j["resolvido"] = e.resolvido;
        j["movimentos"] = e.resolvido ? json(e.movimentos) : json(nullptr);
        j["otimo"] = e.otimo;
        j["excesso"] = e.resolvido ? json(e.movimentos - e.otimo) : json(nullptr);
        if (metodo == "busca") {
            j["fechados"] = 10;
        } else {
            j["gerados"] = e.gerados;
            j["expandidos"] = e.gerados / 2;
            j["mantidos"] = e.gerados + 1;
            j["ramificacao"] = nullptr;  // read back from the nodes and the moves
            j["orcamento_esgotado"] = e.esgotado;
        }
        if (!parametros.empty()) j["parametros"] = parametros;
        j["lote_semente"] = semente;
        j["lote_tabuleiros"] = impressao;
        j["execucoes"] = 1;
        j["trabalho"] = k;
        j["trabalhos"] = execucoes.size();
        j["tempo_cpu"] = 0.001;
        texto += j.dump() + "\n";
    }
    return texto;
}

std::string lotes_a_mao() {
    const json nada = json::object();
    return lote("busca", nada, 1,
                {{A1[0], 1, true, 1, 0},
                 {A1[1], 1, true, 97, 0},
                 {A2[0], 2, true, 2, 0},
                 {A2[1], 2, true, 100, 0},
                 {A3, 3, false, 0, 0}}) +
           lote("aprofundamento", {{"orcamento", 1000}}, 1,
                {{A1[0], 1, true, 1, 2},
                 {A1[1], 1, true, 1, 4},
                 {A2[0], 2, true, 2, 6},
                 {A2[1], 2, false, 0, 1000, true},
                 {A3, 3, true, 3, 258}}) +
           lote("guloso", nada, 1,
                {{A1[0], 1, true, 1, 3},
                 {A1[1], 1, true, 3, 14},
                 {A2[0], 2, true, 2, 6},
                 {A2[1], 2, true, 4, 30},
                 {A3, 3, true, 5, 62}}) +
           lote("aestrela", nada, 1,
                {{A1[0], 1, true, 1, 2},
                 {A1[1], 1, true, 1, 4},
                 {A2[0], 2, true, 2, 6},
                 {A2[1], 2, true, 2, 12},
                 {A3, 3, true, 3, 14}}) +
           lote("aestrela", nada, 2, {{OUTRO_A3, 3, true, 3, 39}}) +
           lote("aestrela", {{"heuristica", "trocadas_sem_branco"}}, 1,
                {{A1[0], 1, true, 1, 2},
                 {A1[1], 1, true, 1, 2},
                 {A2[0], 2, true, 2, 6},
                 {A2[1], 2, true, 2, 12},
                 {A3, 3, true, 3, 39},
                 {META, 0, true, 0, 0}});
}

std::vector<SerieDaDistancia> series_a_mao() {
    const auto lidas = ler_resultados(lotes_a_mao(), "a.jsonl");
    EXPECT_TRUE(lidas) << lidas.erro().mensagem;
    if (!lidas) return {};
    const OuErro<Lotes> lotes = separar_lotes(*lidas);
    EXPECT_TRUE(lotes) << lotes.erro().mensagem;
    if (!lotes) return {};
    EXPECT_TRUE(lotes->avisos.empty());
    return por_distancia(lotes->lotes);
}

// By hand, over the solved runs. busca: excess {0, 96} and {0, 98}, no
// nodes; aprofundamento at 2: one of two stopped by its budget, so nodes,
// b* and excess of the other alone; guloso at 1: nodes {3, 14} (b* 3 and 2),
// excess {0, 2}; A* with Manhattan at 3 across two studies: nodes {14, 39}
// (b* 2 and 3); A* with misplaced tiles at 0: no b* (no move to reckon over).
// A* with misplaced tiles comes first: heuristics in their order.
const std::string CSV =
    "metodo,parametros,distancia,execucoes,resolvidas,sucesso,gerados_media,gerados_mediana,"
    "ramificacao_media,excesso_media,excesso_mediana\n"
    "busca,,1,2,2,100.0,,,,48.0,48\n"
    "busca,,2,2,2,100.0,,,,49.0,49\n"
    "busca,,3,1,0,0.0,,,,,\n"
    "aprofundamento,,1,2,2,100.0,3.0,3,3.000,0.0,0\n"
    "aprofundamento,,2,2,1,50.0,6.0,6,2.000,0.0,0\n"
    "aprofundamento,,3,1,1,100.0,258.0,258,6.000,0.0,0\n"
    "guloso,,1,2,2,100.0,8.5,8.5,2.500,1.0,1\n"
    "guloso,,2,2,2,100.0,18.0,18,2.000,1.0,1\n"
    "guloso,,3,1,1,100.0,62.0,62,2.000,2.0,2\n"
    "aestrela,heuristica=trocadas_sem_branco,0,1,1,100.0,0.0,0,,0.0,0\n"
    "aestrela,heuristica=trocadas_sem_branco,1,2,2,100.0,2.0,2,2.000,0.0,0\n"
    "aestrela,heuristica=trocadas_sem_branco,2,2,2,100.0,9.0,9,2.500,0.0,0\n"
    "aestrela,heuristica=trocadas_sem_branco,3,1,1,100.0,39.0,39,3.000,0.0,0\n"
    "aestrela,heuristica=manhattan_sem_branco,1,2,2,100.0,3.0,3,3.000,0.0,0\n"
    "aestrela,heuristica=manhattan_sem_branco,2,2,2,100.0,9.0,9,2.500,0.0,0\n"
    "aestrela,heuristica=manhattan_sem_branco,3,2,2,100.0,26.5,26.5,2.500,0.0,0\n";

TEST(OitoPorDistancia, FiguresByDistanceMatchTheHandWorkedValues) {
    std::ostringstream out;
    imprimir_por_distancia(series_a_mao(), true, out);
    EXPECT_EQ(out.str(), CSV);
}

// The series, their names and the unrounded figures of two of them.
TEST(OitoPorDistancia, SeriesAreNamedByTheParametersThatTellTheirBatchesApart) {
    const std::vector<SerieDaDistancia> series = series_a_mao();
    std::vector<std::string> nomes;
    for (const SerieDaDistancia& s : series) nomes.push_back(s.nome());
    EXPECT_EQ(nomes, (std::vector<std::string>{"busca", "aprofundamento", "guloso",
                                               "aestrela heuristica=trocadas_sem_branco",
                                               "aestrela heuristica=manhattan_sem_branco"}));
    ASSERT_EQ(series.size(), 5u);
    const FigurasDaDistancia& parado = series[1].figuras[1];
    EXPECT_EQ(parado.distancia, 2);
    EXPECT_EQ(parado.execucoes, 2);
    EXPECT_EQ(parado.resolvidas, 1);
    EXPECT_DOUBLE_EQ(*parado.media_gerados, 6);
    const FigurasDaDistancia& dois_estudos = series[4].figuras[2];
    EXPECT_EQ(dois_estudos.execucoes, 2);
    EXPECT_DOUBLE_EQ(*dois_estudos.media_gerados, 26.5);
    EXPECT_DOUBLE_EQ(*dois_estudos.mediana_gerados, 26.5);
    EXPECT_DOUBLE_EQ(*dois_estudos.media_ramificacao, 2.5);
    EXPECT_FALSE(series[0].figuras[0].media_gerados);  // busca counts no nodes generated
    EXPECT_FALSE(series[3].figuras[0].media_ramificacao);
}

TEST(OitoPorDistancia, TheAlignedTableShowsTheSameFigures) {
    std::vector<SerieDaDistancia> series = series_a_mao();
    series.erase(series.begin() + 1, series.begin() + 3);
    std::ostringstream out;
    imprimir_por_distancia(series, false, out);
    EXPECT_EQ(out.str(),
              "metodo                                    distancia  execucoes  sucesso  ger.media  "
              "ger.med.  b*.media  exc.media  exc.med.\n"
              "busca                                             1          2   100.0%          -  "
              "       -         -       48.0        48\n"
              "busca                                             2          2   100.0%          -  "
              "       -         -       49.0        49\n"
              "busca                                             3          1     0.0%          -  "
              "       -         -          -         -\n"
              "aestrela heuristica=trocadas_sem_branco           0          1   100.0%        0.0  "
              "       0         -        0.0         0\n"
              "aestrela heuristica=trocadas_sem_branco           1          2   100.0%        2.0  "
              "       2     2.000        0.0         0\n"
              "aestrela heuristica=trocadas_sem_branco           2          2   100.0%        9.0  "
              "       9     2.500        0.0         0\n"
              "aestrela heuristica=trocadas_sem_branco           3          1   100.0%       39.0  "
              "      39     3.000        0.0         0\n"
              "aestrela heuristica=manhattan_sem_branco          1          2   100.0%        3.0  "
              "       3     3.000        0.0         0\n"
              "aestrela heuristica=manhattan_sem_branco          2          2   100.0%        9.0  "
              "       9     2.500        0.0         0\n"
              "aestrela heuristica=manhattan_sem_branco          3          2   100.0%       26.5  "
              "    26.5     2.500        0.0         0\n");
}

// ---------- the chart ----------

std::string grafico_a_mao() {
    std::ostringstream out;
    desenhar_por_distancia(series_a_mao(), out);
    return out.str();
}

// Only the searches are drawn, each named in the legend; the nodes on a
// logarithmic axis marked at powers of ten (means 2 to 258: 1 to 1000),
// higher up the more nodes; b* in a panel of its own.
TEST(OitoPorDistancia, TheChartDrawsEachSearchOnALogarithmicAxisAndItsBranching) {
    const std::string svg = grafico_a_mao();
    ASSERT_EQ(erro_de_xml(svg), "");
    std::vector<std::string> legenda;
    for (const ElementoXml& t : elementos_em(svg, "legenda", "text")) legenda.push_back(t.texto);
    EXPECT_EQ(legenda, (std::vector<std::string>{"aprofundamento", "guloso",
                                                 "aestrela heuristica=trocadas_sem_branco",
                                                 "aestrela heuristica=manhattan_sem_branco"}));

    std::vector<std::string> marcas;
    for (const ElementoXml& t : elementos_em(svg, "eixos-gerados", "text"))
        if (t.atributos.contains("text-anchor") && t.atributos.at("text-anchor") == "end")
            marcas.push_back(t.texto);
    EXPECT_EQ(marcas, (std::vector<std::string>{"1", "10", "100", "1000"}));

    for (const std::string painel : {"gerados", "ramificacao"}) {
        SCOPED_TRACE(painel);
        EXPECT_EQ(elementos_em(svg, painel, "polyline").size(), 4u);
    }
    // A* with misplaced tiles: 0 nodes at the goal has no point on the
    // logarithmic axis (distances 1 to 3 do), and no b* there either.
    const std::vector<ElementoXml> circulos = elementos_em(svg, "gerados", "circle");
    ASSERT_EQ(circulos.size(), 3u + 3u + 3u + 3u);
    const ElementoXml& guloso_1 = circulos[3];
    const ElementoXml& guloso_3 = circulos[5];
    EXPECT_LT(guloso_3.numero("cy"), guloso_1.numero("cy"));
    EXPECT_LT(guloso_1.numero("cx"), guloso_3.numero("cx"));
    const std::vector<ElementoXml> titulos = elementos_em(svg, "gerados", "title");
    ASSERT_EQ(titulos.size(), circulos.size());
    EXPECT_EQ(titulos[3].texto,
              "guloso, distância 1: 8.5 nós gerados (média; mediana 8.5), 2 de 2 resolvidas");
    EXPECT_EQ(elementos_em(svg, "ramificacao", "circle").size(), 12u);
    EXPECT_EQ(elementos_em(svg, "ramificacao", "title")[1].texto,
              "aprofundamento, distância 2: b* 2.000 (média), 1 de 2 resolvidas");
}

// Every text at 11 pixels or more, inside the chart, and no two texts of
// one row overlapping (as wide as largura_do_texto says).
TEST(OitoPorDistancia, TheChartsTextsAreReadableAndApart) {
    const std::string svg = grafico_a_mao();
    ASSERT_EQ(erro_de_xml(svg), "");
    const std::vector<ElementoXml> raiz = elementos_com_heranca(svg, "svg");
    ASSERT_EQ(raiz.size(), 1u);
    const double largura = raiz[0].numero("width");
    EXPECT_EQ(largura, LARGURA_DISTANCIA);
    struct Caixa {
        double esquerda, direita, y;
        std::string texto;
    };
    std::vector<Caixa> caixas;
    for (const ElementoXml& t : elementos_com_heranca(svg, "text")) {
        ASSERT_TRUE(t.atributos.contains("font-size")) << t.texto;
        const double tamanho = t.numero("font-size");
        EXPECT_GE(tamanho, 11) << t.texto;
        if (t.atributos.contains("transform")) continue;  // the turned y axis names
        const bool negrito = t.atributos.contains("font-weight");
        const double w = largura_do_texto(t.texto, tamanho, negrito);
        const std::string ancora =
            t.atributos.contains("text-anchor") ? t.atributos.at("text-anchor") : "start";
        const double x = t.numero("x");
        const double esquerda = ancora == "end" ? x - w : ancora == "middle" ? x - w / 2 : x;
        EXPECT_GE(esquerda, 0) << t.texto;
        EXPECT_LE(esquerda + w, largura) << t.texto;
        caixas.push_back({esquerda, esquerda + w, t.numero("y"), t.texto});
    }
    for (std::size_t a = 0; a < caixas.size(); ++a)
        for (std::size_t b = a + 1; b < caixas.size(); ++b)
            if (caixas[a].y == caixas[b].y) {
                EXPECT_TRUE(caixas[a].direita <= caixas[b].esquerda ||
                            caixas[b].direita <= caixas[a].esquerda)
                    << caixas[a].texto << " / " << caixas[b].texto;
            }
}

// Nothing to draw without a solved run of a search that counts its nodes.
TEST(OitoPorDistancia, AChartWithoutNodesIsRefused) {
    std::vector<SerieDaDistancia> series = series_a_mao();
    EXPECT_EQ(recusa_do_grafico_por_distancia(series), std::nullopt);
    series.erase(series.begin() + 1, series.end());
    EXPECT_EQ(recusa_do_grafico_por_distancia(series),
              "nenhuma execucao resolvida de uma busca que conte nos gerados (largura, "
              "aprofundamento, guloso ou aestrela)");
}

}  // namespace
