// `oito resumo` and the lines of `oito lote` read back, run as a user runs
// them: an option a method does not read changes no line, copies of a job
// that differ and lines that no run of their batch gives are refused with
// their places, the CSV is one table, and the messages and files a person
// meets (a file given twice, one repeated line, a last line without its end).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "oito_processo.h"

namespace {

using json = nlohmann::ordered_json;

// The lines of a batch as JSON, without the CPU time (which differs between runs).
std::vector<json> sem_tempo(const std::string& saida) {
    std::vector<json> js = linhas(saida);
    for (json& j : js) j.erase("tempo_cpu");
    return js;
}

// A batch's lines as `oito lote ARGUMENTOS` writes them; an empty text when it fails.
std::string lote(const std::string& argumentos) {
    const Execucao r = oito("lote " + argumentos);
    EXPECT_EQ(r.status, 0) << argumentos << ": " << r.erros;
    return r.status == 0 ? r.saida : std::string();
}

std::string texto(const std::vector<json>& js) {
    std::string t;
    for (const json& j : js) t += j.dump() + "\n";
    return t;
}

// ---------- an option the method does not read ----------

TEST(OitoResumoCli, AnOptionTheMethodDoesNotReadChangesNoLine) {
    const std::string base = "--tabuleiros aleatorios:3 --semente 4 --geracoes 20 ";
    const std::string genetico = lote(base + "--metodo genetico");
    ASSERT_EQ(linhas(genetico).size(), 3u);
    // Beside a method that reads it, the depth changes no genetic line; the
    // genetic batch is run once, whatever depths the depth-first search sweeps.
    const auto geneticas = [&](const std::string& metodos) {
        std::vector<json> js;
        for (const json& j : sem_tempo(lote(base + metodos)))
            if (j["metodo"] == "genetico") js.push_back(j);
        return js;
    };
    EXPECT_EQ(geneticas("--metodo busca,genetico --profundidade 50"), sem_tempo(genetico));
    EXPECT_EQ(geneticas("--metodo todos --profundidade 40,100"), sem_tempo(genetico));

    // Each order of the same two files gives the same table.
    const Arquivo a(texto(geneticas("--metodo busca,genetico --profundidade 50")));
    const Arquivo b(genetico);
    const Execucao ab = oito("resumo " + a.nome + " " + b.nome);
    const Execucao ba = oito("resumo " + b.nome + " " + a.nome);
    EXPECT_EQ(ab.status, 0) << ab.erros;
    EXPECT_EQ(ba.status, 0) << ba.erros;
    EXPECT_EQ(ab.saida, ba.saida);
    EXPECT_EQ(ab.saida, oito("resumo " + b.nome).saida);
}

// --continuar completes a file only with lines of its own batch: a batch that
// differs in a parameter its method reads is refused and the file left as it
// was, and so is one that adds an option its method does not read; the same
// batch again completes it as the whole batch would have been written.
TEST(OitoResumoCli, ContinuingAcrossAParameterTheMethodReadsIsRefused) {
    struct Caso {
        std::string metodo, primeiro, segundo;
        int status;
        std::string erro = "";  // how the refusal begins, when not another batch's line
    };
    const Caso casos[] = {
        {"genetico", "--geracoes 20", "--geracoes 30", 2},
        {"busca", "--profundidade 40", "--profundidade 50", 2},
        {"genetico", "--populacao 200", "--populacao 200 --elite 20", 2},
        // An option the method does not read is refused before the file is read.
        {"genetico", "--geracoes 20", "--geracoes 20 --profundidade 7", 2,
         "Erro: a opcao --profundidade so vale para busca"},
        {"busca", "--profundidade 40", "--profundidade 40 --populacao 500", 2,
         "Erro: a opcao --populacao so vale para genetico"},
        {"busca", "--profundidade 40", "--profundidade 40", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.metodo + " " + c.primeiro + " / " + c.segundo);
        const std::string base = "--metodo " + c.metodo + " --tabuleiros aleatorios:3 ";
        const std::vector<json> todo = sem_tempo(lote(base + c.primeiro));
        ASSERT_EQ(todo.size(), 3u);
        const std::string comeco = texto({todo[0], todo[1]});
        const Arquivo arquivo(comeco);
        const Execucao r =
            oito("lote " + base + c.segundo + " --saida " + arquivo.nome + " --continuar");
        EXPECT_EQ(r.status, c.status) << r.erros;
        if (c.status == 0) {
            EXPECT_EQ(sem_tempo(ler_arquivo(arquivo.nome)), todo);
        } else {
            const std::string erro =
                c.erro.empty() ? "Erro: " + arquivo.nome + ":1: linha de outro lote (" : c.erro;
            EXPECT_EQ(r.erros.rfind(erro, 0), 0u) << r.erros;
            EXPECT_EQ(ler_arquivo(arquivo.nome), comeco);
        }
    }
}

// ---------- copies of one job ----------

// Two copies of a job: the same but for the CPU time, counted once with a
// warning (in the singular for one line); differing in anything else, an
// error naming both places, whichever file comes first.
TEST(OitoResumoCli, CopiesOfOneJobThatDifferAreAnErrorInEitherOrder) {
    const std::vector<json> js =
        linhas(lote("--metodo genetico --tabuleiros aleatorios:2 --geracoes 20 --semente 8"));
    ASSERT_EQ(js.size(), 2u);
    const Arquivo a(texto(js));
    struct Caso {
        std::string campo;
        json valor;
        int status;
    };
    const Caso casos[] = {
        {"tempo_cpu", 12.5, 0},
        {"registros", js[1]["registros"].get<int>() + 1, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        json copia = js[1];
        copia[c.campo] = c.valor;
        const Arquivo b(copia.dump() + "\n");
        for (const bool b_primeiro : {false, true}) {
            SCOPED_TRACE(b_primeiro);
            const std::string& um = b_primeiro ? b.nome : a.nome;
            const std::string& outro = b_primeiro ? a.nome : b.nome;
            const Execucao r = oito("resumo " + um + " " + outro);
            EXPECT_EQ(r.status, c.status) << r.erros;
            const std::string lugar_a = a.nome + ":2", lugar_b = b.nome + ":1";
            const std::string repete = (b_primeiro ? lugar_a : lugar_b) +
                                       " repete o trabalho 1 de " +
                                       (b_primeiro ? lugar_b : lugar_a);
            if (c.campo == "tempo_cpu") {
                EXPECT_EQ(r.erros.substr(r.erros.find(": 1 ") + 2),
                          "1 linha repetida, contada uma vez (" + repete + ")\n");
                EXPECT_EQ(r.saida, oito("resumo " + a.nome).saida);
            } else {
                EXPECT_EQ(r.saida, "");
                EXPECT_EQ(r.erros.rfind("Erro: " + repete + ", mas com outro valor de \"" +
                                            c.campo + "\" (lote genetico, semente 8, ",
                                        0),
                          0u)
                    << r.erros;
                EXPECT_EQ(std::count(r.erros.begin(), r.erros.end(), '\n'), 1) << r.erros;
            }
        }
    }
}

// ---------- lines that no run of their batch gives ----------

// Each a batch's lines as `lote` wrote them, one changed: refused with the
// file, the line and why, while the lines as written are all taken.
TEST(OitoResumoCli, ALineNoRunOfItsBatchGivesIsRefusedWithItsPlace) {
    // Two boards, two runs each: jobs 0 and 1 are the first board's.
    const std::vector<json> genetico = linhas(
        lote("--metodo genetico --tabuleiros aleatorios:2 --execucoes 2 --geracoes 5 --semente 3"));
    const std::vector<json> busca =
        linhas(lote("--metodo busca --tabuleiros aleatorios:3 --profundidade 30"));
    ASSERT_EQ(genetico.size(), 4u);
    ASSERT_EQ(busca.size(), 3u);
    const auto semente = [&](std::size_t i) { return genetico[i]["semente"].get<std::uint64_t>(); };
    const auto trocar = [](std::vector<json> js, std::size_t i, const std::string& campo,
                           const json& valor) {
        js[i][campo] = valor;
        return js;
    };
    // Lines 1 and 2 (jobs 0 and 1) swapped as a whole but for their job.
    std::vector<json> trocados = busca;
    std::swap(trocados[0]["trabalho"], trocados[1]["trabalho"]);
    // Job 2's line (the second board) given as job 1 (the first board's second run).
    std::vector<json> outra_entrada = genetico;
    outra_entrada[1] = genetico[2];
    outra_entrada[1]["trabalho"] = 1;
    struct Caso {
        std::string nome;
        std::vector<json> linhas;
        std::string erro;  // after "Erro: FILE:"
    };
    const std::string tab0 = genetico[0]["tabuleiro"], tab1 = genetico[2]["tabuleiro"];
    const Caso casos[] = {
        {"as written", genetico, ""},
        {"population 0", trocar(genetico, 2, "parametros", json{{"populacao", 0}}),
         "3: nao e um trabalho de lote (tabuleiro, metodo, resolvido): o campo \"parametros\" tem "
         "um valor invalido: {\"populacao\":0}: a populacao deve estar entre 1 e 100000 (recebido: "
         "0)"},
        {"elite past the population",
         trocar(genetico, 0, "parametros", json{{"geracoes", 5}, {"populacao", 50}}),
         "1: nao e um trabalho de lote (tabuleiro, metodo, resolvido): o campo \"parametros\" tem "
         "um valor invalido: {\"geracoes\":5,\"populacao\":50}: "},
        {"job 0's seed on job 1", trocar(genetico, 1, "semente", semente(0)),
         "2: nao e um trabalho deste lote: o campo \"semente\" deveria ser " +
             std::to_string(semente(1)) + ", a do trabalho 1 (tabuleiro " + tab0 +
             ", execucao 1), e e " + std::to_string(semente(0))},
        {"another board on job 1", outra_entrada,
         "2: nao e um trabalho deste lote: o trabalho 1 e do tabuleiro " + tab1 +
             ", e o trabalho 0 (FILE:1), da mesma entrada da lista, do tabuleiro " + tab0},
        {"two jobs' boards swapped", trocados,
         "2: os tabuleiros dos 3 trabalhos deste lote, na ordem, tem a impressao "},
        {"job past its batch", trocar(busca, 2, "trabalho", 3),
         "3: nao e um trabalho de lote: \"trabalho\" 3 fora do lote de 3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Arquivo arquivo(texto(c.linhas));
        const Execucao r = oito("resumo " + arquivo.nome);
        if (c.erro.empty()) {
            EXPECT_EQ(r.status, 0) << r.erros;
            EXPECT_EQ(r.erros, "");
            continue;
        }
        std::string erro = "Erro: " + arquivo.nome + ":" + c.erro;
        if (const auto f = erro.find("FILE"); f != std::string::npos)
            erro.replace(f, 4, arquivo.nome);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.erros.substr(0, erro.size()), erro) << r.erros;
    }
}

// ---------- reading the files ----------

// A file's text as a person may leave it: the last line without its end (a
// hand-edited file) is read and counted; a number written with an exponent
// or a fraction of zero is the whole number it is; a number past any that
// JSON holds, or a batch that claims more jobs than memory could list,
// neither ends the program.
TEST(OitoResumoCli, FilesAsAPersonLeavesThem) {
    const std::string escrito =
        lote("--metodo genetico --tabuleiros aleatorios:3 --geracoes 20 --semente 2");
    const Arquivo original(escrito);
    const Execucao esperado = oito("resumo " + original.nome);
    ASSERT_EQ(esperado.status, 0);
    ASSERT_EQ(esperado.erros, "");
    // 41 as 4.1e1, 20 as 2.0e1: the digits with a point after the first.
    const auto expoente = [](int n) {
        std::string s = std::to_string(n);
        return s.substr(0, 1) + "." + (s.size() > 1 ? s.substr(1) : "0") + "e" +
               std::to_string(s.size() - 1);
    };
    std::string com_expoentes;
    for (const json& j : linhas(escrito)) {
        std::string l = j.dump();
        for (const char* campo : {"\"otimo\":", "\"registros\":", "\"trabalhos\":"}) {
            const std::size_t de = l.find(campo) + std::string(campo).size();
            const std::size_t ate = l.find_first_of(",}", de);
            l.replace(de, ate - de, expoente(std::stoi(l.substr(de, ate - de))));
        }
        l.replace(l.find("{\"geracoes\":20}"), 15, "{\"geracoes\":2.0e1}");
        com_expoentes += l + "\n";
    }
    ASSERT_NE(com_expoentes.find("\"trabalhos\":3.0e0"), std::string::npos) << com_expoentes;
    struct Caso {
        std::string nome, texto;
        int status;
        std::string saida, erros;
    };
    std::string grande = linhas(escrito)[0].dump();
    grande.replace(grande.find("\"trabalhos\":3"), 13, "\"trabalhos\":1000000000000000000");
    std::string enorme = linhas(escrito)[0].dump();
    enorme.replace(enorme.find("\"registros\":"), 12, "\"registros\":1e400,\"x\":");
    const Caso casos[] = {
        {"no end on the last line", escrito.substr(0, escrito.size() - 1), 0, esperado.saida, ""},
        {"numbers with exponents", com_expoentes, 0, esperado.saida, ""},
        {"a batch of 10^18 jobs", grande + "\n", 0, "",
         ", 1 execucoes, 1000000000000000000 trabalhos, parametros {\"geracoes\":20}: faltam "
         "999999999999999999 de 1000000000000000000 trabalhos (o primeiro: 1)\n"},
        {"a number past a double", enorme + "\n", 2, "",
         ":1: nao e um trabalho de lote (tabuleiro, metodo, resolvido): nao e JSON valido (um "
         "numero grande demais) (veja: oito resumo --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Arquivo arquivo(c.texto);
        const Execucao r = oito("resumo " + arquivo.nome);
        EXPECT_EQ(r.status, c.status) << r.erros;
        if (!c.saida.empty()) EXPECT_EQ(r.saida, c.saida);
        EXPECT_TRUE(r.erros.ends_with(c.erros)) << r.erros;
        EXPECT_EQ(r.erros.empty(), c.erros.empty()) << r.erros;
    }
}

// A file named twice (under any of its names) is read once, with a word;
// --geral and --por-tabuleiro ask for opposite things, and are refused.
TEST(OitoResumoCli, AFileGivenTwiceAndOptionsThatContradictEachOther) {
    const Arquivo a(lote("--metodo otimo --tabuleiros aleatorios:2"));
    const std::string outro_nome = "/tmp/../" + a.nome;
    const Execucao uma_vez = oito("resumo " + a.nome);
    ASSERT_EQ(uma_vez.status, 0);
    struct Caso {
        std::string argumentos;
        int status;
        std::string saida, erros;
    };
    const Caso casos[] = {
        {a.nome + " " + a.nome, 0, uma_vez.saida,
         "Aviso: " + a.nome + " dado mais de uma vez: lido uma vez\n"},
        {a.nome + " " + outro_nome + " " + a.nome, 0, uma_vez.saida,
         "Aviso: " + outro_nome + " dado mais de uma vez: lido uma vez\nAviso: " + a.nome +
             " dado mais de uma vez: lido uma vez\n"},
        {"--geral --por-tabuleiro " + a.nome, 2, "",
         "Erro: --geral (so a linha do todo) e --por-tabuleiro (tambem a de cada tabuleiro) se "
         "contradizem: de uma delas (veja: oito resumo --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const Execucao r = oito("resumo " + c.argumentos);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.saida, c.saida);
        EXPECT_EQ(r.erros, c.erros);
    }
}

// ---------- what a batch is ----------

// Several methods with the same parameters are one batch each, not a sweep:
// one table with a row per method, no column of parameters, and no chart.
TEST(OitoResumoCli, SeveralMethodsWithTheSameParametersAreNoSweep) {
    const Arquivo todos(lote("--metodo todos --tabuleiros aleatorios:2 --geracoes 30"));
    const Arquivo iguais(lote("--metodo busca,otimo --tabuleiros aleatorios:2"));
    for (const Arquivo* f : {&todos, &iguais}) {
        SCOPED_TRACE(f->nome);
        const Execucao r = oito("resumo --geral " + f->nome);
        EXPECT_EQ(r.status, 0) << r.erros;
        const std::vector<std::string> linhas_da_tabela = [&] {
            std::vector<std::string> v;
            std::stringstream s(r.saida);
            for (std::string l; std::getline(s, l);) v.push_back(l);
            return v;
        }();
        // Each method its `todos` row, under a header that starts with the method.
        std::size_t cabecalhos = 0, linhas_todos = 0;
        for (const std::string& l : linhas_da_tabela) {
            cabecalhos += l.starts_with("metodo ") ? 1 : 0;
            linhas_todos += l.find(" todos ") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(linhas_todos, f == &todos ? 7u : 2u) << r.saida;
        EXPECT_EQ(cabecalhos, f == &todos ? 2u : 1u) << r.saida;
        const Execucao svg = oito("resumo --svg - " + f->nome);
        EXPECT_EQ(svg.status, 2);
        EXPECT_EQ(svg.erros.rfind("Erro: --svg: ", 0), 0u) << svg.erros;
    }
}

// A board listed twice runs on: its second listing's runs are numbered after
// the first's, as one listing with all the runs, so no two runs share a seed,
// and resumo takes the seeds of both.
TEST(OitoResumoCli, ABoardListedTwiceWithSeveralRunsNeverRepeatsASeed) {
    const Arquivo duas_vezes("724506831\n102345678\n724506831\n");
    const Arquivo uma_vez("724506831\n");
    const std::vector<json> js =
        linhas(lote("--metodo genetico --geracoes 5 --execucoes 3 "
                    "--tabuleiros " +
                    duas_vezes.nome));
    const std::vector<json> seis =
        linhas(lote("--metodo genetico --geracoes 5 --execucoes 6 --tabuleiros " + uma_vez.nome));
    ASSERT_EQ(js.size(), 9u);
    ASSERT_EQ(seis.size(), 6u);
    std::set<std::uint64_t> sementes, do_tabuleiro, de_seis;
    for (const json& j : js) {
        sementes.insert(j["semente"].get<std::uint64_t>());
        if (j["tabuleiro"] == "724506831") do_tabuleiro.insert(j["semente"].get<std::uint64_t>());
    }
    for (const json& j : seis) de_seis.insert(j["semente"].get<std::uint64_t>());
    EXPECT_EQ(sementes.size(), 9u);
    EXPECT_EQ(do_tabuleiro, de_seis);

    const Arquivo linhas_lidas(texto(js));
    const Execucao r = oito("resumo " + linhas_lidas.nome);
    EXPECT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
    // Its second listing's lines alone: which runs they are follows from their seeds.
    const Arquivo segunda(texto({js[6], js[7], js[8]}));
    const Execucao s = oito("resumo " + segunda.nome);
    EXPECT_EQ(s.status, 0) << s.erros;
}

// The depth limit is the depth-first search's: its lines say it when it is
// not the default, and a sweep over it runs every value.
TEST(OitoResumoCli, TheDepthLimitIsTheDepthFirstSearchs) {
    const std::string saida =
        lote("--metodo busca --tabuleiros aleatorios:2 --profundidade 5,10,40,100");
    const std::vector<json> js = linhas(saida);
    ASSERT_EQ(js.size(), 8u);
    const char* parametros[] = {R"({"profundidade":5})", R"({"profundidade":10})",
                                R"({"profundidade":40})", "null"};
    for (std::size_t i = 0; i < js.size(); ++i)
        EXPECT_EQ(js[i].value("parametros", json()).dump(), parametros[i / 2]) << i;
    const Arquivo arquivo(saida);
    const Execucao r = oito("resumo " + arquivo.nome);
    EXPECT_EQ(r.status, 0) << r.erros;
    std::vector<std::string> profundidades;
    std::stringstream s(r.saida);
    std::string l;
    std::getline(s, l);
    EXPECT_TRUE(l.starts_with("profundidade metodo ")) << r.saida;
    while (std::getline(s, l)) profundidades.push_back(l.substr(0, l.find(" busca")));
    EXPECT_EQ(profundidades, (std::vector<std::string>{"           5", "          10",
                                                       "          40", "         100"}));
}

// ---------- the CSV ----------

// --csv is one table, as a CSV library reads it: one header, every row as
// wide as it, and each row's batch in columns of its own, whatever mix of
// batches (methods, seeds, a sweep) it reads.
TEST(OitoResumoCli, TheCsvIsOneTableThatACsvLibraryReads) {
    const Arquivo lotes(lote("--metodo todos --tabuleiros aleatorios:2 --geracoes 10") +
                        lote("--metodo otimo --tabuleiros aleatorios:2 --semente 5") +
                        lote("--metodo genetico --tabuleiros aleatorios:2 --geracoes 10,20 "
                             "--populacao 500"));
    // Per row: how wide, and its batch's seed, method, generations and depth limit.
    const std::string leitor =
        "import csv, sys\n"
        "rows = list(csv.DictReader(sys.stdin))\n"
        "print(len(rows[0]) if rows else 0, sorted(set(len(r) for r in rows)))\n"
        "for r in rows:\n"
        "    if r['tabuleiro'] == 'todos':\n"
        "        print(r['lote_semente'], r['metodo'], r['geracoes'], r['populacao'],\n"
        "              r['profundidade'], r['objetivo'], r['lote_trabalhos'], r['execucoes'])\n";
    const Arquivo programa(leitor);
    for (const std::string opcoes : {"--csv", "--csv --geral", "--csv --por-tabuleiro"}) {
        SCOPED_TRACE(opcoes);
        const Execucao r = executar_shell(OITO_PATH, "",
                                          R"("$PROG" resumo )" + opcoes + " " + lotes.nome +
                                              R"( > "$IN"; echo $? > "$ST"; /usr/bin/python3 )" +
                                              programa.nome + R"( < "$IN" > "$OUT" 2> "$ERR")");
        EXPECT_EQ(r.status, 0) << r.erros;
        EXPECT_EQ(r.erros, "");
        EXPECT_EQ(r.saida,
                  "28 [28]\n"
                  "1 busca   100 012345678 2 2\n"
                  "1 otimo    012345678 2 2\n"
                  "1 largura    012345678 2 2\n"
                  "1 aprofundamento    012345678 2 2\n"
                  "1 guloso    012345678 2 2\n"
                  "1 aestrela    012345678 2 2\n"
                  "1 genetico 10 500  012345678 2 2\n"
                  "1 genetico 20 500  012345678 2 2\n"
                  "1 genetico 10 1000  012345678 2 2\n"
                  "5 otimo    012345678 2 2\n");
    }
}

// ---------- by distance ----------

// The figures of one series at one distance, worked out from the lines
// themselves: their "otimo", their nodes and the b* that lote wrote.
struct Esperado {
    int execucoes = 0, resolvidas = 0;
    std::vector<double> gerados, ramificacoes, excessos;
};

double media(const std::vector<double>& v) {
    double soma = 0;
    for (double x : v) soma += x;
    return soma / static_cast<double>(v.size());
}

std::vector<std::string> campos_csv(const std::string& linha) {
    std::vector<std::string> campos(1);
    for (char c : linha) {
        if (c == ',')
            campos.emplace_back();
        else
            campos.back() += c;
    }
    return campos;
}

// A* with two heuristics on boards drawn by distance, and A* again (the
// default heuristic) in a study of its own, which joins that heuristic's
// series: every row as the lines say, rounded as shown.
TEST(OitoResumoCli, TheTableByDistanceIsTheLinesByTheirOptimum) {
    const std::string texto =
        lote(
            "--metodo aestrela,busca --heuristica trocadas_sem_branco,manhattan_sem_branco "
            "--tabuleiros distancia:4,6,8:4 --semente 5") +
        lote("--metodo aestrela --tabuleiros aleatorios:3 --semente 7");
    const Arquivo a(texto);
    std::map<std::pair<std::string, int>, Esperado> esperados;
    for (const json& j : linhas(texto)) {
        std::string serie = j["metodo"];
        if (serie == "aestrela")
            serie +=
                " heuristica=" +
                j.value("parametros", json::object()).value("heuristica", "manhattan_sem_branco");
        Esperado& e = esperados[{serie, j["otimo"].get<int>()}];
        ++e.execucoes;
        if (!j["resolvido"].get<bool>()) continue;
        ++e.resolvidas;
        e.excessos.push_back(j["excesso"].get<double>());
        if (j.contains("gerados")) e.gerados.push_back(j["gerados"].get<double>());
        if (j.contains("ramificacao") && !j["ramificacao"].is_null())
            e.ramificacoes.push_back(j["ramificacao"].get<double>());
    }

    const Execucao r = oito("resumo --por-distancia --csv " + a.nome);
    ASSERT_EQ(r.status, 0) << r.erros;
    EXPECT_EQ(r.erros, "");
    const std::vector<std::string> ls = linhas_de(r.saida);
    ASSERT_FALSE(ls.empty());
    EXPECT_EQ(ls[0],
              "metodo,parametros,distancia,execucoes,resolvidas,sucesso,gerados_media,"
              "gerados_mediana,ramificacao_media,excesso_media,excesso_mediana");
    std::set<std::pair<std::string, int>> vistos;
    for (std::size_t k = 1; k < ls.size(); ++k) {
        SCOPED_TRACE(ls[k]);
        const std::vector<std::string> c = campos_csv(ls[k]);
        ASSERT_EQ(c.size(), 11u);
        const std::string serie = c[1].empty() ? c[0] : c[0] + " " + c[1];
        const std::pair<std::string, int> chave{serie, std::stoi(c[2])};
        ASSERT_TRUE(esperados.contains(chave));
        vistos.insert(chave);
        const Esperado& e = esperados.at(chave);
        EXPECT_EQ(std::stoi(c[3]), e.execucoes);
        EXPECT_EQ(std::stoi(c[4]), e.resolvidas);
        EXPECT_NEAR(std::stod(c[5]), 100.0 * e.resolvidas / e.execucoes, 0.05);
        if (e.gerados.empty()) {
            EXPECT_EQ(c[6] + c[7] + c[8], "");
        } else {
            EXPECT_NEAR(std::stod(c[6]), media(e.gerados), 0.05 + 1e-9);
            EXPECT_NEAR(std::stod(c[8]), media(e.ramificacoes), 0.0005 + 1e-9);
        }
        if (!e.excessos.empty()) EXPECT_NEAR(std::stod(c[9]), media(e.excessos), 0.05 + 1e-9);
    }
    EXPECT_EQ(vistos.size(), esperados.size());
    // A* with the default heuristic: the 12 boards by distance and the 3 drawn apart.
    int manhattan = 0;
    for (const auto& [chave, e] : esperados)
        if (chave.first == "aestrela heuristica=manhattan_sem_branco") manhattan += e.execucoes;
    EXPECT_EQ(manhattan, 15);

    // The aligned table: a row per row of the CSV, under one header.
    const Execucao alinhada = oito("resumo --por-distancia " + a.nome);
    ASSERT_EQ(alinhada.status, 0) << alinhada.erros;
    const std::vector<std::string> linhas_alinhadas = linhas_de(alinhada.saida);
    ASSERT_EQ(linhas_alinhadas.size(), ls.size());
    EXPECT_EQ(linhas_alinhadas[0].rfind("metodo" + std::string(36, ' ') +
                                            "distancia  execucoes  "
                                            "sucesso  ger.media  ger.med.  b*.media  exc.media  "
                                            "exc.med.",
                                        0),
              0u)
        << linhas_alinhadas[0];
}

// The chart to a file (named under the table) or to standard output (the
// table to standard error); options that ask for other rows are refused, and
// so is a chart of lines without nodes.
TEST(OitoResumoCli, TheTableByDistanceItsChartAndWhatItRefuses) {
    const Arquivo a(lote("--metodo aestrela,aprofundamento --tabuleiros distancia:3,5:2"));
    const Arquivo so_busca(lote("--metodo busca,otimo --tabuleiros aleatorios:2"));
    const Execucao tabela = oito("resumo --por-distancia " + a.nome);
    ASSERT_EQ(tabela.status, 0) << tabela.erros;

    const Arquivo grafico("");
    const Execucao em_arquivo = oito("resumo --por-distancia --svg " + grafico.nome + " " + a.nome);
    EXPECT_EQ(em_arquivo.status, 0) << em_arquivo.erros;
    EXPECT_EQ(em_arquivo.saida, tabela.saida + "grafico: " + grafico.nome + "\n");
    const std::string svg = ler_arquivo(grafico.nome);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("id=\"ramificacao\""), std::string::npos);

    const Execucao na_saida = oito("resumo --por-distancia --svg - " + a.nome);
    EXPECT_EQ(na_saida.status, 0) << na_saida.erros;
    EXPECT_EQ(na_saida.saida, svg);
    EXPECT_EQ(na_saida.erros, tabela.saida);

    struct Caso {
        std::string argumentos, erro;
    };
    const Caso casos[] = {
        {"--por-distancia --geral " + a.nome,
         "Erro: --por-distancia (uma linha por distancia otima) e --geral (so a linha do todo) "
         "se contradizem: de uma delas (veja: oito resumo --help)\n"},
        {"--por-distancia --por-tabuleiro " + a.nome,
         "Erro: --por-distancia (uma linha por distancia otima) e --por-tabuleiro (uma linha "
         "por tabuleiro) se contradizem: de uma delas (veja: oito resumo --help)\n"},
        {"--por-distancia --svg - " + so_busca.nome,
         "Erro: --svg: nenhuma execucao resolvida de uma busca que conte nos gerados (largura, "
         "aprofundamento, guloso ou aestrela) (veja: oito resumo --help)\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const Execucao r = oito("resumo " + c.argumentos);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.erros, c.erro);
    }
    EXPECT_NE(oito("resumo --help").saida.find("--por-distancia"), std::string::npos);
}

}  // namespace
