// The charts' axes, the scales and colours of curva's chart, and the SVG
// writer, on values worked out by hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "oito/graficos/eixos.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/graficos/svg.h"

namespace {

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
    EXPECT_DOUBLE_EQ(linear.pixel(750), 430);
    EXPECT_DOUBLE_EQ(linear.pixel(1500), 780);
    // Upwards: the larger value at the smaller pixel.
    const Escala log{10, 1000, 440, 40, true};
    EXPECT_DOUBLE_EQ(log.pixel(10), 440);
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
    EXPECT_EQ(numero_svg(-0.04), "0");
    EXPECT_EQ(numero_svg(440), "440");
    std::ostringstream out;
    {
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

std::string grafico(const Convergencia& c, std::optional<int> ultima = std::nullopt) {
    std::ostringstream out;
    desenhar_grafico(c, out, ultima);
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
