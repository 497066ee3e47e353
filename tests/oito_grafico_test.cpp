// The charts' axes, the scales and colours of curva's chart, and the SVG
// writer, on values worked out by hand; curva's chart at the widths of a
// phone, a tablet and a desktop, read back as XML.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "oito/graficos/eixos.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/graficos/svg.h"
#include "xml.h"

namespace {

// The bounds are strict: 100/10 is exactly a decade and stays linear, 101/10 passes it. 9000 to
// 45000 is only a factor of 5, and a range touching 0 is refused because zero has no logarithm.
TEST(OitoGrafico, LogarithmicOnlyWhenAllAboveZeroAndSpanningMoreThanADecade) {
    EXPECT_FALSE(pede_escala_logaritmica(0, 50000));
    EXPECT_FALSE(pede_escala_logaritmica(10, 100));
    EXPECT_TRUE(pede_escala_logaritmica(10, 101));
    EXPECT_FALSE(pede_escala_logaritmica(9000, 45000));
}

TEST(OitoGrafico, AxisTicksAndEnds) {
    struct Caso {
        double menor, maior;
        bool log;
        double de, ate;
        std::vector<double> valores;
    };
    // Expected axes cover the data with round ends: 9000..41234 is drawn from 0 to 50000, yet the
    // narrow 12000..13000 keeps its own ends. An empty range 0..0 widens to 0..1. In logarithmic
    // cases, 120..45000 gets powers of ten alone, 900..45000 the 1-2-5 steps.
    const Caso casos[] = {
        {0, 1500, false, 0, 1500, {0, 250, 500, 750, 1000, 1250, 1500}},
        {9000, 41234, false, 0, 50000, {0, 10000, 20000, 30000, 40000, 50000}},
        {12000, 13000, false, 12000, 13000, {12000, 12200, 12400, 12600, 12800, 13000}},
        {0, 0, false, 0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {120, 45000, true, 100, 100000, {100, 1000, 10000, 100000}},
        {900, 45000, true, 500, 50000, {500, 1000, 2000, 5000, 10000, 20000, 50000}},
        {1000, 20000, true, 1000, 20000, {1000, 2000, 5000, 10000, 20000}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.menor << " .. " << c.maior << (c.log ? " log" : ""));
        const Marcas m = marcas_do_eixo(c.menor, c.maior, c.log);
        EXPECT_DOUBLE_EQ(m.de, c.de);
        EXPECT_DOUBLE_EQ(m.ate, c.ate);
        // Stops this test on a count mismatch, since the loop below indexes both lists.
        ASSERT_EQ(m.valores.size(), c.valores.size());
        for (std::size_t i = 0; i < c.valores.size(); ++i)
            EXPECT_NEAR(m.valores[i], c.valores[i], 1e-9 * c.valores.back());
    }
}

// Each character 0.6 of the size, 0.64 in bold; an accented letter is one
// character, not its two bytes.
TEST(OitoGrafico, ATextIsMeasuredByItsCharacters) {
    EXPECT_DOUBLE_EQ(largura_do_texto("melhor aptidao", 13), 14 * 7.8);
    EXPECT_DOUBLE_EQ(largura_do_texto("melhor aptidão", 13), 14 * 7.8);
    EXPECT_DOUBLE_EQ(largura_do_texto("semente 7", 17, true), 9 * 17 * 0.64);
    EXPECT_DOUBLE_EQ(largura_do_texto("", 12), 0);
    EXPECT_DOUBLE_EQ(largura_do_rotulo(1250), 4 * 7.2);
    // Left of the plot: the turned name (20, and a quarter of its 14 to the
    // right), 4 clear, the widest label, and 8 to the plot.
    EXPECT_DOUBLE_EQ(espaco_do_eixo_y({0, 50000, {0, 10000, 20000, 30000, 40000, 50000}}),
                     20 + 3.5 + 4 + 5 * 7.2 + 8);
    EXPECT_DOUBLE_EQ(espaco_do_eixo_y({1000000, 50000000, {1000000, 10000000, 50000000}}),
                     20 + 3.5 + 4 + 8 * 7.2 + 8);
}

// Fewer ticks where their labels would crowd a short axis: between two
// neighbours at least the width of one of them (0.6 of 12 pixels a digit).
TEST(OitoGrafico, AShortAxisMarksFewerValues) {
    struct Caso {
        double maior, comprimento;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {1500, 700, {0, 250, 500, 750, 1000, 1250, 1500}},
        {1500, 668, {0, 250, 500, 750, 1000, 1250, 1500}},
        // 250 and 500 are 43.3 apart, and 750 and 1000 need 50.4.
        {1500, 260, {0, 500, 1000, 1500}},
        {1500, 180, {0, 500, 1000, 1500}},
        {40, 180, {0, 10, 20, 30, 40}},
        {100000, 700, {0, 20000, 40000, 60000, 80000, 100000}},
        {100000, 180, {0, 50000, 100000}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.maior << " over " << c.comprimento);
        const Marcas m = marcas_que_cabem(0, c.maior, c.comprimento);
        EXPECT_EQ(m.valores, c.valores);
        EXPECT_DOUBLE_EQ(m.de, 0);
        EXPECT_DOUBLE_EQ(m.ate, c.valores.back());
    }
}

TEST(OitoGrafico, ScaleMapsEndsAndTheLogarithmicMiddle) {
    const Escala linear{0, 1500, 80, 780, false};
    EXPECT_DOUBLE_EQ(linear.pixel(0), 80);
    // Halfway along: 80 + 750/1500 * 700 = 430.
    EXPECT_DOUBLE_EQ(linear.pixel(750), 430);
    EXPECT_DOUBLE_EQ(linear.pixel(1500), 780);
    // Upwards: the larger value at the smaller pixel.
    const Escala log{10, 1000, 440, 40, true};
    EXPECT_DOUBLE_EQ(log.pixel(10), 440);
    // One of two decades, so half of the 400 pixels: 440 - 200 = 240.
    EXPECT_NEAR(log.pixel(100), 240, 1e-9);
    EXPECT_NEAR(log.pixel(1000), 40, 1e-9);
}

// A run of generations 0 to 40 whose fitness spans `menor` (a record's) to
// `maior` (the first mean).
Convergencia corrida(int menor, double maior) {
    Convergencia c;
    for (int g = 0; g <= 40; ++g)
        c.geracoes.push_back({g, menor + 1000 - 20 * g, maior - 10 * g, 0, 0, 0, 0});
    c.registros.push_back({35, 28, menor});
    return c;
}

TEST(OitoGrafico, CurvasAxesSpanItsGenerationsAndFitnessOverThePlot) {
    struct Caso {
        int menor;
        double maior;
        bool log;
        double de, ate;
    };
    const Caso casos[] = {
        {120, 45000, true, 100, 100000},
        {9000, 41234, false, 0, 50000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.menor);
        const QuadroDaCurva q = quadro_da_curva(corrida(c.menor, c.maior));
        EXPECT_EQ(q.log, c.log);
        EXPECT_EQ(q.y.logaritmica, c.log);
        EXPECT_DOUBLE_EQ(q.my.de, c.de);
        EXPECT_DOUBLE_EQ(q.my.ate, c.ate);
        EXPECT_EQ(q.mx.valores, (std::vector<double>{0, 10, 20, 30, 40}));
        // The plot runs from x 80 to 780 and from y 440 up to 62.
        EXPECT_DOUBLE_EQ(q.x.pixel(0), 80);
        EXPECT_DOUBLE_EQ(q.x.pixel(40), 780);
        EXPECT_NEAR(q.y.pixel(c.de), 440, 1e-9);
        EXPECT_NEAR(q.y.pixel(c.ate), 62, 1e-9);
    }
    const CoresDaCurva cores = cores_da_curva();
    EXPECT_STREQ(cores.melhor, "#1f5fbf");
    EXPECT_STREQ(cores.media, "#e07b00");
    EXPECT_STREQ(cores.registro, "#c0182a");
}

TEST(OitoGrafico, WriterEscapesAndNests) {
    EXPECT_EQ(escapar(R"(a<b & "c" 'd'>)"), "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;");
    EXPECT_EQ(numero_svg(12.345), "12.3");
    // Rounding to one decimal gives negative zero; the sign must go too.
    EXPECT_EQ(numero_svg(-0.04), "0");
    EXPECT_EQ(numero_svg(440), "440");
    std::ostringstream out;
    {
        // The inner block destroys the writer before the text is read: the expected closing tags
        // of g and svg are never requested explicitly.
        Svg svg(out, 80, 50);
        svg.abrir("g", {{"id", "a&b"}});
        svg.elemento("text", {{"x", "1"}}, "1 < 2");
        svg.elemento("line", {{"x1", "0"}});
    }
    EXPECT_EQ(out.str(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"80\" height=\"50\" "
              "viewBox=\"0 0 80 50\" font-family=\"sans-serif\">\n"
              "<g id=\"a&amp;b\">\n"
              "<text x=\"1\">1 &lt; 2</text>\n"
              "<line x1=\"0\"/>\n"
              "</g>\n"
              "</svg>\n");
}

// The lines of `svg` that hold `marca`, in order.
std::vector<std::string> linhas_com(const std::string& svg, std::string_view marca) {
    std::vector<std::string> linhas;
    std::istringstream in(svg);
    for (std::string linha; std::getline(in, linha);)
        if (linha.find(marca) != std::string::npos) linhas.push_back(linha);
    return linhas;
}

// The x of each point of the polyline `id`, as written.
std::vector<std::string> xs_da_linha(const std::string& svg, std::string_view id) {
    const std::string linha = linhas_com(svg, "id=\"" + std::string(id) + "\"").at(0);
    const std::size_t de = linha.find("points=\"") + 8;
    std::istringstream pontos(linha.substr(de, linha.find('"', de) - de));
    std::vector<std::string> xs;
    for (std::string p; pontos >> p;) xs.push_back(p.substr(0, p.find(',')));
    return xs;
}

std::string grafico(const Convergencia& c, std::optional<int> ultima = std::nullopt,
                    int largura = LARGURA_GRAFICO) {
    std::ostringstream out;
    desenhar_grafico(c, out, ultima, largura);
    return out.str();
}

TEST(OitoGrafico, ARunSoFarIsDrawnOnTheGenerationAxisOfTheWholeRun) {
    Convergencia inteira;
    inteira.tabuleiro = "724506831";
    inteira.semente = 7;
    inteira.geracoes = {{0, 400, 900, 1500, 0, 0, 0},
                        {1, 300, 700, 1400, 0, 0, 0},
                        {2, 200, 650, 1300, 1, 30, 250}};
    inteira.registros = {{2, 30, 250}};
    Convergencia parte = inteira;
    parte.geracoes.pop_back();
    parte.registros.clear();

    // The finished run on its own axis is the chart it always was.
    EXPECT_EQ(grafico(inteira, 2), grafico(inteira));
    // Generations 0 and 1 of 2 stand where the whole run puts them, under the
    // same ticks; drawn alone, they would span the plot.
    const std::string ate_2 = grafico(parte, 2);
    EXPECT_EQ(linhas_com(ate_2, "text-anchor=\"middle\">"),
              linhas_com(grafico(inteira), "text-anchor=\"middle\">"));
    EXPECT_EQ(xs_da_linha(ate_2, "melhor"), (std::vector<std::string>{"80", "430"}));
    EXPECT_EQ(xs_da_linha(grafico(inteira), "melhor"),
              (std::vector<std::string>{"80", "430", "780"}));
    EXPECT_EQ(xs_da_linha(grafico(parte), "melhor"), (std::vector<std::string>{"80", "780"}));
    EXPECT_EQ(xs_da_linha(grafico(parte, 1500), "media"), (std::vector<std::string>{"80", "80.5"}));

    // At every width: the page's live chart, drawn as wide as its box.
    for (int largura : {280, 360, 768, 1280}) {
        SCOPED_TRACE(largura);
        EXPECT_EQ(grafico(inteira, 2, largura), grafico(inteira, std::nullopt, largura));
        EXPECT_EQ(linhas_com(grafico(parte, 2, largura), "text-anchor=\"middle\">"),
                  linhas_com(grafico(inteira, std::nullopt, largura), "text-anchor=\"middle\">"));
    }
}

// A text's box as a reader's eye takes it, reckoned apart from the chart:
// each character (a UTF-8 sequence) 0.6 of the size wide, 0.64 in bold; from
// 0.9 of the size above the baseline to a quarter of it under; turned with
// the text where it is turned about its anchor.
struct Caixa {
    double esquerda, direita, topo, base;
    std::string texto;
};

double caracteres(const std::string& texto) {
    double n = 0;
    for (unsigned char c : texto)
        if ((c & 0xc0) != 0x80) ++n;
    return n;
}

Caixa caixa_de(const ElementoXml& t) {
    const auto atributo = [&t](const std::string& nome, const std::string& sem) {
        const auto a = t.atributos.find(nome);
        return a == t.atributos.end() ? sem : a->second;
    };
    const double tamanho = t.numero("font-size");
    const double largura =
        caracteres(t.texto) * tamanho * (atributo("font-weight", "") == "bold" ? 0.64 : 0.6);
    const double x = t.numero("x"), y = t.numero("y");
    const std::string ancora = atributo("text-anchor", "start");
    const double de = ancora == "middle" ? x - largura / 2 : ancora == "end" ? x - largura : x;
    const std::string giro = atributo("transform", "");
    if (giro.empty()) return {de, de + largura, y - 0.9 * tamanho, y + 0.25 * tamanho, t.texto};
    // A quarter turn to the left: what ran rightwards runs up.
    EXPECT_EQ(giro, "rotate(-90 " + t.atributos.at("x") + " " + t.atributos.at("y") + ")");
    return {x - 0.9 * tamanho, x + 0.25 * tamanho, y - (de + largura - x), y + (x - de), t.texto};
}

bool se_sobrepoem(const Caixa& a, const Caixa& b) {
    return a.esquerda < b.direita && b.esquerda < a.direita && a.topo < b.base && b.topo < a.base;
}

// A finished run of generations 0 to `ultima`, its fitness from `maior` (the
// mean of generation 0) down to `menor` (the best of the last), with
// `registros` records made along the way.
Convergencia corrida_longa(std::uint64_t semente, int ultima, double menor, double maior,
                           int registros) {
    Convergencia c;
    c.tabuleiro = "724506831";
    c.semente = semente;
    const auto entre = [&](double de, double ate, int g) {
        return de + (ate - de) * g / std::max(1, ultima);
    };
    for (int g = 0; g <= ultima; g += std::max(1, ultima / 500))
        c.geracoes.push_back({g, static_cast<int>(entre(maior / 2, menor, g)),
                              entre(maior, maior / 2, g), static_cast<int>(maior), 0, 0, 0});
    for (int k = 0; k < registros; ++k)
        c.registros.push_back(
            {ultima * (k + 1) / (registros + 1), 80 - k, static_cast<int>(maior / 2) - k});
    return c;
}

// At the widths of phones, a small window, a tablet, the usual chart and a
// desktop's:
// no text under 11, none out of the chart nor over another, the legend whole,
// the chart as wide as asked; as high as always where a line of title and a
// row of legend hold them, higher where they take more.
TEST(OitoGrafico, EveryWidthKeepsItsTextsReadableInsideTheChartAndApart) {
    struct Caso {
        Convergencia corrida;
        const char* titulo;
        const char* registros;
        const char* nome_y;
    };
    const Caso casos[] = {
        {corrida_longa(18446744073709551615u, 1500, 120, 45000, 0),
         "Busca genética: tabuleiro 724506831, semente 18446744073709551615",
         "nenhum registro de solução", "aptidão (menor é melhor; escala logarítmica)"},
        {corrida_longa(7, 1500, 9000, 41234, 1), "Busca genética: tabuleiro 724506831, semente 7",
         "1 registro de solução", "aptidão (menor é melhor)"},
        // Eight digits on the fitness axis, six on the generations'.
        {corrida_longa(1234567890123, 100000, 1000000, 50000000, 21),
         "Busca genética: tabuleiro 724506831, semente 1234567890123", "21 registros de solução",
         "aptidão (menor é melhor; escala logarítmica)"},
        {corrida_longa(3, 0, 30000, 50000, 0), "Busca genética: tabuleiro 724506831, semente 3",
         "nenhum registro de solução", "aptidão (menor é melhor)"},
    };
    for (const Caso& caso : casos) {
        for (int largura : {280, 320, 360, 600, 768, 800, 1280}) {
            SCOPED_TRACE(testing::Message() << caso.titulo << ", " << largura);
            std::ostringstream out;
            desenhar_grafico(caso.corrida, out, std::nullopt, largura);
            const std::string svg = out.str();
            ASSERT_EQ(erro_de_xml(svg), "");
            const ElementoXml raiz = elementos_com_heranca(svg, "svg").at(0);
            EXPECT_EQ(raiz.numero("width"), largura);
            const double altura = raiz.numero("height");
            EXPECT_EQ(raiz.atributos.at("viewBox"),
                      "0 0 " + std::to_string(largura) + " " + raiz.atributos.at("height"));
            if (largura >= LARGURA_GRAFICO) {
                EXPECT_EQ(altura, 500);
            }

            std::vector<Caixa> caixas;
            std::string titulo;
            for (const ElementoXml& t : elementos_com_heranca(svg, "text")) {
                SCOPED_TRACE(t.texto);
                EXPECT_GE(t.numero("font-size"), 11);
                const Caixa c = caixa_de(t);
                EXPECT_GE(c.esquerda, 0);
                EXPECT_LE(c.direita, largura);
                EXPECT_GE(c.topo, 0);
                EXPECT_LE(c.base, altura);
                for (const Caixa& outra : caixas)
                    EXPECT_FALSE(se_sobrepoem(c, outra)) << "over " << outra.texto;
                caixas.push_back(c);
                if (t.atributos.count("font-weight"))
                    titulo += (titulo.empty() ? "" : " ") + t.texto;
            }
            EXPECT_EQ(titulo, caso.titulo);
            std::vector<std::string> legenda;
            for (const ElementoXml& t : elementos_em(svg, "legenda", "text"))
                legenda.push_back(t.texto);
            EXPECT_EQ(legenda,
                      (std::vector<std::string>{"melhor aptidão", "aptidão média da população",
                                                caso.registros}));
            std::vector<std::string> nomes;
            for (const ElementoXml& t : elementos_em(svg, "eixos", "text"))
                if (t.atributos.count("font-size")) nomes.push_back(t.texto);
            EXPECT_EQ(nomes, (std::vector<std::string>{"geração", caso.nome_y}));
        }
    }
}

// Outside its bounds a width is the nearest of them.
TEST(OitoGrafico, AWidthOutsideItsBoundsIsTheNearest) {
    const Convergencia c = corrida_longa(7, 1500, 9000, 41234, 1);
    const std::pair<int, int> casos[] = {{100, 280}, {279, 280}, {1601, 1600}, {5000, 1600}};
    for (const auto& [pedida, dada] : casos) {
        std::ostringstream pedido, dado;
        desenhar_grafico(c, pedido, std::nullopt, pedida);
        desenhar_grafico(c, dado, std::nullopt, dada);
        EXPECT_EQ(pedido.str(), dado.str()) << pedida;
    }
}

// A record's figures on hover, in the chart's words.
TEST(OitoGrafico, ARecordSaysItsGenerationMovesAndFitness) {
    Convergencia c = corrida_longa(7, 40, 200, 900, 0);
    c.registros = {{35, 28, 250}, {38, 1, 240}};
    const std::vector<std::string> titulos = linhas_com(grafico(c), "<title>");
    EXPECT_EQ(titulos, (std::vector<std::string>{
                           "<title>registro 1: geração 35, 28 movimentos, aptidão 250</title>",
                           "<title>registro 2: geração 38, 1 movimento, aptidão 240</title>"}));
}

}  // namespace
