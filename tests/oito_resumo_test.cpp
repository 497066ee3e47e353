// The figures of `oito resumo`, against values worked out by hand on a small
// batch that holds every case: solved and unsolved runs, odd and even
// counts, a method without generations, menu and other boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>

#include "oito/base/numeros.h"
#include "oito/comandos/resumo.h"
#include "oito/lotes/sementes.h"
#include "oito/modelo/tabuleiro.h"

namespace {

// Each batch's fingerprint and the genetic seeds are those `lote --semente 1`
// gives these boards (SplitMix64 worked out apart from the program): busca
// on 724506831 and 120345678; genetico on 102345678 twice and 724506831 three
// times, each listing one run further on.
const std::vector<std::string> LOTE = {
    R"({"tabuleiro":"724506831","metodo":"busca","resolvido":true,"movimentos":94,"otimo":26,"excesso":68,"fechados":10,"tempo_cpu":0.01,"lote_semente":1,"lote_tabuleiros":"870671076412a98c","execucoes":1,"trabalho":0,"trabalhos":2})",
    R"({"tabuleiro":"120345678","metodo":"busca","resolvido":true,"movimentos":2,"otimo":2,"excesso":0,"fechados":3,"tempo_cpu":0.0,"lote_semente":1,"lote_tabuleiros":"870671076412a98c","execucoes":1,"trabalho":1,"trabalhos":2})",
    R"({"tabuleiro":"102345678","metodo":"genetico","semente":5506658346906905881,"resolvido":true,"movimentos":1,"movimentos_limpos":1,"otimo":1,"excesso":0,"geracao":0,"primeira_geracao":0,"lote_semente":1,"lote_tabuleiros":"2303546adad5c757","execucoes":1,"trabalho":0,"trabalhos":5})",
    R"({"tabuleiro":"102345678","metodo":"genetico","semente":12390601386119010839,"resolvido":true,"movimentos":3,"movimentos_limpos":1,"otimo":1,"excesso":2,"geracao":2,"primeira_geracao":2,"lote_semente":1,"lote_tabuleiros":"2303546adad5c757","execucoes":1,"trabalho":1,"trabalhos":5})",
    R"({"tabuleiro":"724506831","metodo":"genetico","semente":18077572844119769656,"resolvido":false,"movimentos":null,"movimentos_limpos":null,"otimo":26,"excesso":null,"geracao":null,"primeira_geracao":null,"lote_semente":1,"lote_tabuleiros":"2303546adad5c757","execucoes":1,"trabalho":2,"trabalhos":5})",
    R"({"tabuleiro":"724506831","metodo":"genetico","semente":2924279540495370025,"resolvido":true,"movimentos":40,"movimentos_limpos":30,"otimo":26,"excesso":14,"geracao":700,"primeira_geracao":700,"lote_semente":1,"lote_tabuleiros":"2303546adad5c757","execucoes":1,"trabalho":3,"trabalhos":5})",
    "",
    R"({"tabuleiro":"724506831","metodo":"genetico","semente":4288939393761166297,"resolvido":true,"movimentos":30,"movimentos_limpos":28,"otimo":26,"excesso":4,"geracao":100,"primeira_geracao":100,"lote_semente":1,"lote_tabuleiros":"2303546adad5c757","execucoes":1,"trabalho":4,"trabalhos":5})",
};

// Menu board 2 (724506831) sorts before the other busca board, which is no
// menu board; genetico's overall medians come from even counts:
// moves {1, 3, 40, 30} -> 16.5, cleaned {1, 1, 30, 28} -> 14.5, excess {0, 2, 14, 4} -> 3,
// first {0, 2, 700, 100} -> 51.
const std::string CSV =
    "metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_mediana,movimentos_melhor,"
    "limpos_mediana,excesso_mediana,primeira_geracao_mediana\n"
    "busca,724506831,1,1,100.0,94,94,,68,\n"
    "busca,120345678,1,1,100.0,2,2,,0,\n"
    "busca,todos,2,2,100.0,48,2,,34,\n"
    "genetico,102345678,2,2,100.0,2,1,1,1,1\n"
    "genetico,724506831,3,2,66.7,35,30,29,9,400\n"
    "genetico,todos,5,4,80.0,16.5,1,14.5,3,51\n";

std::string juntar(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\n";
    return texto;
}

// Goes the whole way from JSON lines to CSV: read, sum up, print, with `true` choosing CSV. The
// error text is asked for only when the check fails, and a failed read returns an empty string
// instead of touching a value that is not there.
std::string resumo_csv(const std::string& jsonl) {
    const auto resultados = ler_resultados(jsonl, "lote.jsonl");
    EXPECT_TRUE(resultados) << resultados.erro().mensagem;
    std::ostringstream out;
    if (resultados) imprimir_resumos(resumir_lote(*resultados), true, out);
    return out.str();
}

// A job's run told back from its seed: the seeds of LOTE's genetic jobs
// give the runs they were drawn for, and the mixing step is undone.
TEST(OitoResumo, ARunIsToldBackFromItsSeed) {
    const std::tuple<const char*, std::uint64_t, std::uint64_t> casos[] = {
        {"102345678", 5506658346906905881u, 0},
        {"102345678", 12390601386119010839u, 1},
        {"724506831", 4288939393761166297u, 2},
    };
    for (const auto& [tabuleiro, semente, execucao] : casos)
        EXPECT_EQ(execucao_da_semente(1, *ler_tabuleiro(tabuleiro), semente), execucao)
            << tabuleiro;
    for (const std::uint64_t x : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{1} << 63,
                                  ~std::uint64_t{0}, std::uint64_t{0x9e3779b97f4a7c15u}})
        EXPECT_EQ(desmisturar(misturar(x)), x) << x;
}

// The fingerprint of a text is FNV-1a's, 64 bits: its published test vectors.
TEST(OitoResumo, TheFingerprintOfATextIsFnv1a) {
    const std::pair<std::string_view, std::uint64_t> casos[] = {
        {"", 0xcbf29ce484222325u},
        {"a", 0xaf63dc4c8601ec8cu},
        {"foobar", 0x85944171f73967e8u},
    };
    for (const auto& [texto, impressao] : casos)
        EXPECT_EQ(impressao_fnv1a(texto), impressao) << '"' << texto << '"';
}

TEST(OitoResumo, MedianTakesTheMiddleOrTheMeanOfTheTwoMiddles) {
    // No values give no median, not 0; in the CSV a figure without values is an empty column.
    EXPECT_EQ(mediana({}), std::nullopt);
    EXPECT_EQ(mediana({7}), 7.0);
    EXPECT_EQ(mediana({9, 1, 5}), 5.0);
    // The values come unsorted: in order they are 1, 3, 30, 40, and the middles 3 and 30 give
    // 16.5.
    EXPECT_EQ(mediana({40, 1, 30, 3}), 16.5);
    // The one far value does not count: both middles are 2, where a mean would give 26.5.
    EXPECT_EQ(mediana({2, 2, 2, 100}), 2.0);
}

TEST(OitoResumo, FiguresPerBoardAndOverallMatchTheHandWorkedValues) {
    EXPECT_EQ(resumo_csv(juntar(LOTE)), CSV);
}

TEST(OitoResumo, TheOrderOfTheLinesDoesNotMatter) {
    std::vector<std::string> linhas = LOTE;
    std::reverse(linhas.begin(), linhas.end());
    EXPECT_EQ(resumo_csv(juntar(linhas)), CSV);
    // After the reversal this turn by three puts the busca lines between two groups of genetico
    // ones, with the blank line inside the second group, so rows must be gathered by method and
    // board, not by neighbouring lines.
    std::rotate(linhas.begin(), linhas.begin() + 3, linhas.end());
    EXPECT_EQ(resumo_csv(juntar(linhas)), CSV);
}

TEST(OitoResumo, AlignedTableShowsTheSameFigures) {
    const auto resultados = ler_resultados(juntar(LOTE), "lote.jsonl");
    ASSERT_TRUE(resultados);
    std::ostringstream out;
    // `false` chooses the aligned table. It has no column of solved runs, and a figure the method
    // does not have shows as a dash where the CSV leaves the column empty.
    imprimir_resumos(resumir_lote(*resultados), false, out);
    EXPECT_EQ(out.str(),
              "metodo    tabuleiro  execucoes  sucesso  mov.med.  melhor limp.med.  exc.med. 1a "
              "ger.med.\n"
              "busca     724506831          1   100.0%        94      94         -        68       "
              "    -\n"
              "busca     120345678          1   100.0%         2       2         -         0       "
              "    -\n"
              "busca     todos              2   100.0%        48       2         -        34       "
              "    -\n"
              "genetico  102345678          2   100.0%         2       1         1         1       "
              "    1\n"
              "genetico  724506831          3    66.7%        35      30        29         9       "
              "  400\n"
              "genetico  todos              5    80.0%      16.5       1      14.5         3       "
              "   51\n");
}

// The method column is as wide as the longest name among the rows, and as
// wide as it always was (9) when no longer name stands in it.
TEST(OitoResumo, TheMethodColumnIsAsWideAsTheLongestNameInIt) {
    const std::vector<Resumo> resumos = {
        {Metodo::busca, "", 2, 2, 48.0, 2, std::nullopt, 34.0, std::nullopt},
        {Metodo::aprofundamento, "", 3, 2, 10.0, 9, std::nullopt, 0.0, std::nullopt},
    };
    std::ostringstream out;
    imprimir_resumos(resumos, false, out);
    EXPECT_EQ(out.str(),
              "metodo         tabuleiro  execucoes  sucesso  mov.med.  melhor limp.med.  exc.med. "
              "1a ger.med.\n"
              "busca          todos              2   100.0%        48       2         -        34 "
              "          -\n"
              "aprofundamento todos              3    66.7%        10       9         -         0 "
              "          -\n");
}

// In the lab's own words, never the JSON library's: the file, the line, the
// field and what it holds.
TEST(OitoResumo, ALineThatIsNoJobIsNamedByFileAndLine) {
    const std::pair<std::string, std::string> casos[] = {
        {R"({"tabuleiro":"102345678","metodo":"busca"})", "falta o campo \"resolvido\""},
        {"{", "nao e JSON valido (erro no caractere 2)"},
        {"nada", "nao e JSON valido (erro no caractere 2)"},
        {R"({"tabuleiro":1,"metodo":"busca","resolvido":true})",
         "o campo \"tabuleiro\" tem um valor invalido: 1"},
        {R"({"tabuleiro":"112345678","metodo":"busca","resolvido":true})",
         "o campo \"tabuleiro\" tem um valor invalido: \"112345678\""},
        {R"({"tabuleiro":"102345678","metodo":"astar","resolvido":true})",
         "o campo \"metodo\" deveria ser busca, genetico, otimo, largura, aprofundamento, guloso "
         "ou aestrela, e e \"astar\""},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"movimentos":"um"})",
         "o campo \"movimentos\" tem um valor invalido: \"um\""},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"movimentos":-1})",
         "o campo \"movimentos\" tem um valor invalido: -1"},
        {"[1,2]", "nao e um objeto JSON, e sim [1,2]"},
        {R"({"tabuleiro":"xyz","metodo":"busca","resolvido":true})",
         "o campo \"tabuleiro\" tem um valor invalido: \"xyz\""},
        {R"({"tabuleiro":"102345678","metodo":"foo","resolvido":true})",
         "o campo \"metodo\" deveria ser busca, genetico, otimo, largura, aprofundamento, guloso "
         "ou aestrela, e e \"foo\""},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"movimentos":1.5})",
         "o campo \"movimentos\" tem um valor invalido: 1.5"},
        // The parameters as the command line reads them, with the reason.
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"parametros":{"elite":2000}})",
         "o campo \"parametros\" tem um valor invalido: {\"elite\":2000}: a elite deve estar entre "
         "1 "
         "e 1000 (recebido: 2000)"},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"parametros":{"fundo":3}})",
         "o campo \"parametros\" tem um valor invalido: {\"fundo\":3}: parâmetro desconhecido: "
         "\"fundo\""},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,"parametros":[]})",
         "o campo \"parametros\" tem um valor invalido: []: os parâmetros não são um objeto JSON"},
    };
    for (const auto& [ruim, motivo] : casos) {
        SCOPED_TRACE(ruim);
        const auto resultados = ler_resultados(LOTE[0] + "\n\n" + ruim + "\n", "a.jsonl");
        ASSERT_FALSE(resultados);
        EXPECT_EQ(resultados.erro().status, 2);
        EXPECT_EQ(resultados.erro().mensagem,
                  "a.jsonl:3: nao e um trabalho de lote (tabuleiro, metodo, resolvido): " + motivo);
    }
}

// Lines whose fields are each well formed but that no batch could write.
TEST(OitoResumo, ALineNoBatchCouldWriteIsNamedByFileAndLine) {
    // Common fields, with two runs per board; the cases that use them add their own `trabalho` and
    // `trabalhos` after them.
    const std::string lugar =
        R"("lote_semente":1,"lote_tabuleiros":"00000000000000ab","execucoes":2,)";
    // In 213045678 only 2 and 1 stand reversed, an odd number of pairs, which no moves can turn
    // into the goal's none. Jobs are numbered from 0, so a batch of 2 has jobs 0 and 1 and no job
    // 2. The total must be a multiple of the runs per board: 3 jobs cannot be shared out in twos.
    const std::pair<std::string, std::string> casos[] = {
        {R"({"tabuleiro":"213045678","metodo":"busca","resolvido":false,)" + lugar +
             R"("trabalho":0,"trabalhos":2})",
         "o tabuleiro 213045678 nao tem solucao"},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true})",
         "falta o campo \"trabalhos\" (ou e 0)"},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,)" + lugar +
             R"("trabalho":2,"trabalhos":2})",
         "\"trabalho\" 2 fora do lote de 2"},
        {R"({"tabuleiro":"102345678","metodo":"busca","resolvido":true,)" + lugar +
             R"("trabalho":0,"trabalhos":3})",
         "\"execucoes\" 2 nao divide \"trabalhos\" 3"},
    };
    for (const auto& [ruim, motivo] : casos) {
        SCOPED_TRACE(ruim);
        const auto resultados = ler_resultados(LOTE[0] + "\n" + ruim + "\n", "b.jsonl");
        ASSERT_FALSE(resultados);
        EXPECT_EQ(resultados.erro().status, 2);
        EXPECT_EQ(resultados.erro().mensagem, "b.jsonl:2: nao e um trabalho de lote: " + motivo);
    }
}

// LOTE holds a busca batch of 2 jobs and a genetico batch of 5. Read twice,
// with one genetico line left out and the busca lines of another seed added:
// each job counted once, one job missing, the other seed a batch of its own
// (batches in method order, then seed).
TEST(OitoResumo, RepeatedJobsCountOnceMissingOnesAreToldBatchesStayApart) {
    std::string texto = juntar(LOTE) + juntar(LOTE);
    std::vector<std::string> sem_um = LOTE;
    sem_um.erase(sem_um.begin() + 4);
    auto outra_semente = [](std::string l) {
        l.replace(l.find("\"lote_semente\":1"), 16, "\"lote_semente\":2");
        return l;
    };
    const auto a = ler_resultados(texto, "a.jsonl");
    const auto b = ler_resultados(juntar(sem_um), "b.jsonl");
    const auto c = ler_resultados(outra_semente(LOTE[0]) + "\n", "c.jsonl");
    ASSERT_TRUE(a && b && c);

    std::vector<ResultadoLote> todos = *a;
    const OuErro<Lotes> lidos = separar_lotes(todos);
    ASSERT_TRUE(lidos) << lidos.erro().mensagem;
    const Lotes& completo = *lidos;
    ASSERT_EQ(completo.lotes.size(), 2u);
    std::size_t contados = 0;
    for (const auto& [chave, linhas] : completo.lotes) contados += linhas.size();
    EXPECT_EQ(contados, 7u);
    ASSERT_EQ(completo.avisos.size(), 2u);
    EXPECT_NE(completo.avisos[0].find("2 linhas repetidas"), std::string::npos)
        << completo.avisos[0];
    EXPECT_NE(completo.avisos[1].find("5 linhas repetidas"), std::string::npos)
        << completo.avisos[1];

    const OuErro<Lotes> faltando = separar_lotes(*b);
    ASSERT_TRUE(faltando) << faltando.erro().mensagem;
    ASSERT_EQ(faltando->avisos.size(), 1u);
    EXPECT_NE(faltando->avisos[0].find("faltam 1 de 5 trabalhos (o primeiro: 2)"),
              std::string::npos)
        << faltando->avisos[0];

    todos = *b;
    todos.insert(todos.end(), c->begin(), c->end());
    const OuErro<Lotes> mistos = separar_lotes(todos);
    ASSERT_TRUE(mistos) << mistos.erro().mensagem;
    ASSERT_EQ(mistos->lotes.size(), 3u);
    std::vector<std::size_t> tamanhos;
    for (const auto& [chave, linhas] : mistos->lotes) tamanhos.push_back(linhas.size());
    EXPECT_EQ(tamanhos, (std::vector<std::size_t>{2, 1, 4}));
}

}  // namespace
