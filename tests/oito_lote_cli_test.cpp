// `oito lote` and `oito resumo` run as a user runs them: the fields of each
// method's lines, the optimum against a breadth-first search of our own, a
// genetic job repeated by `oito resolver` from the seed it printed, the
// errors, and the progress line, there only on a terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "oito_processo.h"

namespace {

using json = nlohmann::ordered_json;  // keeps the fields in their order

std::size_t linhas_de_texto(const std::string& texto) {
    return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
}

std::vector<std::string> chaves(const json& j) {
    std::vector<std::string> c;
    for (const auto& [chave, valor] : j.items()) c.push_back(chave);
    return c;
}

// Distance to the goal of every board reachable from it, by a breadth-first
// search over boards as nine-character strings.
const std::map<std::string, int>& distancias(const std::string& objetivo = "012345678") {
    static std::map<std::string, std::map<std::string, int>> por_objetivo;
    const auto [lugar, novo] = por_objetivo.try_emplace(objetivo);
    if (novo) {
        std::map<std::string, int>& dist = lugar->second;
        dist.emplace(objetivo, 0);
        std::deque<std::string> fila{objetivo};
        while (!fila.empty()) {
            const std::string b = fila.front();
            fila.pop_front();
            const int z = static_cast<int>(b.find('0'));
            for (int v : {z - 3, z + 3, z % 3 > 0 ? z - 1 : -1, z % 3 < 2 ? z + 1 : -1}) {
                if (v < 0 || v > 8) continue;
                std::string c = b;
                std::swap(c[static_cast<std::size_t>(z)], c[static_cast<std::size_t>(v)]);
                if (dist.emplace(c, dist.at(b) + 1).second) fila.push_back(c);
            }
        }
    }
    return lugar->second;
}

const std::vector<std::string> MENU = {"102345678", "724506831", "806547231", "312405678",
                                       "312450678", "682517430", "183264750", "612734580"};

TEST(OitoLoteCli, DepthFirstOnTheMenuBoards) {
    const Execucao r = oito("lote --metodo busca -j2");
    ASSERT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
    const auto js = linhas(r.saida);
    ASSERT_EQ(js.size(), 8u);
    const int profundidades[] = {29, 94, 91, 2, 97, 98, 100, 100};
    for (std::size_t i = 0; i < js.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const json& j = js[i];
        EXPECT_EQ(chaves(j), (std::vector<std::string>{
                                 "tabuleiro", "metodo", "resolvido", "movimentos", "otimo",
                                 "excesso", "fechados", "lote_semente", "lote_tabuleiros",
                                 "execucoes", "trabalho", "trabalhos", "tempo_cpu"}));
        EXPECT_EQ(j["lote_semente"], 1);
        EXPECT_EQ(j["lote_tabuleiros"], js[0]["lote_tabuleiros"]);
        EXPECT_EQ(j["execucoes"], 1);
        EXPECT_EQ(j["trabalho"], i);
        EXPECT_EQ(j["trabalhos"], 8);
        EXPECT_EQ(j["tabuleiro"], MENU[i]);
        EXPECT_EQ(j["metodo"], "busca");
        EXPECT_EQ(j["resolvido"], true);
        EXPECT_EQ(j["movimentos"], profundidades[i]);
        const int otimo = distancias().at(MENU[i]);
        EXPECT_EQ(j["otimo"], otimo);
        EXPECT_EQ(j["excesso"], profundidades[i] - otimo);
        EXPECT_GT(j["fechados"].get<int>(), 0);
        EXPECT_GE(j["tempo_cpu"].get<double>(), 0);
    }
    // Depths 2 29 91 94 97 98 100 100 -> median 95.5; optima 1 26 31 2 3 22 24 20 give
    // excesses 0 28 60 68 76 76 80 94 -> median 72.
    char nome[] = "/tmp/oito-lote-XXXXXX";
    close(mkstemp(nome));
    std::ofstream(nome) << r.saida;
    const Execucao resumo = oito(std::string("resumo --csv --geral ") + nome);
    std::remove(nome);
    EXPECT_EQ(resumo.status, 0);
    // The batch first: seed 1, the menu's fingerprint, 1 run of 8 jobs, and
    // of the parameters only those the depth-first search reads (its limit, the goal).
    EXPECT_EQ(resumo.saida,
              "lote_semente,lote_tabuleiros,lote_execucoes,lote_trabalhos,populacao,cromossomo,"
              "geracoes,elite,pares,corte,mutantes,peso_trocadas,peso_manhattan,peso_inversoes,"
              "profundidade,objetivo,"
              "metodo,tabuleiro,execucoes,resolvidas,sucesso,movimentos_mediana,movimentos_melhor,"
              "limpos_mediana,excesso_mediana,primeira_geracao_mediana\n"
              "1,343665e16893931b,1,8,,,,,,,,,,,100,012345678,"
              "busca,todos,8,8,100.0,95.5,2,,72,\n");
}

TEST(OitoLoteCli, OptimumOfRandomBoards) {
    const Execucao r = oito("lote --metodo otimo --tabuleiros aleatorios:40 --semente 3");
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto js = linhas(r.saida);
    ASSERT_EQ(js.size(), 40u);
    std::set<std::string> vistos;
    for (const json& j : js) {
        const std::string t = j["tabuleiro"];
        SCOPED_TRACE(t);
        ASSERT_TRUE(distancias().contains(t));
        EXPECT_TRUE(vistos.insert(t).second);
        EXPECT_EQ(j["otimo"], distancias().at(t));
        EXPECT_EQ(j["movimentos"], distancias().at(t));
        EXPECT_EQ(j["excesso"], 0);
    }
    // Another seed, other boards.
    EXPECT_NE(
        oito("lote --metodo otimo --tabuleiros aleatorios:40 --semente 4").saida.substr(0, 30),
        r.saida.substr(0, 30));
}

// Three boards at each of 2, 4, ..., 10 moves from the goal, in that order, at
// the distances our own search finds, toward the usual goal and another.
TEST(OitoLoteCli, OptimumOfBoardsByDistance) {
    const auto tabuleiros = [](const std::string& fonte, const std::string& semente,
                               const std::string& objetivo) {
        const Execucao r = oito("lote --metodo otimo -j2 --tabuleiros " + fonte + " --semente " +
                                semente + " --objetivo " + objetivo);
        EXPECT_EQ(r.status, 0) << r.erros;
        std::vector<std::string> t;
        for (const json& j : linhas(r.saida)) {
            EXPECT_EQ(j["otimo"], distancias(objetivo).at(j["tabuleiro"])) << j["tabuleiro"];
            t.push_back(j["tabuleiro"]);
        }
        return t;
    };
    for (const std::string objetivo : {"012345678", "123456780"}) {
        SCOPED_TRACE(objetivo);
        const std::vector<std::string> t = tabuleiros("distancia:2,4,...,10:3", "3", objetivo);
        ASSERT_EQ(t.size(), 15u);
        for (std::size_t i = 0; i < t.size(); ++i) {
            SCOPED_TRACE(t[i]);
            ASSERT_TRUE(distancias(objetivo).contains(t[i]));
            EXPECT_EQ(distancias(objetivo).at(t[i]), 2 * static_cast<int>(i / 3) + 2);
        }
        EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), 15u);
        // The same seed, the same boards at a distance, whatever else is listed; another, others.
        EXPECT_EQ(tabuleiros("distancia:10:3", "3", objetivo),
                  std::vector<std::string>(t.begin() + 12, t.end()));
        EXPECT_NE(tabuleiros("distancia:2,4,...,10:3", "4", objetivo), t);
    }
}

// Boards from a file, two runs each: each job's seed (worked out apart from
// the program: SplitMix64 of seed 5, the board and the run) repeats that job
// with `oito resolver`.
TEST(OitoLoteCli, GeneticJobsFromAFileRepeatWithTheirSeeds) {
    char nome[] = "/tmp/oito-lote-XXXXXX";
    close(mkstemp(nome));
    std::ofstream(nome) << "# two boards\n\n3 1 2 / 4 0 5 / 6 7 8\r\n   1,0,2,3,4,5,6,7,8\n";
    const Execucao r =
        oito(std::string("lote --tabuleiros ") + nome + " --execucoes 2 --semente 5");
    std::remove(nome);
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto js = linhas(r.saida);
    ASSERT_EQ(js.size(), 4u);
    const std::pair<const char*, std::uint64_t> esperados[] = {
        {"312405678", 16244518318651127681u},
        {"312405678", 1802774462314795789u},
        {"102345678", 9714660294837598733u},
        {"102345678", 6081499048840283562u},
    };
    for (std::size_t i = 0; i < js.size(); ++i) {
        SCOPED_TRACE(i);
        json j = js[i];
        EXPECT_EQ(chaves(j), (std::vector<std::string>{
                                 "tabuleiro", "metodo", "semente", "resolvido", "movimentos",
                                 "movimentos_limpos", "otimo", "excesso", "geracao",
                                 "primeira_geracao", "registros", "lote_semente", "lote_tabuleiros",
                                 "execucoes", "trabalho", "trabalhos", "tempo_cpu"}));
        EXPECT_EQ(j["lote_semente"], 5);
        EXPECT_EQ(j["execucoes"], 2);
        EXPECT_EQ(j["trabalho"], i);
        EXPECT_EQ(j["trabalhos"], 4);
        EXPECT_EQ(j["tabuleiro"], esperados[i].first);
        EXPECT_EQ(j["semente"].get<std::uint64_t>(), esperados[i].second);
        EXPECT_EQ(j["excesso"], j["movimentos"].get<int>() - j["otimo"].get<int>());
        EXPECT_LE(j["movimentos_limpos"], j["movimentos"]);
    }
    const json& j = js[1];
    const Execucao repetido = oito("resolver 312405678 --metodo genetico --json --semente " +
                                   std::to_string(j["semente"].get<std::uint64_t>()));
    ASSERT_EQ(repetido.status, 0);
    const json g = json::parse(repetido.saida).at("metodos").at(0);
    for (const char* campo :
         {"movimentos", "movimentos_limpos", "geracao", "primeira_geracao", "registros"})
        EXPECT_EQ(j[campo], g[campo]) << campo;
}

// A board listed twice is two runs with two seeds: the same seeds as
// --execucoes 2 gives it (worked out above, apart from the program). Boards
// from standard input, lines to standard output through "-".
TEST(OitoLoteCli, ABoardListedTwiceRunsTwiceWithItsOwnSeeds) {
    const Execucao r = executar_shell(
        OITO_PATH, "1\n# again\n1 0 2 / 3 4 5 / 6 7 8\n",
        R"("$PROG" lote --tabuleiros - --semente 5 --saida - < "$IN" > "$OUT" 2> "$ERR")");
    ASSERT_EQ(r.status, 0) << r.erros;
    const auto js = linhas(r.saida);
    ASSERT_EQ(js.size(), 2u);
    const std::uint64_t sementes[] = {9714660294837598733u, 6081499048840283562u};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(js[i]["tabuleiro"], "102345678");
        EXPECT_EQ(js[i]["semente"].get<std::uint64_t>(), sementes[i]);
        EXPECT_EQ(js[i]["trabalho"], i);
        EXPECT_EQ(js[i]["trabalhos"], 2);
        EXPECT_EQ(js[i]["execucoes"], 1);
    }
}

// todos: each method its own batch, in the methods' order, read back by
// resumo from standard input; a table on standard output and the words on
// standard error with curva --csv -.
TEST(OitoLoteCli, EveryMethodAndStandardStreams) {
    const Execucao r = executar_shell(
        OITO_PATH, "",
        R"("$PROG" lote --metodo todos --tabuleiros aleatorios:2 -j2 | tee "$OUT" | "$PROG" resumo --csv --geral > "$ERR")");
    ASSERT_EQ(r.status, 0);
    const auto js = linhas(r.saida);
    ASSERT_EQ(js.size(), 6u);
    const char* metodos[] = {"busca", "busca", "genetico", "genetico", "otimo", "otimo"};
    for (std::size_t i = 0; i < js.size(); ++i) {
        EXPECT_EQ(js[i]["metodo"], metodos[i]);
        EXPECT_EQ(js[i]["trabalho"], i % 2);
        EXPECT_EQ(js[i]["trabalhos"], 2);
    }
    EXPECT_EQ(linhas_de_texto(r.erros), 4u) << r.erros;  // header and three methods

    const Execucao curva =
        executar_shell(OITO_PATH, "", R"("$PROG" curva 1 --semente 1 --csv - > "$OUT" 2> "$ERR")");
    EXPECT_EQ(curva.status, 0);
    EXPECT_TRUE(curva.saida.starts_with("geracao,")) << curva.saida.substr(0, 80);
    EXPECT_EQ(linhas_de_texto(curva.saida), 1502u);
    EXPECT_TRUE(curva.erros.starts_with("tabuleiro 102345678, semente 1\n")) << curva.erros;
    EXPECT_NE(curva.erros.find("tabela: -\n"), std::string::npos) << curva.erros;
}

TEST(OitoLoteCli, WrongCommandLinesAndFiles) {
    char nome[] = "/tmp/oito-lote-XXXXXX";
    close(mkstemp(nome));
    const std::string arquivo = nome;
    struct Caso {
        std::string conteudo;  // of the boards' file
        std::string argumentos;
        int status;
        std::string erro;  // how standard error begins
    };
    const Caso casos[] = {
        {"", "lote --parte 4/4", 2, "Erro: --parte espera K/N, com 0 <= K < N: 4/4"},
        {"", "lote --parte 1", 2, "Erro: --parte espera K/N"},
        {"", "lote --metodo busca,foo", 2,
         "Erro: metodo desconhecido: \"foo\" (busca, genetico, otimo ou todos; ou varios, "
         "separados por virgulas) (veja: oito lote --help)\n"},
        {"", "lote --metodo otimo --continuar", 2, "Erro: --continuar precisa de --saida ARQUIVO"},
        {"", "lote --metodo otimo --saida - --continuar", 2,
         "Erro: --continuar precisa de --saida ARQUIVO"},
        {"", "lote --execucoes 0", 2, "Erro: --execucoes espera um numero a partir de 1"},
        {"", "lote -j -1", 2, "Erro: -j espera um numero de 0 a 1024"},
        {"", "lote --semente -1", 2, "Erro: semente invalida: -1 (um numero inteiro de 0 a "},
        {"", "lote --semente 18446744073709551616", 2, "Erro: semente invalida: "},
        {"", "lote --tabuleiros aleatorios:0", 2, "Erro: --tabuleiros: aleatorios:N espera N"},
        {"", "lote --tabuleiros distancia:30,31:3", 2,
         "Erro: --tabuleiros: a distancia 31 do objetivo ha so 2 tabuleiros, nao 3: "
         "distancia:30,31:3 (veja: oito lote --help)\n"},
        {"", "lote --tabuleiros distancia:2,4,...,23:1", 2,
         "Erro: --tabuleiros: a progressao 2,4,...,23 nao chega a 23: distancia:2,4,...,23:1 "
         "(veja: oito lote --help)\n"},
        {"", "lote --tabuleiros distancia:2,x:1", 2,
         "Erro: --tabuleiros: distancia:LISTA:N espera distancias de 0 a 31 separadas por "
         "virgulas (como 3,5,8 ou 2,4,...,24), nao \"x\": distancia:2,x:1 (veja: oito lote "
         "--help)\n"},
        // A file named on the command line: the same status for the same cause in
        // every command, with the file, the line where there is one, and the cause.
        {"", "lote --tabuleiros /nao/existe", 2,
         "Erro: --tabuleiros: /nao/existe: No such file or directory (veja: oito lote --help)\n"},
        {"", "lote --tabuleiros /tmp", 2,
         "Erro: --tabuleiros: /tmp: Is a directory (veja: oito lote --help)\n"},
        {"", "resumo /nao/existe", 2,
         "Erro: /nao/existe: No such file or directory (veja: oito resumo --help)\n"},
        {"", "resumo /tmp", 2, "Erro: /tmp: Is a directory (veja: oito resumo --help)\n"},
        {"1\n\n102345679\n", "lote --tabuleiros " + arquivo, 2,
         "Erro: --tabuleiros: " + arquivo + ":3: "},
        {"1\n021345678\n", "lote --tabuleiros " + arquivo, 2,
         "Erro: --tabuleiros: " + arquivo + ":2: o tabuleiro 021345678 nao tem solucao"},
        {"# nada\n", "lote --tabuleiros " + arquivo, 2,
         "Erro: --tabuleiros: " + arquivo + ": nenhum"},
        // A file that cannot be written: status 1 and the cause, in every command.
        {"", "lote --metodo otimo --saida /nao/existe/x", 1,
         "Erro: nao foi possivel escrever /nao/existe/x: No such file or directory\n"},
        {"", "lote --metodo otimo --saida /tmp", 1,
         "Erro: nao foi possivel escrever /tmp: Is a directory\n"},
        {"", "curva 1 --semente 1 --csv /tmp", 1,
         "Erro: nao foi possivel escrever /tmp: Is a directory\n"},
        {"", "lote --metodo otimo --saida /dev/full", 1,
         "Erro: nao foi possivel escrever /dev/full: No space left on device\n"},
        {"1\n", "lote --tabuleiros " + arquivo + " --saida " + arquivo, 2,
         "Erro: --saida " + arquivo +
             " e o arquivo de --tabuleiros: os resultados apagariam os "
             "tabuleiros (veja: oito lote --help)\n"},
        {"1\n", "lote --tabuleiros " + arquivo + " --saida /tmp/../" + arquivo, 2,
         "Erro: --saida /tmp/../" + arquivo + " e o arquivo de --tabuleiros"},
        // No result at all, from standard input or a file: said, and no table.
        {"", "resumo", 2, "Erro: nenhum resultado de lote na entrada"},
        {"", "resumo -", 2, "Erro: nenhum resultado de lote na entrada"},
        {"\n", "resumo " + arquivo, 2, "Erro: nenhum resultado de lote na entrada"},
        {"{\"tabuleiro\":\"102345678\"}\n", "resumo " + arquivo, 2,
         "Erro: " + arquivo +
             ":1: nao e um trabalho de lote (tabuleiro, metodo, resolvido): falta o campo "
             "\"metodo\" (veja: oito resumo --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        std::ofstream(arquivo) << c.conteudo;
        const Execucao r = oito(c.argumentos);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.erros.substr(0, c.erro.size()), c.erro) << r.erros;
        EXPECT_EQ(std::count(r.erros.begin(), r.erros.end(), '\n'), 1) << r.erros;
        EXPECT_EQ(ler_arquivo(arquivo), c.conteudo);
    }
    std::remove(nome);
    const Execucao cheio =
        executar_shell(OITO_PATH, "", R"("$PROG" lote --metodo otimo > /dev/full 2> "$ERR")");
    EXPECT_EQ(cheio.status, 1);
    EXPECT_EQ(cheio.erros, "Erro: nao foi possivel escrever a saida: No space left on device\n");
}

// Lines written by `oito lote` itself, each then put one field off, the
// rest of the batch around it: refused with the file, its line and what it
// contradicts (the optimum from a breadth-first search of our own), while the
// lines as written, of every method, solved or not, on the goal itself
// (optimum 0) and toward another goal, are all taken.
TEST(OitoLoteCli, ResumoRefusesALineThatContradictsItself) {
    const Arquivo tabuleiros("012345678\n724506831\n102345678\n");
    const std::string lote = "lote --tabuleiros " + tabuleiros.nome + " -j2 ";
    // Every method solves every board; then the depth-first and the genetic
    // search too short to solve 724506831; then the optimum toward another goal.
    const Execucao resolvidas = oito(lote + "--metodo todos --semente 3 --geracoes 200");
    const Execucao sem_solucao = oito(
        lote + "--metodo busca,genetico --profundidade 5 --geracoes 1 --populacao 50 --elite 5");
    const Execucao outro_objetivo = oito(lote + "--metodo otimo --objetivo 123456780");
    ASSERT_EQ(resolvidas.status + sem_solucao.status + outro_objetivo.status, 0);
    const std::vector<json> lotes[] = {linhas(resolvidas.saida), linhas(sem_solucao.saida),
                                       linhas(outro_objetivo.saida)};
    ASSERT_EQ(lotes[0].size(), 9u);
    ASSERT_EQ(lotes[1].size(), 6u);
    ASSERT_EQ(lotes[2].size(), 3u);
    for (const json& j : lotes[0]) EXPECT_EQ(j["resolvido"], true) << j.dump();
    for (const json& j : lotes[2])
        EXPECT_EQ(j["otimo"], distancias("123456780").at(j["tabuleiro"])) << j.dump();

    const Arquivo todas(resolvidas.saida + sem_solucao.saida + outro_objetivo.saida);
    const Execucao aceitas = oito("resumo --csv --geral " + todas.nome);
    EXPECT_EQ(aceitas.status, 0) << aceitas.erros;
    EXPECT_EQ(aceitas.erros, "");
    // Each method's line of each batch: "busca,todos,3,...", its runs third.
    int execucoes = 0;
    std::stringstream tabelas(aceitas.saida);
    for (std::string l; std::getline(tabelas, l);)
        if (l.find(",todos,") != std::string::npos)
            execucoes += std::stoi(l.substr(l.find(",todos,") + 7));
    EXPECT_EQ(execucoes, 9 + 6 + 3) << aceitas.saida;

    // Batch b's line of `metodo` on board `tabuleiro`, and its index there.
    const auto achar = [&lotes](int b, const std::string& metodo, const std::string& tabuleiro) {
        for (std::size_t k = 0; k < lotes[b].size(); ++k)
            if (lotes[b][k]["metodo"] == metodo && lotes[b][k]["tabuleiro"] == tabuleiro) return k;
        ADD_FAILURE() << metodo << " " << tabuleiro;
        return std::size_t{0};
    };
    const auto numero = [&](int b, const std::string& metodo, const std::string& tabuleiro,
                            const char* campo) {
        return lotes[b][achar(b, metodo, tabuleiro)][campo].get<int>();
    };
    const int otimo2 = distancias().at("724506831");  // 26
    const int mov_genetico2 = numero(0, "genetico", "724506831", "movimentos");
    const json SEM_O_CAMPO = json::value_t::discarded;
    struct Caso {
        int lote;
        std::string metodo, tabuleiro, campo;
        json valor;  // SEM_O_CAMPO: the field left out
        std::string motivo;
    };
    const Caso casos[] = {
        // The optimum: the board's distance to its goal.
        {0, "busca", "724506831", "otimo", otimo2 - 1,
         "o campo \"otimo\" deveria ser 26, a distancia de 724506831 ao objetivo, e e 25"},
        {0, "otimo", "012345678", "otimo", 1,
         "o campo \"otimo\" deveria ser 0, a distancia de 012345678 ao objetivo, e e 1"},
        {0, "genetico", "102345678", "otimo", nullptr,
         "o campo \"otimo\" deveria ser 1, a distancia de 102345678 ao objetivo, e e null"},
        {0, "busca", "102345678", "otimo", SEM_O_CAMPO, "falta o campo \"otimo\""},
        {2, "otimo", "724506831", "otimo", otimo2,
         "o campo \"otimo\" deveria ser " +
             std::to_string(distancias("123456780").at("724506831")) +
             ", a distancia de 724506831 ao objetivo 123456780, e e 26"},
        // The excess: the moves less the optimum.
        {0, "busca", "724506831", "excesso", 67,
         "o campo \"excesso\" deveria ser 68 (\"movimentos\" 94 menos \"otimo\" 26), e e 67"},
        {0, "busca", "012345678", "excesso", 1,
         "o campo \"excesso\" deveria ser 0 (\"movimentos\" 0 menos \"otimo\" 0), e e 1"},
        {0, "genetico", "724506831", "excesso", mov_genetico2 - otimo2 + 1,
         "o campo \"excesso\" deveria ser " + std::to_string(mov_genetico2 - otimo2) +
             " (\"movimentos\" " + std::to_string(mov_genetico2) + " menos \"otimo\" 26), e e " +
             std::to_string(mov_genetico2 - otimo2 + 1)},
        // No method's moves, refused ones included, fewer than the optimum; the
        // cleaned path no shorter than it and no longer than the moves; a
        // shortest path exactly as long.
        {0, "busca", "724506831", "movimentos", otimo2 - 1,
         "\"movimentos\" 25 e menor que \"otimo\" 26"},
        {0, "genetico", "724506831", "movimentos", otimo2 - 1,
         "\"movimentos\" 25 e menor que \"otimo\" 26"},
        {0, "genetico", "724506831", "movimentos_limpos", otimo2 - 1,
         "\"movimentos_limpos\" 25 e menor que \"otimo\" 26"},
        {0, "genetico", "724506831", "movimentos_limpos", mov_genetico2 + 1,
         "\"movimentos_limpos\" " + std::to_string(mov_genetico2 + 1) +
             " e maior que \"movimentos\" " + std::to_string(mov_genetico2)},
        {0, "otimo", "724506831", "movimentos", otimo2 + 2,
         "\"movimentos\" 28 do metodo otimo e maior que \"otimo\" 26"},
        // Solved with no moves, or not solved with them.
        {0, "busca", "724506831", "resolvido", false,
         "\"resolvido\" e false, mas o campo \"movimentos\" e 94"},
        {1, "busca", "724506831", "resolvido", true,
         "\"resolvido\" e true, mas o campo \"movimentos\" e null"},
        {0, "busca", "102345678", "movimentos", SEM_O_CAMPO,
         "\"resolvido\" e true, mas falta o campo \"movimentos\""},
        {1, "genetico", "724506831", "movimentos", 30,
         "\"resolvido\" e false, mas o campo \"movimentos\" e 30"},
        {1, "genetico", "724506831", "excesso", 4,
         "\"resolvido\" e false, mas o campo \"excesso\" e 4"},
        {1, "genetico", "724506831", "primeira_geracao", 3,
         "\"resolvido\" e false, mas o campo \"primeira_geracao\" e 3"},
        {0, "genetico", "102345678", "geracao", nullptr,
         "\"resolvido\" e true, mas o campo \"geracao\" e null"},
        {0, "otimo", "724506831", "excesso", nullptr,
         "\"resolvido\" e true, mas o campo \"excesso\" e null"},
    };
    for (const Caso& c : casos) {
        const std::size_t k = achar(c.lote, c.metodo, c.tabuleiro);
        std::vector<json> linhas_do_lote = lotes[c.lote];
        json& ruim = linhas_do_lote[k];
        if (c.valor.is_discarded())
            ruim.erase(c.campo);
        else
            ruim[c.campo] = c.valor;
        SCOPED_TRACE(ruim.dump());
        std::string texto;
        for (const json& j : linhas_do_lote) texto += j.dump() + "\n";
        const Arquivo arquivo(texto);
        const Execucao r = oito("resumo " + arquivo.nome);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.erros, "Erro: " + arquivo.nome + ":" + std::to_string(k + 1) +
                               ": nao e um trabalho de lote: " + c.motivo +
                               " (veja: oito resumo --help)\n");
    }
}

// Standard error on a terminal: the line rewrites itself and ends with the
// whole count; the lines go to the file.
TEST(OitoLoteCli, AProgressLineOnlyOnATerminal) {
    int mestre = -1;
    int escravo = -1;
    ASSERT_EQ(openpty(&mestre, &escravo, nullptr, nullptr, nullptr), 0);
    char nome[] = "/tmp/oito-lote-XXXXXX";
    close(mkstemp(nome));
    const pid_t filho = fork();
    if (filho == 0) {
        dup2(escravo, 2);
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, 0);
        dup2(nulo, 1);
        execl(OITO_PATH, "oito", "lote", "--metodo", "busca", "--saida", nome, nullptr);
        _exit(127);
    }
    close(escravo);
    std::string tela;
    std::array<char, 256> bloco{};
    for (ssize_t n; (n = read(mestre, bloco.data(), bloco.size())) > 0;)
        tela.append(bloco.data(), static_cast<std::size_t>(n));
    int status = 0;
    waitpid(filho, &status, 0);
    close(mestre);
    std::ifstream arquivo(nome);
    std::stringstream lido;
    lido << arquivo.rdbuf();
    std::remove(nome);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(linhas(lido.str()).size(), 8u);
    // The terminal turns the final "\n" into "\r\n".
    ASSERT_TRUE(tela.ends_with("\x1b[K\r\n")) << tela;
    EXPECT_EQ(tela.substr(tela.rfind('\r', tela.size() - 3), 19), "\r8 de 8 trabalhos, ") << tela;
}

}  // namespace
