// `oito curva` run as a user runs it: its table against the run that
// `oito resolver` reports for the same board and seed, its chart as XML,
// rendered to PNG, with a best-fitness line that never rises.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "oito_processo.h"
#include "xml.h"

namespace {

// mkdtemp writes the chosen name over the six X's, so the template must be a writable local array.
// The returned std::string is a copy that outlives it. The directory belongs to the caller, who
// removes it once its files are gone.
std::string pasta_temporaria() {
    char nome[] = "/tmp/oito-curva-XXXXXX";
    return mkdtemp(nome);
}

// The other tests take an empty result from erro_de_xml as proof that a chart is well formed, so
// the checker itself is tried first. Each bad text has one defect: no declaration, crossed tags,
// an unclosed root, an unquoted attribute, a bare ampersand, two roots, a raw < inside an
// attribute.
TEST(OitoCurva, TheXmlCheckerCatchesWhatItShould) {
    EXPECT_EQ(erro_de_xml("<?xml version=\"1.0\"?>\n<a x=\"1\"><b/>t &amp; u</a>\n"), "");
    for (const char* ruim :
         {"<a></a>", "<?xml version=\"1.0\"?><a><b></a></b>", "<?xml version=\"1.0\"?><a>",
          "<?xml version=\"1.0\"?><a x=1/>", "<?xml version=\"1.0\"?><a>1 & 2</a>",
          "<?xml version=\"1.0\"?><a/><b/>", "<?xml version=\"1.0\"?><a x=\"<\"/>"})
        EXPECT_NE(erro_de_xml(ruim), "") << ruim;
}

std::vector<std::string> campos(const std::string& linha) {
    std::vector<std::string> c;
    std::stringstream s(linha);
    for (std::string campo; std::getline(s, campo, ',');) c.push_back(campo);
    // getline yields nothing after a final comma, so an empty last field has to be added by hand.
    // A row without records such as "0,9,9.5,12,0,," gives six fields in the loop, and this adds
    // the seventh that tabela requires.
    if (!linha.empty() && linha.back() == ',') c.emplace_back();
    return c;
}

// One CSV row, its fields in column order: tabela fills it by position, so a reordering here must
// follow the header. The record's moves and fitness stay as text because they may be blank and are
// compared as printed.
struct Linha {
    int geracao, melhor;
    double media;
    int pior, registros;
    std::string movimentos, aptidao;  // empty while there is no record
};

// Hands the header back through cabecalho and the data rows as the result. A row without exactly
// seven fields ends the reading before c[6] could be out of range; the caller then sees too few
// rows. The check is an EXPECT because ASSERT can't be used in a function that returns a value.
std::vector<Linha> tabela(const std::string& csv, std::string& cabecalho) {
    std::stringstream s(csv);
    std::getline(s, cabecalho);
    std::vector<Linha> linhas;
    for (std::string l; std::getline(s, l);) {
        const auto c = campos(l);
        EXPECT_EQ(c.size(), 7u) << l;
        if (c.size() != 7) break;
        linhas.push_back({std::stoi(c[0]), std::stoi(c[1]), std::stod(c[2]), std::stoi(c[3]),
                          std::stoi(c[4]), c[5], c[6]});
    }
    return linhas;
}

// Board 2 with a seed under which records come late and improve several times.
TEST(OitoCurva, TableAndChartAgreeWithTheRunResolverReports) {
    const std::string pasta = pasta_temporaria();
    const Execucao curva =
        oito("curva 724506831 --semente 7 --csv " + pasta + "/c.csv --svg " + pasta + "/c.svg");
    ASSERT_EQ(curva.status, 0) << curva.erros;
    EXPECT_EQ(curva.erros, "");
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(curva.saida.rfind("tabuleiro 724506831, semente 7\n", 0), 0u) << curva.saida;
    // The number 2 and the digits 724506831 name the same board. With the same seed both commands
    // must make the same run, which is what lets the JSON serve as the reference for the table and
    // the chart.
    const Execucao resolver = oito("resolver 2 --metodo genetico --semente 7 --json");
    ASSERT_EQ(resolver.status, 0) << resolver.erros;
    const auto genetico = nlohmann::json::parse(resolver.saida).at("metodos").at(0);
    ASSERT_TRUE(genetico.at("resolvido").get<bool>());

    std::string cabecalho;
    const std::vector<Linha> linhas = tabela(ler_arquivo(pasta + "/c.csv"), cabecalho);
    EXPECT_EQ(cabecalho,
              "geracao,melhor,media,pior,registros,movimentos_registro,aptidao_registro");
    // Generation 0 plus 1500 more, the length of a run without --geracoes. Stopping here on a
    // mismatch also protects the linhas.back() calls below from an empty table.
    ASSERT_EQ(linhas.size(), 1501u);
    // Both stay at -1 until found. The first is the generation where the record count leaves zero;
    // the second is where the record's fitness first equals the one in the last row.
    int primeira = -1;
    int chegou_ao_melhor = -1;
    for (std::size_t g = 0; g < linhas.size(); ++g) {
        const Linha& l = linhas[g];
        SCOPED_TRACE(g);
        EXPECT_EQ(l.geracao, static_cast<int>(g));
        EXPECT_LE(l.melhor, l.media);
        EXPECT_LE(l.media, l.pior);
        if (g > 0) {
            EXPECT_LE(l.melhor, linhas[g - 1].melhor);  // the elite carries over
            EXPECT_GE(l.registros, linhas[g - 1].registros);
        }
        EXPECT_EQ(l.movimentos.empty(), l.registros == 0);
        if (l.registros > 0 && primeira < 0) primeira = l.geracao;
        // Only the first match is kept. If the column read blank, 30, 28, 28, the generation of
        // the first 28 would be taken, even if later records tie with it.
        if (chegou_ao_melhor < 0 && !l.aptidao.empty() && l.aptidao == linhas.back().aptidao)
            chegou_ao_melhor = l.geracao;
    }
    EXPECT_EQ(linhas.back().registros, genetico.at("registros").get<int>());
    EXPECT_EQ(primeira, genetico.at("primeira_geracao").get<int>());
    EXPECT_EQ(linhas.back().movimentos, std::to_string(genetico.at("movimentos").get<int>()));
    // The best record sorts first by fitness, the earliest among equals.
    EXPECT_EQ(chegou_ao_melhor, genetico.at("geracao").get<int>());
    const std::string resumo = "primeira geracao com solucao: " + std::to_string(primeira) +
                               "\nmelhor registro: " + linhas.back().movimentos + " movimentos";
    EXPECT_NE(curva.saida.find(resumo), std::string::npos) << curva.saida;

    const std::string svg = ler_arquivo(pasta + "/c.svg");
    EXPECT_EQ(erro_de_xml(svg), "");
    EXPECT_NE(svg.find("tabuleiro 724506831, semente 7"), std::string::npos);
    std::stringstream pontos(atributo_de(svg, "melhor", "points"));
    std::vector<std::pair<double, double>> xy;
    // Points are "x,y" pairs separated by spaces, so >> reads one pair at a time. stod stops at
    // the comma: "80,412.5" gives 80, and the text after the comma gives 412.5.
    for (std::string p; pontos >> p;)
        xy.emplace_back(std::stod(p), std::stod(p.substr(p.find(',') + 1)));
    ASSERT_EQ(xy.size(), 1501u);
    for (std::size_t i = 1; i < xy.size(); ++i) {
        // With 1501 points inside a chart 800 units wide, neighbours are about half a unit apart
        // at most. Coordinates rounded to whole units would repeat and fail here.
        EXPECT_GT(xy[i].first, xy[i - 1].first) << i;
        // Downwards on the page is lower fitness: y never decreases.
        EXPECT_GE(xy[i].second, xy[i - 1].second) << i;
    }
    // One circle per record in their group; the legend has one of its own.
    std::size_t marcas = 0;
    // The search starts at the group's id, so circles before it aren't counted, but it runs to the
    // end of the file: a circle drawn after the group would be. If the group is absent, find
    // starts from npos and the count stays 0.
    for (auto at = svg.find("<circle", svg.find("id=\"registros\"")); at != std::string::npos;
         at = svg.find("<circle", at + 1))
        ++marcas;
    EXPECT_EQ(marcas, genetico.at("registros").get<std::size_t>());
    // Each mark stands at a generation that made records, as many as it made.
    std::vector<int> por_geracao(linhas.size(), 0);
    const std::string rotulo = "<title>registro ";
    const std::string geracao = "geração ";
    for (auto at = svg.find(rotulo); at != std::string::npos; at = svg.find(rotulo, at + 1)) {
        // size() counts bytes, not letters ("geração " is 8 characters but 10 bytes in UTF-8),
        // which puts g right on the first digit. stoi then reads the number and ignores what
        // follows it.
        const std::size_t g = svg.find(geracao, at) + geracao.size();
        ++por_geracao.at(static_cast<std::size_t>(std::stoi(svg.substr(g))));
    }
    // registros is a running total, so the difference between rows is what one generation made:
    // totals 0, 2, 2, 3 call for 0, 2, 0, 1 marks.
    for (std::size_t g = 0; g < linhas.size(); ++g)
        EXPECT_EQ(por_geracao[g], linhas[g].registros - (g > 0 ? linhas[g - 1].registros : 0)) << g;

    ASSERT_EQ(std::system(("rsvg-convert " + pasta + "/c.svg -o " + pasta + "/c.png").c_str()), 0);
    const std::string png = ler_arquivo(pasta + "/c.png");
    // The signature takes 8 bytes and the first chunk's length and type 8 more; width and height
    // follow at 16 and 20, ending at byte 24.
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    // PNG stores integers with the high byte first. The casts keep bytes of 0x80 and above from
    // turning negative where char is signed. For a width of 800 the bytes are 0, 0, 3, 32, and 3 *
    // 256 + 32 = 800.
    const auto be32 = [&](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) |
               (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) |
               static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(be32(16), 800);
    EXPECT_EQ(be32(20), 500);
    // The files go first, since remove deletes a directory only when it is empty.
    for (const char* f : {"c.csv", "c.svg", "c.png"}) std::remove((pasta + "/" + f).c_str());
    std::remove(pasta.c_str());
}

// A run of generation 0 alone: its axis marks that one generation, and its
// best and mean fitness each stand as a point there, where their lines (of
// one point, which draws nothing) are.
TEST(OitoCurva, OneGenerationIsOneTickAndAPointPerLine) {
    const std::string pasta = pasta_temporaria();
    for (const char* tabuleiro : {"1", "2"}) {
        SCOPED_TRACE(tabuleiro);
        const Execucao r = oito(std::string("curva ") + tabuleiro +
                                " --semente 7 --geracoes 0 --svg " + pasta + "/c.svg");
        ASSERT_EQ(r.status, 0) << r.erros;
        const std::string svg = ler_arquivo(pasta + "/c.svg");
        ASSERT_EQ(erro_de_xml(svg), "");
        std::vector<std::string> rotulos;
        double x0 = -1;
        // Tick labels are told apart from other axis texts by being centred and having no
        // font-size attribute. A new centred text without one would be counted as a tick.
        for (const ElementoXml& t : elementos_em(svg, "eixos", "text"))
            if (t.atributos.count("text-anchor") && t.atributos.at("text-anchor") == "middle" &&
                !t.atributos.count("font-size")) {
                rotulos.push_back(t.texto);
                x0 = t.numero("x");
            }
        EXPECT_EQ(rotulos, std::vector<std::string>{"0"});
        // In the middle of the plot, whose first grid line spans it.
        const ElementoXml grade = elementos_em(svg, "eixos", "line").at(0);
        EXPECT_NEAR(x0, (grade.numero("x1") + grade.numero("x2")) / 2, 0.05);
        for (const char* linha : {"melhor", "media"}) {
            SCOPED_TRACE(linha);
            const std::string ponto = atributo_de(svg, linha, "points");
            ASSERT_EQ(ponto.find(' '), std::string::npos) << ponto;
            const std::string id = std::string("ponto-") + linha;
            // atributo_de gives an empty string when the element isn't there, and stod would throw
            // on that, so the test must stop here first.
            ASSERT_NE(atributo_de(svg, id, "cx"), "");
            EXPECT_DOUBLE_EQ(std::stod(atributo_de(svg, id, "cx")), x0);
            EXPECT_EQ(atributo_de(svg, id, "cx") + "," + atributo_de(svg, id, "cy"), ponto);
        }
    }
    // Two generations or more: the lines alone.
    const Execucao r = oito("curva 2 --semente 7 --geracoes 1 --svg " + pasta + "/c.svg");
    ASSERT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(atributo_de(ler_arquivo(pasta + "/c.svg"), "ponto-media", "cx"), "");
    std::remove((pasta + "/c.svg").c_str());
    std::remove(pasta.c_str());
}

// --largura sets the chart's width, the same run drawn narrower or wider;
// 800, its default, is the chart without it. It is refused for no chart
// and outside 280 to 1600, before anything runs.
TEST(OitoCurva, TheChartIsAsWideAsAskedWithinItsBounds) {
    // With "--svg -" the chart is all that goes to standard output, so the two runs can be
    // compared byte for byte.
    const std::string sem = oito("curva 2 --semente 7 --geracoes 30 --svg -").saida;
    EXPECT_EQ(oito("curva 2 --semente 7 --geracoes 30 --svg - --largura 800").saida, sem);
    for (const char* largura : {"280", "360", "1600"}) {
        SCOPED_TRACE(largura);
        const Execucao r =
            oito(std::string("curva 2 --semente 7 --geracoes 30 --svg - --largura ") + largura);
        ASSERT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(erro_de_xml(r.saida), "");
        EXPECT_EQ(elementos_com_heranca(r.saida, "svg").at(0).atributos.at("width"), largura);
        // The first point stays at x = 80 whatever the width.
        EXPECT_EQ(atributo_de(r.saida, "melhor", "points").substr(0, 3), "80,");
    }
    EXPECT_NE(
        oito("curva --help")
            .saida.find(
                "  --largura N                     Largura do grafico do --svg, em unidades do "
                "SVG (padrao 800; de 280 a 1600)\n"),
        std::string::npos);

    const std::string ajuda = " (veja: oito curva --help)\n";
    // 279 and 1601 lie just outside the bounds. Text that isn't a whole number gets a different
    // message from a number out of range. The quoted '' passes an empty value, which is told apart
    // from passing none.
    const std::pair<const char*, std::string> casos[] = {
        {"--largura 500", "--largura precisa de --svg ARQUIVO: e a largura do grafico"},
        {"--csv - --largura 500", "--largura precisa de --svg ARQUIVO: e a largura do grafico"},
        {"--svg - --largura 279", "--largura espera um numero de 280 a 1600"},
        {"--svg - --largura 1601", "--largura espera um numero de 280 a 1600"},
        {"--svg - --largura 0", "--largura espera um numero de 280 a 1600"},
        {"--svg - --largura -400", "--largura espera um numero de 280 a 1600"},
        {"--svg - --largura x", "valor invalido: --largura = x"},
        {"--svg - --largura 360.5", "valor invalido: --largura = 360.5"},
        {"--svg - --largura ''", "a opcao --largura recebeu um valor vazio"},
        {"--svg - --largura", "a opcao --largura espera um valor"},
        {"--svg - --largura 300 --largura 400",
         "a opcao --largura foi dada mais de uma vez (ela aceita um valor so)"},
    };
    for (const auto& [opcoes, erro] : casos) {
        SCOPED_TRACE(opcoes);
        const Execucao r = oito(std::string("curva 2 --semente 7 ") + opcoes);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.erros, "Erro: " + erro + ajuda);
    }
}

// Without a seed the clock's is printed, and giving it back repeats the run.
TEST(OitoCurva, ThePrintedSeedRepeatsTheRun) {
    const Execucao primeira = oito("curva 4");
    ASSERT_EQ(primeira.status, 0);
    std::smatch m;
    // The newline in the pattern makes the digits run to the end of the line, so the whole seed is
    // captured. m points into primeira.saida, which must stay alive and unchanged while m is used.
    ASSERT_TRUE(std::regex_search(primeira.saida, m, std::regex("semente ([0-9]+)\n")));
    const Execucao de_novo = oito("curva 4 --semente " + m[1].str());
    EXPECT_EQ(de_novo.saida, primeira.saida);
}

// A run too short to solve the board says how many generations it had.
TEST(OitoCurva, AnUnsolvedRunNamesItsOwnGenerations) {
    const std::pair<const char*, const char*> casos[] = {
        {"10", "Nao encontrou solucao em 10 geracoes.\n"},
        {"1", "Nao encontrou solucao em 1 geracao.\n"},
    };
    for (const auto& [geracoes, frase] : casos) {
        const Execucao r = oito(std::string("curva 2 --semente 7 --geracoes ") + geracoes);
        EXPECT_EQ(r.status, 0) << r.erros;
        // The whole output is compared. Finding no solution is a normal outcome with status 0, and
        // the noun follows the count: 10 geracoes, 1 geracao.
        EXPECT_EQ(r.saida, std::string("tabuleiro 724506831, semente 7\nparametros: --geracoes ") +
                               geracoes + "\n" + frase + "otimo: 26 movimentos\n");
    }
}

TEST(OitoCurva, WrongBoardsAndFiles) {
    struct Caso {
        const char* argumentos;
        int status;
        const char* erro;
    };
    // Status 2 is for wrong arguments and 1 for a file that can't be written. /dev/full opens
    // normally and fails only on writing. /tmp/t and /tmp/./t are one file spelled two ways, so
    // comparing the texts alone would miss the clash.
    const Caso casos[] = {
        {"curva", 2, "Erro: falta o TABULEIRO (veja: oito curva --help)\n"},
        {"curva 12345678", 2, "Erro: TABULEIRO invalido: "},
        {"curva 4 --semente x", 2, "Erro: semente invalida: x (um numero inteiro de 0 a "},
        {"curva 4 --semente -1", 2, "Erro: semente invalida: -1 "},
        {"curva 4 --csv /nao/existe/c.csv", 1,
         "Erro: nao foi possivel escrever /nao/existe/c.csv: "},
        {"curva 4 --svg /dev/full", 1, "Erro: nao foi possivel escrever /dev/full: "},
        {"curva 4 --csv /tmp/t --svg /tmp/./t", 2,
         "Erro: --csv e --svg sao o mesmo arquivo (/tmp/./t): um apagaria o outro (veja: oito "
         "curva --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const Execucao r = oito(c.argumentos);
        EXPECT_EQ(r.status, c.status);
        // erro is only the expected beginning, as some messages go on with more detail. A shorter
        // output is compared whole, so it fails without throwing.
        EXPECT_EQ(r.erros.substr(0, std::string(c.erro).size()), c.erro);
    }
    // A disk that fills up midway (a file size limit, with SIGXFSZ ignored
    // as it leaves a write failing with EFBIG): the old files stay, nothing
    // else is left beside them.
    const std::string pasta = pasta_temporaria();
    // The temporary stream closes at the end of the statement, so the old contents are on disk
    // before the program runs.
    std::ofstream(pasta + "/t.csv") << "antiga\n";
    std::ofstream(pasta + "/t.svg") << "<svg/>\n";
    // The limit binds only this shell and its children. It is 4 blocks of 512 or 1024 bytes,
    // depending on the shell; 1501 rows of even 10 bytes come to some 15000, so the CSV can't fit.
    const Execucao cheio = executar_shell(
        OITO_PATH, "",
        "cd '" + pasta +
            R"('; trap '' XFSZ; ulimit -f 4; "$PROG" curva 2 --semente 7 --csv t.csv --svg t.svg > "$OUT" 2> "$ERR")");
    EXPECT_EQ(cheio.status, 1);
    EXPECT_EQ(cheio.erros, "Erro: nao foi possivel escrever t.csv: File too large\n");
    EXPECT_EQ(ler_arquivo(pasta + "/t.csv") + ler_arquivo(pasta + "/t.svg"), "antiga\n<svg/>\n");
    // -A lists dot files too, so a hidden temporary file left behind would show.
    EXPECT_EQ(executar_shell(OITO_PATH, "", "ls -A '" + pasta + R"(' > "$OUT")").saida,
              "t.csv\nt.svg\n");
    std::system(("rm -rf '" + pasta + "'").c_str());

    // A board that can't be solved has its own status, 3, and no seed is printed for it.
    const Execucao impossivel = oito("curva 021345678");
    EXPECT_EQ(impossivel.status, 3);
    EXPECT_NE(impossivel.saida.find("Impossivel resolver"), std::string::npos);
    EXPECT_EQ(impossivel.saida.find("semente"), std::string::npos);
}

}  // namespace
