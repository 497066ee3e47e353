// The JSON of the lab's results: the names and order of every field in each
// form, as the manual lists them, and every result read back unchanged.
#include <gtest/gtest.h>

#include "board/tabuleiros.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/tabuleiro.h"

namespace {

// Dereferences the parsed board without testing it, so a text given here must be one that
// `ler_tabuleiro` accepts.
Puzzle tabuleiro(const char* texto) {
    return *ler_tabuleiro(texto);
}

// Plain results, one per case the forms treat apart: each method, solved and
// not, on the goal itself (an optimum of 0) and elsewhere.
BuscaFeita busca_no_objetivo() {
    // `movimentos` is left at its default, which both forms must write as 0 and not as null,
    // because `resolvido` is set. The time of 12 microseconds comes out in exponent form, 1.2e-05.
    BuscaFeita r;
    r.tabuleiro = OBJETIVO;
    r.resolvido = true;
    r.otimo = 0;
    r.tempo_cpu = 0.000012;
    r.fechados = 0;
    r.nos = 1;
    return r;
}

// `resolvido` keeps its default of false, so the moves and the excess are written as null while
// the counts stay. The optimum of 31 is still known, and the line of lote carries it even though
// the search found nothing.
BuscaFeita busca_sem_solucao() {
    BuscaFeita r;
    r.tabuleiro = tabuleiro("806547231");
    r.otimo = 31;
    r.tempo_cpu = 0.5;
    r.fechados = 181440;
    r.nos = 181441;
    return r;
}

// The three move figures differ on purpose: 3 moves as made, 1 once cleaned, which is also the
// length of `caminho`, and an optimum of 1. The excess is taken from the moves as made, 3 - 1 = 2,
// not from the cleaned ones.
GeneticoFeito genetico_resolvido() {
    GeneticoFeito r;
    r.tabuleiro = tabuleiro("102345678");
    r.resolvido = true;
    r.movimentos = 3;
    r.caminho = {2};
    r.otimo = 1;
    r.tempo_cpu = 0.043935;
    // The largest 64-bit unsigned value: it would not survive a trip through a signed integer or a
    // double, so reading it back equal shows that the seed stays unsigned and whole.
    r.semente = 18446744073709551615u;
    r.movimentos_limpos = 1;
    r.genes = {3, 2, 2};
    r.geracao = 5;
    r.linha = 999;
    r.registros = 2;
    r.primeira_geracao = 4;
    return r;
}

// What only a solution can give is left at its defaults: the cleaned moves, the generation, the
// row and the first generation must then be written as null and the genes as an empty list.
// `registros` is a plain count and is written as 0.
GeneticoFeito genetico_sem_solucao() {
    GeneticoFeito r;
    r.tabuleiro = TABULEIROS_MENU[1];
    r.otimo = 26;
    r.tempo_cpu = 0.4;
    r.semente = 7;
    return r;
}

OtimoFeito otimo_no_objetivo() {
    OtimoFeito r;
    r.tabuleiro = OBJETIVO;
    r.resolvido = true;
    r.otimo = 0;
    return r;
}

OtimoFeito otimo_resolvido() {
    OtimoFeito r;
    r.tabuleiro = TABULEIROS_MENU[3];
    r.resolvido = true;
    r.movimentos = 2;
    r.caminho = {0, 2};
    r.otimo = 2;
    // One microsecond, the smallest step the written time keeps, so it must come out as 1e-06 and
    // not as 0.0.
    r.tempo_cpu = 0.000001;
    r.explorados = 3;
    return r;
}

// The searches in between: every count apart from the others, so that a
// field written from another's member shows; b* of 24 nodes over 2 moves
// solves 25 = 1 + b + b^2: (sqrt(97) - 1) / 2 = 4.4244.
ProcuraDe<Metodo::largura> largura_resolvida() {
    ProcuraDe<Metodo::largura> r;
    r.tabuleiro = TABULEIROS_MENU[3];
    r.resolvido = true;
    r.movimentos = 2;
    // Left, then up: 312405678 becomes 312045678 and then 012345678, the goal. The numbers follow
    // the order of `json_dos_movimentos`, where 0 is up and 2 is left.
    r.caminho = {2, 0};
    r.otimo = 2;
    r.tempo_cpu = 0.002;
    r.gerados = 24;
    r.expandidos = 9;
    r.mantidos = 17;
    return r;
}

// Stopped by its budget: the 13 boards generated equal the `orcamento` of 13. Being unsolved, it
// has no depth to reckon a branching factor from, so `ramificacao` is null. The budget also
// appears under `parametros`, an object that the breadth-first case, with no parameter set, does
// not write at all.
ProcuraDe<Metodo::aprofundamento> aprofundamento_sem_orcamento() {
    ProcuraDe<Metodo::aprofundamento> r;
    r.tabuleiro = TABULEIROS_MENU[3];
    r.otimo = 2;
    r.gerados = 13;
    r.expandidos = 5;
    r.mantidos = 3;
    r.orcamento_esgotado = true;
    r.parametros.orcamento = 13;
    return r;
}

// Solved in 0 moves with nothing generated, so `ramificacao` is null although `resolvido` is true:
// the null does not by itself mean a failed search. The heuristic is written by its name, "passo",
// not by a number.
ProcuraDe<Metodo::aestrela> aestrela_no_objetivo() {
    ProcuraDe<Metodo::aestrela> r;
    r.tabuleiro = OBJETIVO;
    r.resolvido = true;
    r.otimo = 0;
    r.mantidos = 1;
    r.parametros.heuristica = Heuristica::passo;
    return r;
}

// One result with the exact text expected of each form; `nome` labels the failures of the loops
// below.
struct Caso {
    const char* nome;
    ResultadoMetodo resultado;
    std::string metodo;    // in resolver --json
    std::string trabalho;  // a line of lote
};

// The tests below pick cases by position (0, 2, 3, 4 and 5), so a new case belongs at the end; one
// put in between would shift the texts they compare with.
const Caso CASOS[] = {
    {"busca no objetivo", busca_no_objetivo(),
     R"({"metodo":"busca","resolvido":true,"movimentos":0,"caminho":[],"excesso":0,"fechados":0,"nos":1,"tempo_cpu":1.2e-05})",
     R"({"tabuleiro":"012345678","metodo":"busca","resolvido":true,"movimentos":0,"otimo":0,"excesso":0,"fechados":0,"tempo_cpu":1.2e-05})"},
    {"busca sem solucao", busca_sem_solucao(),
     R"({"metodo":"busca","resolvido":false,"movimentos":null,"caminho":[],"excesso":null,"fechados":181440,"nos":181441,"tempo_cpu":0.5})",
     R"({"tabuleiro":"806547231","metodo":"busca","resolvido":false,"movimentos":null,"otimo":31,"excesso":null,"fechados":181440,"tempo_cpu":0.5})"},
    {"genetico resolvido", genetico_resolvido(),
     R"({"metodo":"genetico","resolvido":true,"movimentos":3,"caminho":[2],"excesso":2,"semente":18446744073709551615,"movimentos_limpos":1,"genes":[3,2,2],"geracao":5,"linha":999,"registros":2,"primeira_geracao":4,"tempo_cpu":0.043935})",
     R"({"tabuleiro":"102345678","metodo":"genetico","semente":18446744073709551615,"resolvido":true,"movimentos":3,"movimentos_limpos":1,"otimo":1,"excesso":2,"geracao":5,"primeira_geracao":4,"registros":2,"tempo_cpu":0.043935})"},
    {"genetico sem solucao", genetico_sem_solucao(),
     R"({"metodo":"genetico","resolvido":false,"movimentos":null,"caminho":[],"excesso":null,"semente":7,"movimentos_limpos":null,"genes":[],"geracao":null,"linha":null,"registros":0,"primeira_geracao":null,"tempo_cpu":0.4})",
     R"({"tabuleiro":"724506831","metodo":"genetico","semente":7,"resolvido":false,"movimentos":null,"movimentos_limpos":null,"otimo":26,"excesso":null,"geracao":null,"primeira_geracao":null,"registros":0,"tempo_cpu":0.4})"},
    {"otimo no objetivo", otimo_no_objetivo(),
     R"({"metodo":"otimo","resolvido":true,"movimentos":0,"caminho":[],"excesso":0,"explorados":0,"tempo_cpu":0.0})",
     R"({"tabuleiro":"012345678","metodo":"otimo","resolvido":true,"movimentos":0,"otimo":0,"excesso":0,"tempo_cpu":0.0})"},
    {"otimo resolvido", otimo_resolvido(),
     R"({"metodo":"otimo","resolvido":true,"movimentos":2,"caminho":[0,2],"excesso":0,"explorados":3,"tempo_cpu":1e-06})",
     R"({"tabuleiro":"312405678","metodo":"otimo","resolvido":true,"movimentos":2,"otimo":2,"excesso":0,"tempo_cpu":1e-06})"},
    {"largura resolvida", largura_resolvida(),
     R"({"metodo":"largura","resolvido":true,"movimentos":2,"caminho":[2,0],"excesso":0,"gerados":24,"expandidos":9,"mantidos":17,"ramificacao":4.424,"orcamento_esgotado":false,"tempo_cpu":0.002})",
     R"({"tabuleiro":"312405678","metodo":"largura","resolvido":true,"movimentos":2,"otimo":2,"excesso":0,"gerados":24,"expandidos":9,"mantidos":17,"ramificacao":4.424,"orcamento_esgotado":false,"tempo_cpu":0.002})"},
    {"aprofundamento sem orcamento", aprofundamento_sem_orcamento(),
     R"({"metodo":"aprofundamento","resolvido":false,"movimentos":null,"caminho":[],"excesso":null,"gerados":13,"expandidos":5,"mantidos":3,"ramificacao":null,"orcamento_esgotado":true,"parametros":{"orcamento":13},"tempo_cpu":0.0})",
     R"({"tabuleiro":"312405678","metodo":"aprofundamento","resolvido":false,"movimentos":null,"otimo":2,"excesso":null,"gerados":13,"expandidos":5,"mantidos":3,"ramificacao":null,"orcamento_esgotado":true,"parametros":{"orcamento":13},"tempo_cpu":0.0})"},
    {"aestrela no objetivo", aestrela_no_objetivo(),
     R"({"metodo":"aestrela","resolvido":true,"movimentos":0,"caminho":[],"excesso":0,"gerados":0,"expandidos":0,"mantidos":1,"ramificacao":null,"orcamento_esgotado":false,"parametros":{"heuristica":"passo"},"tempo_cpu":0.0})",
     R"({"tabuleiro":"012345678","metodo":"aestrela","resolvido":true,"movimentos":0,"otimo":0,"excesso":0,"gerados":0,"expandidos":0,"mantidos":1,"ramificacao":null,"orcamento_esgotado":false,"parametros":{"heuristica":"passo"},"tempo_cpu":0.0})"},
};

// What a line of lote leaves out: the paths, the nodes, the row, the boards expanded.
ResultadoMetodo sem_o_que_o_lote_omite(ResultadoMetodo r) {
    // `r` is a copy, so the caller's result keeps its path. The members are set to what a reader
    // leaves when the line has no such field. At most one of the three tests below matches, since
    // a variant holds one alternative; the other searches lose nothing but the path.
    comum(r).caminho.clear();
    if (auto* b = std::get_if<BuscaFeita>(&r)) b->nos = 0;
    if (auto* g = std::get_if<GeneticoFeito>(&r)) {
        g->genes.clear();
        g->linha = 0;
    }
    if (auto* o = std::get_if<OtimoFeito>(&r)) o->explorados = 0;
    return r;
}

// The dumped texts are compared, not the parsed objects, so the order of the fields and the way
// numbers are written count as well as the values.
TEST(OitoEsquema, EachFormWritesItsFieldsInOrder) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(json_do_metodo(c.resultado).dump(), c.metodo);
        EXPECT_EQ(json_do_trabalho(c.resultado).dump(), c.trabalho);
    }
}

TEST(OitoEsquema, ALineOfLoteIsReadBackUnchanged) {
    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        // The reader is given the text written by hand rather than the writer's output, so a
        // mistake shared by writer and reader cannot cancel itself out.
        const OuErro<ResultadoMetodo> lido = ler_trabalho(Json::parse(c.trabalho));
        // Ends the test when the reading failed, before `*lido` is used below.
        ASSERT_TRUE(lido) << lido.erro().mensagem;
        EXPECT_EQ(*lido, sem_o_que_o_lote_omite(c.resultado));
    }
}

// A clock's reading keeps its microseconds and nothing of the float noise
// below them, in both forms alike.
TEST(OitoEsquema, TheCpuTimeIsRoundedToTheMicrosecond) {
    // In turn: rounded down, rounded up, a remainder dropped from a whole number of seconds, and
    // 0.4 of a microsecond rounded to zero. Whole values keep their ".0".
    const std::pair<double, const char*> casos[] = {
        {0.043935431000000004, R"("tempo_cpu":0.043935})"},
        {0.04393561, R"("tempo_cpu":0.043936})"},
        {2.0000004, R"("tempo_cpu":2.0})"},
        {0.0000004, R"("tempo_cpu":0.0})"},
    };
    for (const auto& [segundos, texto] : casos) {
        SCOPED_TRACE(segundos);
        ResultadoMetodo r = otimo_resolvido();
        comum(r).tempo_cpu = segundos;
        // The expected text includes the closing brace, so this also holds the time to be the last
        // field of both forms.
        EXPECT_TRUE(json_do_metodo(r).dump().ends_with(texto)) << json_do_metodo(r).dump();
        EXPECT_TRUE(json_do_trabalho(r).dump().ends_with(texto)) << json_do_trabalho(r).dump();
    }
}

// A job's place in its batch: on its line, before the time, and read back;
// never in the method's object of `resolver --json`.
TEST(OitoEsquema, ALineSaysItsBatchAndJob) {
    ResultadoMetodo r = otimo_resolvido();
    // Five different values, so that two fields swapped by the writer or the reader would show;
    // the batch seed is again the largest 64-bit unsigned value.
    comum(r).lote = NoLote{18446744073709551615u, "00ff00ff00ff00ff", 3, 7, 9};
    const std::string linha = json_do_trabalho(r).dump();
    EXPECT_TRUE(linha.ends_with(
        R"(,"lote_semente":18446744073709551615,"lote_tabuleiros":"00ff00ff00ff00ff","execucoes":3,"trabalho":7,"trabalhos":9,"tempo_cpu":1e-06})"))
        << linha;
    // The same text as for the result with no batch, though `lote` is now set.
    EXPECT_EQ(json_do_metodo(r).dump(), CASOS[5].metodo);
    const OuErro<ResultadoMetodo> lido = ler_trabalho(Json::parse(linha));
    ASSERT_TRUE(lido) << lido.erro().mensagem;
    // The helper leaves `lote` in place, so the equality covers the batch and job read back from
    // the line too.
    EXPECT_EQ(*lido, sem_o_que_o_lote_omite(r));
}

// The whole document, on the goal: every method, each read back whole,
// with the document's board and its optimum of 0.
TEST(OitoEsquema, TheResolverDocumentIsReadBackUnchanged) {
    // Both results must stand on the goal, since the document writes its board and optimum once
    // for all of its methods.
    const std::vector<ResultadoMetodo> no_objetivo{busca_no_objetivo(), otimo_no_objetivo()};
    const Json documento = json_do_resolver(OBJETIVO, 0, no_objetivo);
    EXPECT_EQ(
        documento.dump(),
        R"({"tabuleiro":"012345678","resolvivel":true,"distancias":{"pecas_trocadas":0,"distancia_man":0,"inversoes":0,"otimo":0},"metodos":[)" +
            CASOS[0].metodo + "," + CASOS[4].metodo + "]}");
    const auto lidos = ler_resolver(documento);
    ASSERT_TRUE(lidos) << lidos.erro().mensagem;
    EXPECT_EQ(*lidos, no_objetivo);

    for (const Caso& c : CASOS) {
        SCOPED_TRACE(c.nome);
        // A method's object names neither its board nor its optimum. They are passed to the
        // document from the result itself, and `ler_resolver` has to put them back for the
        // comparison to hold.
        const Comum& r = comum(c.resultado);
        const auto um = ler_resolver(json_do_resolver(r.tabuleiro, r.otimo, {c.resultado}));
        ASSERT_TRUE(um) << um.erro().mensagem;
        // Compared with the full result, without `sem_o_que_o_lote_omite`: this form does keep the
        // path, the nodes, the genes, the row and the boards expanded.
        EXPECT_EQ(*um, std::vector<ResultadoMetodo>{c.resultado});
    }
}

TEST(OitoEsquema, ABoardWithNoSolutionHasNoOptimumAndNoMethods) {
    // The goal with 1 and 2 exchanged: two pieces out of place, each one cell off, and a single
    // pair out of order. One is odd, hence no solution, and the missing optimum is written as
    // null.
    const Puzzle PUZZLE = tabuleiro("021345678");
    EXPECT_EQ(
        json_do_resolver(PUZZLE, std::nullopt, {}).dump(),
        R"({"tabuleiro":"021345678","resolvivel":false,"motivo":"as peças 1 a 8, lidas linha a linha, formam 1 par fora de ordem, um número ímpar; nenhum movimento muda a paridade desse número, e no objetivo ele é 0","distancias":{"pecas_trocadas":2,"distancia_man":2,"inversoes":1,"otimo":null},"metodos":[]})");
}

// A JSON text as a JSON string holds it.
std::string escapado(const std::string& texto) {
    // Dumping a string escapes its quotes and backslashes and puts a quote at each end. Cutting
    // the first and last characters leaves the inside alone, so `{"a":1}` gives `{\"a\":1}`. The
    // two outer quotes are there even for an empty text, so the length never goes below zero.
    const std::string j = Json(texto).dump();
    return j.substr(1, j.size() - 2);
}

// What the page's engine answers, each form on a case worked out by hand:
// board 1 is one move (left) from the goal, two cells off, its blank and 1
// a row's neighbours in reverse.
TEST(OitoEsquema, EachFormOfThePageWritesItsFieldsInOrder) {
    const Puzzle um = tabuleiro("102345678");
    Convergencia c;
    // The last generation has no records, so the record's moves and fitness are written as null,
    // while `registros` stays 0.
    c.geracoes = {{0, 400, 900, 1500, 0, 0, 0}, {1, 300, 700.5, 1400, 0, 0, 0}};
    Convergencia com_registro = c;
    // A third generation with two records, so the same two fields now carry 30 and 250.
    com_registro.geracoes.push_back({2, 250, 650.25, 1300, 2, 30, 250});
    // In the steps, the first has no move and is the starting board; the last, up from the top
    // left corner, is refused and repeats the board before it. The `geracoes` of a batch is the
    // number passed in, 1500, and not the two generations held in `c`. A method's result travels
    // as a string inside the answer, hence `escapado`. The summary of work drops the generation
    // and the row when the genetic search is unsolved.
    const std::pair<Json, std::string> casos[] = {
        {json_do_erro(erro_de_uso("tem 4 valores")), R"({"erro":"tem 4 valores"})"},
        {json_do_tabuleiro(um), R"({"tabuleiro":"102345678"})"},
        {json_da_analise(um, OBJETIVO),
         R"({"tabuleiro":"102345678","resolvivel":true,"pares_fora_de_ordem":0,"motivo":null,"distancias":{"pecas_trocadas":2,"distancia_man":2,"inversoes":1},"otimo":1,"caminho_otimo":[2]})"},
        {json_da_analise(tabuleiro("021345678"), OBJETIVO),
         R"({"tabuleiro":"021345678","resolvivel":false,"pares_fora_de_ordem":1,"motivo":"as peças 1 a 8, lidas linha a linha, formam 1 par fora de ordem, um número ímpar; nenhum movimento muda a paridade desse número, e no objetivo ele é 0","distancias":{"pecas_trocadas":2,"distancia_man":2,"inversoes":1},"otimo":null,"caminho_otimo":[]})"},
        {json_dos_passos({{std::nullopt, false, um}, {2, false, OBJETIVO}, {0, true, OBJETIVO}},
                         OBJETIVO),
         R"([{"movimento":null,"recusado":false,"tabuleiro":"102345678","objetivo":false,"distancias":{"pecas_trocadas":2,"distancia_man":2,"inversoes":1}},{"movimento":"esquerda","recusado":false,"tabuleiro":"012345678","objetivo":true,"distancias":{"pecas_trocadas":0,"distancia_man":0,"inversoes":0}},{"movimento":"cima","recusado":true,"tabuleiro":"012345678","objetivo":true,"distancias":{"pecas_trocadas":0,"distancia_man":0,"inversoes":0}}])"},
        {json_do_lote_de_geracoes(c, 1500, "<svg/>"),
         R"({"geracoes":1500,"ultima":{"geracao":1,"melhor":300,"media":700.5,"pior":1400,"registros":0,"movimentos_registro":null,"aptidao_registro":null},"svg":"<svg/>"})"},
        {json_do_lote_de_geracoes(com_registro, 2, ""),
         R"({"geracoes":2,"ultima":{"geracao":2,"melhor":250,"media":650.25,"pior":1300,"registros":2,"movimentos_registro":30,"aptidao_registro":250},"svg":""})"},
        {json_da_resposta(busca_no_objetivo()),
         R"({"resultado":")" + escapado(CASOS[0].metodo) + R"(","trabalho":"0 fechados, 1 nó"})"},
        {json_da_resposta(otimo_resolvido()),
         R"({"resultado":")" + escapado(CASOS[5].metodo) + R"(","trabalho":"3 explorados"})"},
        {json_do_fim_genetico(genetico_resolvido(), "geracao\n", "<svg/>"),
         R"({"resultado":")" + escapado(CASOS[2].metodo) +
             R"(","trabalho":"geração 5, linha 999, 2 registros","csv":"geracao\n","svg":"<svg/>"})"},
        {json_da_resposta(genetico_sem_solucao()),
         R"({"resultado":")" + escapado(CASOS[3].metodo) + R"(","trabalho":"0 registros"})"},
        {json_dos_tabuleiros_conhecidos({um, OBJETIVO}, {}),
         R"({"menu":["102345678","012345678"],"mais_dificeis":[]})"},
        {json_dos_movimentos(), R"(["cima","baixo","esquerda","direita"])"},
        {json_do_movimento(3), R"({"movimento":3})"},
        {json_do_movimento(std::nullopt), R"({"movimento":null})"},
    };
    for (const auto& [escrito, esperado] : casos) EXPECT_EQ(escrito.dump(), esperado);
}

}  // namespace
