// The lab's parameters as a user gives them: every refused value or
// combination stopped before anything runs, and refused in a batch's line
// for the same reason; a parameter its method does not read leaving a
// batch's seeds alone; the defaults printing what they always printed, a
// sweep giving every combination once with its own seeds, a job of other
// parameters equal to the plain transcription of the genetic search run with
// them, and a board and its goal relabelled together giving the same result
// for every method.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "oito_processo.h"
#include "transcricao.h"

namespace {

using json = nlohmann::ordered_json;

// Each case goes through the real program by way of oito(), and three things must hold together:
// exit status 2, nothing on standard output, and the reason somewhere on standard error. The empty
// output is what shows that the refusal came before a board was solved or a batch line printed.
TEST(OitoParametros, ValoresRecusadosAntesDeQualquerExecucao) {
    struct Caso {
        // `motivo` is a fragment to be found in the error text, not the whole of it, so a case may
        // stop before the received value or leave out the "Erro:" prefix and the help hint.
        std::string argumentos, motivo;
    };
    // Bounds that depend on other parameters follow from the defaults. The cut goes up to 89
    // because a chromosome has 90 genes, and the elite up to 1000 because that is the population.
    // Elite 90, two children for each of 10 pairs and 18 mutants make 90 + 20 + 18 = 128, too many
    // for 100; 100000 x 101 genes make 10100000. In a sweep the message names the one combination
    // that fails: with populations 200 and 100 and elite 100, the 138 fit in 200 but not in 100.
    const Caso casos[] = {
        {"resolver 1 --populacao 0", "a populacao deve estar entre 1 e 100000 (recebido: 0)"},
        {"resolver 1 --populacao 100001", "a populacao deve estar entre 1 e 100000"},
        {"resolver 1 --cromossomo 1", "o cromossomo deve estar entre 2 e 1000"},
        {"resolver 1 --geracoes 100001", "o numero de geracoes deve estar entre 0 e 100000"},
        {"resolver 1 --elite 0", "a elite deve estar entre 1 e 1000 (recebido: 0)"},
        {"resolver 1 --elite 1001", "a elite deve estar entre 1 e 1000 (recebido: 1001)"},
        {"resolver 1 --pares -1", "o numero de pares de cruzamento deve estar entre 0 e 1000"},
        {"resolver 1 --mutantes 1001", "o numero de mutantes deve estar entre 0 e 1000"},
        {"resolver 1 --corte 90", "o corte do cruzamento deve estar entre 1 e 89 (recebido: 90)"},
        {"resolver 1 --corte 0", "o corte do cruzamento deve estar entre 1 e 89 (recebido: 0)"},
        {"resolver 1 --peso-trocadas 1001", "o peso das pecas trocadas deve estar entre 0 e 1000"},
        {"resolver 1 --peso-manhattan -1", "o peso da distancia de manhattan deve estar entre 0"},
        {"resolver 1 --peso-inversoes 1001", "o peso das inversoes deve estar entre 0 e 1000"},
        {"resolver 1 --populacao 100 --elite 90",
         "(--populacao 100 --elite 90): a elite, os filhos do cruzamento e os mutantes (128) "
         "nao cabem na populacao (100)"},
        {"resolver 1 --populacao 100000 --cromossomo 101",
         "populacao x cromossomo (10100000) passa de 10000000 genes"},
        {"resolver 1 --profundidade 3001", "a profundidade limite deve estar entre 0 e 3000"},
        {"resolver 1 --profundidade -1", "a profundidade limite deve estar entre 0 e 3000"},
        {"resolver 1 --profundidade x", "--profundidade: \"x\" nao e um numero inteiro"},
        {"resolver 1 --objetivo 112345678", "--objetivo invalido"},
        {"resolver 1 --populacao 100,200", "--populacao: um so valor"},
        {"curva 1 --geracoes 1e3", "--geracoes: \"1e3\" nao e um numero inteiro"},
        {"curva 1 --corte 36 --cromossomo 36", "o corte do cruzamento deve estar entre 1 e 35"},
        {"passos 1 0 --objetivo 102345679", "--objetivo invalido"},
        {"lote --populacao 200,100 --elite 100",
         "(--populacao 100): a elite, os filhos do cruzamento e os mutantes (138) nao cabem"},
        {"lote --cromossomo 50 --corte 10,50",
         "(--cromossomo 50 --corte 50): o corte do cruzamento deve estar entre 1 e 49"},
        {"lote --elite 10,", "--elite: \"\" nao e um numero inteiro"},
        {"lote --metodo busca --profundidade 40,4000",
         "(--profundidade 4000): a profundidade limite deve estar entre 0 e 3000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const Execucao e = oito(c.argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.saida, "");
        // The full error text is streamed on failure because a failed find() would otherwise show
        // nothing but two positions.
        EXPECT_NE(e.erros.find(c.motivo), std::string::npos) << e.erros;
    }
}

// The command line and a batch's line read the same parameters alike: out of
// their bounds, the same reason; in a line, whether `resumo` or `lote
// --continuar` reads it.
TEST(OitoParametros, LinhaDeComandoELinhaDeLoteRecusamPeloMesmoMotivo) {
    // `opcoes` and `objeto` hold the same values in the two spellings, hyphens in the options and
    // underscores in the JSON keys, and `motivo` is the single text expected from both readers. A
    // new case must keep the two in step.
    struct Caso {
        std::string opcoes, objeto, motivo;
    };
    // Here the reasons are complete, as the messages are compared whole further down. The last
    // case breaks no bound of a single value: the sum 90 + 2 x 10 + 18 = 128 is what exceeds the
    // population of 100.
    const Caso casos[] = {
        {"--populacao 0", R"({"populacao":0})",
         "a populacao deve estar entre 1 e 100000 (recebido: 0)"},
        {"--populacao 1000000", R"({"populacao":1000000})",
         "a populacao deve estar entre 1 e 100000 (recebido: 1000000)"},
        {"--cromossomo 1001", R"({"cromossomo":1001})",
         "o cromossomo deve estar entre 2 e 1000 (recebido: 1001)"},
        {"--geracoes -1", R"({"geracoes":-1})",
         "o numero de geracoes deve estar entre 0 e 100000 (recebido: -1)"},
        {"--elite 2000", R"({"elite":2000})", "a elite deve estar entre 1 e 1000 (recebido: 2000)"},
        {"--pares 1001", R"({"pares":1001})",
         "o numero de pares de cruzamento deve estar entre 0 e 1000 (recebido: 1001)"},
        {"--corte 0", R"({"corte":0})",
         "o corte do cruzamento deve estar entre 1 e 89 (recebido: 0)"},
        {"--mutantes -1", R"({"mutantes":-1})",
         "o numero de mutantes deve estar entre 0 e 1000 (recebido: -1)"},
        {"--peso-trocadas 1001", R"({"peso_trocadas":1001})",
         "o peso das pecas trocadas deve estar entre 0 e 1000 (recebido: 1001)"},
        {"--peso-manhattan -1", R"({"peso_manhattan":-1})",
         "o peso da distancia de manhattan deve estar entre 0 e 1000 (recebido: -1)"},
        {"--peso-inversoes 1001", R"({"peso_inversoes":1001})",
         "o peso das inversoes deve estar entre 0 e 1000 (recebido: 1001)"},
        {"--profundidade 3001", R"({"profundidade":3001})",
         "a profundidade limite deve estar entre 0 e 3000"},
        {"--populacao 100 --elite 90", R"({"populacao":100,"elite":90})",
         "a elite, os filhos do cruzamento e os mutantes (128) nao cabem na populacao (100)"},
    };
    // The two halves of a batch record, to be joined around a parameters object. The rest of the
    // record has to be acceptable, or the refusal would be about another field. The record is of
    // method busca while most objects hold genetic parameters, so the cases also show that a
    // stored value is checked whether or not the record's method reads it.
    const std::string linha =
        R"({"tabuleiro":"631708254","metodo":"busca","resolvido":true,"movimentos":100,)"
        R"("otimo":18,"excesso":82,"fechados":3948,"parametros":)";
    const std::string resto =
        R"(,"lote_semente":1,"lote_tabuleiros":"3440feb4f2eac977","execucoes":1,"trabalho":0,)"
        R"("trabalhos":1,"tempo_cpu":0.0006})"
        "\n";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.opcoes);
        // The message repeats the options as the program writes them, so `opcoes` must use the
        // program's own order and spelling for the equality to hold.
        const Execucao e = oito("resolver 1 " + c.opcoes);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.erros, "Erro: parametros recusados (" + c.opcoes + "): " + c.motivo +
                               " (veja: oito resolver --help)\n");
        const Arquivo lido(linha + c.objeto + resto);
        // The part of the message that both commands share: file name, line number, the object as
        // read, then the reason. Only the help hint after it differs between `resumo` and `lote`.
        const std::string dito = lido.nome +
                                 ":1: nao e um trabalho de lote (tabuleiro, metodo, resolvido): o "
                                 "campo \"parametros\" tem um valor invalido: " +
                                 c.objeto + ": " + c.motivo;
        const Execucao r = oito("resumo " + lido.nome);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.erros, "Erro: " + dito + " (veja: oito resumo --help)\n");
        // With --continuar the file given to --saida is read for the work already in it, so its
        // bad line has to stop the batch. The options themselves are valid, which leaves the
        // stored line as the cause of the refusal.
        const Execucao l =
            oito("lote --metodo busca --tabuleiros aleatorios:1 --continuar --saida " + lido.nome);
        EXPECT_EQ(l.status, 2);
        EXPECT_EQ(l.erros, "Erro: " + dito + " (veja: oito lote --help)\n");
    }
    // What no option names, and a value of the wrong kind.
    EXPECT_EQ(oito("resolver 1 --fundo 3").erros,
              "Erro: opcao desconhecida: --fundo (veja: oito resolver --help)\n");
    // 3000000000 is above 2147483647, the largest 32-bit signed integer, so it is refused as not
    // being an integer and never reaches the bounds check. The 1000000 of the table above does
    // fit, and is refused by the bound instead.
    EXPECT_EQ(oito("resolver 1 --populacao 3000000000").erros,
              "Erro: --populacao: \"3000000000\" nao e um numero inteiro (veja: oito resolver "
              "--help)\n");
    const Arquivo desconhecido(linha + R"({"fundo":3})" + resto);
    EXPECT_NE(
        oito("resumo " + desconhecido.nome)
            .erros.find(R"(tem um valor invalido: {"fundo":3}: parametro desconhecido: "fundo")"),
        std::string::npos);
    // A JSON string of digits is not converted to a number. The quotes around 30 in the message
    // are those of the JSON value, which tells it apart from a plain 30.
    const Arquivo inteiro(linha + R"({"profundidade":"30"})" + resto);
    EXPECT_NE(oito("resumo " + inteiro.nome)
                  .erros.find(R"(: profundidade: "30" nao e um numero inteiro)"),
              std::string::npos);
}

// A job's seed mixes in the parameters its method reads and no other: a
// depth limit leaves a genetic batch as it was, a population a depth-first
// one, while a population changes a genetic batch's seeds.
TEST(OitoParametros, ASementeSoDoQueOMetodoLe) {
    // Runs a batch and returns its records without the CPU time, the one field that differs
    // between two equal runs. The status check does not stop the test, so the error text is
    // reported and the comparisons that follow still run.
    const auto sem_tempo = [](const std::string& argumentos) {
        const Execucao e = oito(argumentos);
        EXPECT_EQ(e.status, 0) << argumentos << e.erros;
        std::vector<json> l = linhas(e.saida);
        for (json& j : l) j.erase("tempo_cpu");
        return l;
    };
    // What each job of `metodo` drew and found.
    const auto sorteios = [](const std::vector<json>& l, std::string_view metodo) {
        // Reduces a record to board, moves and seed, or the closed count where the record has no
        // seed. The contains() test comes first because operator[] on a const json must not be
        // given an absent key. Other fields, such as the job numbering, are left out so that a
        // batch of two methods can be compared with a batch of one.
        std::vector<json> s;
        for (const json& j : l)
            if (j["metodo"] == metodo)
                s.push_back({j["tabuleiro"], j["movimentos"],
                             j.contains("semente") ? j["semente"] : j["fechados"]});
        return s;
    };
    // No --semente is given, so the batches here all start from the same default batch seed; the
    // comparisons of boards and seeds between runs rest on that.
    const std::string genetico = "lote --metodo genetico --tabuleiros aleatorios:5 --geracoes 50";
    const std::vector<json> base = sem_tempo(genetico);
    ASSERT_EQ(base.size(), 5u);
    // A depth limit only with the method that reads it.
    const std::string dois = "lote --metodo busca,genetico --tabuleiros aleatorios:5 --geracoes 50";
    // The genetic method alone would have --profundidade refused, so the option is given to a
    // batch that also runs busca, and only the genetic records are compared with the base.
    EXPECT_EQ(sorteios(sem_tempo(dois + " --profundidade 30"), "genetico"),
              sorteios(base, "genetico"));
    // Two depth limits double the work of busca, yet the genetic records must still be the five of
    // the base: a sweep over a parameter that a method does not read gives that method no extra
    // jobs.
    EXPECT_EQ(sorteios(sem_tempo(dois + " --profundidade 30,60"), "genetico"),
              sorteios(base, "genetico"));
    const std::vector<json> outra = sem_tempo(genetico + " --populacao 300");
    ASSERT_EQ(outra.size(), 5u);
    // The boards must stay the same while the seeds change, which separates the drawing of random
    // boards from the seeding of the search. The size was asserted before because both vectors are
    // indexed with k.
    for (std::size_t k = 0; k < base.size(); ++k) {
        EXPECT_EQ(outra[k]["tabuleiro"], base[k]["tabuleiro"]);
        EXPECT_NE(outra[k]["semente"], base[k]["semente"]) << k;
    }
    // The other direction: a population given to the pair of methods leaves the busca records
    // equal to those of a batch with busca alone and no parameters.
    EXPECT_EQ(sorteios(sem_tempo(dois + " --populacao 300"), "busca"),
              sorteios(sem_tempo("lote --metodo busca --tabuleiros aleatorios:5"), "busca"));
}

// An option that none of the methods asked for reads is refused, both ways
// and in every command that has --metodo, naming the option and the methods
// that read it; the goal, which every method reads, never is. Read by one of
// them, it is taken.
TEST(OitoParametros, OpcaoQueNenhumMetodoPedidoLeERecusada) {
    // `erro` is the message without its "Erro: " prefix and its help hint, which the loop adds, so
    // the comparison covers the whole of standard error.
    struct Caso {
        std::string argumentos, erro;
    };
    // Several cases have two things wrong, to fix which is told first. Population 1 could not hold
    // the default elite and "x" is not a number, yet both are refused because the method does not
    // read the option. With two unread options, --geracoes and --profundidade, the first is named.
    // The `lote` case without --metodo shows that its default is genetico. The repeated passo is
    // the exception in the list: guloso reads that option, so the refusal is about the value.
    const Caso recusados[] = {
        {"resolver 1 --metodo genetico --profundidade 5",
         "a opcao --profundidade so vale para busca, e o metodo pedido e genetico"},
        {"resolver 1 --metodo busca --populacao 5",
         "a opcao --populacao so vale para genetico, e o metodo pedido e busca"},
        {"resolver 1 --metodo busca --populacao 1",
         "a opcao --populacao so vale para genetico, e o metodo pedido e busca"},
        {"resolver 1 --metodo busca,otimo --elite 5",
         "a opcao --elite so vale para genetico, e os metodos pedidos sao busca e otimo"},
        {"resolver 1 --metodo otimo --geracoes 5 --profundidade 5",
         "a opcao --geracoes so vale para genetico, e o metodo pedido e otimo"},
        {"resolver 1 --metodo otimo --peso-inversoes x",
         "a opcao --peso-inversoes so vale para genetico, guloso e aestrela, e o metodo pedido e "
         "otimo"},
        {"resolver 1 --metodo busca,largura --heuristica passo",
         "a opcao --heuristica so vale para guloso e aestrela, e os metodos pedidos sao busca e "
         "largura"},
        {"lote --metodo aestrela --orcamento 5",
         "a opcao --orcamento so vale para aprofundamento, e o metodo pedido e aestrela"},
        {"lote --metodo guloso --heuristica passo,passo",
         "--heuristica: \"passo\" repete o valor passo"},
        {"lote --profundidade 40",
         "a opcao --profundidade so vale para busca, e o metodo pedido e genetico"},
        {"lote --metodo genetico --geracoes 20 --profundidade 50",
         "a opcao --profundidade so vale para busca, e o metodo pedido e genetico"},
        {"lote --metodo otimo --mutantes 5,10",
         "a opcao --mutantes so vale para genetico, e o metodo pedido e otimo"},
        {"lote --metodo busca,otimo --corte 5",
         "a opcao --corte so vale para genetico, e os metodos pedidos sao busca e otimo"},
    };
    for (const Caso& c : recusados) {
        SCOPED_TRACE(c.argumentos);
        const Execucao e = oito(c.argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.saida, "");
        // The first word of the line is the command, needed because the help hint names the
        // command that was run.
        const std::string comando = c.argumentos.substr(0, c.argumentos.find(' '));
        EXPECT_EQ(e.erros, "Erro: " + c.erro + " (veja: oito " + comando + " --help)\n");
    }
    // The counterparts of the refusals: one reader among the methods is enough, as when
    // --profundidade goes to busca and --geracoes to genetico. The `resolver` line without
    // --metodo takes both options, so its default methods include readers of each. Generations and
    // boards are kept few since these lines do run.
    const char* aceitos[] = {
        "resolver 1 --metodo busca,genetico --profundidade 5 --geracoes 5 --semente 1",
        "resolver 1 --metodo otimo --objetivo 123456780",
        "resolver 1 --profundidade 5 --geracoes 5 --semente 1",
        "lote --metodo todos --tabuleiros aleatorios:1 --profundidade 40,100 --geracoes 5",
        "lote --metodo busca,otimo --tabuleiros aleatorios:1 --profundidade 40",
        "lote --metodo busca --tabuleiros aleatorios:1 --objetivo 123456780",
    };
    for (const char* argumentos : aceitos) {
        SCOPED_TRACE(argumentos);
        const Execucao e = oito(argumentos);
        EXPECT_EQ(e.status, 0) << e.erros;
        EXPECT_EQ(e.erros, "");
    }
}

// A bound set by another parameter that the line left at its default: the
// refusal says that it is the default, and which option changes it.
TEST(OitoParametros, UmPadraoForaDoLimiteDizQueEPadrao) {
    // A default is mentioned only when the value that fails was not given. With population 1, the
    // elite of 100, the 10 pairs and the 18 mutants all exceed it, and all three are named; with
    // 50 only the elite does. With population 10 and elite 20 the failing value came from the
    // line, so no default is mentioned, though 18 mutants exceed 10 as well.
    const std::pair<std::string, std::string> casos[] = {
        {"resolver 1 --populacao 1",
         "Erro: parametros recusados (--populacao 1, com --elite no padrao 100, --pares no "
         "padrao 10 e --mutantes no padrao 18): a elite deve estar entre 1 e 1 (recebido: 100) "
         "(veja: oito resolver --help)\n"},
        {"resolver 1 --populacao 5 --elite 1",
         "Erro: parametros recusados (--populacao 5 --elite 1, com --pares no padrao 10 e "
         "--mutantes no padrao 18): o numero de pares de cruzamento deve estar entre 0 e 5 "
         "(recebido: 10) (veja: oito resolver --help)\n"},
        {"curva 1 --cromossomo 30",
         "Erro: parametros recusados (--cromossomo 30, com --corte no padrao 36): o corte do "
         "cruzamento deve estar entre 1 e 29 (recebido: 36) (veja: oito curva --help)\n"},
        {"lote --populacao 200,50",
         "Erro: parametros recusados (--populacao 50, com --elite no padrao 100): a elite deve "
         "estar entre 1 e 50 (recebido: 100) (veja: oito lote --help)\n"},
        // Values the line gave are named as given.
        {"resolver 1 --populacao 10 --elite 20",
         "Erro: parametros recusados (--populacao 10 --elite 20): "
         "a elite deve estar entre 1 e 10 (recebido: 20) (veja: oito "
         "resolver --help)\n"},
        {"resolver 1 --cromossomo 30 --corte 40",
         "Erro: parametros recusados (--cromossomo 30 --corte 40): o corte do cruzamento deve "
         "estar entre 1 e 29 (recebido: 40) (veja: oito resolver --help)\n"},
    };
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos);
        const Execucao e = oito(argumentos);
        EXPECT_EQ(e.status, 2);
        // Compared whole, so that the list of defaults, its commas and its closing "e" are held as
        // well as the reason.
        EXPECT_EQ(e.erros, erro);
    }
}

// What a value cannot be, said as such: a list of boards for the one goal,
// a sweep's value given twice, in any spelling of it.
TEST(OitoParametros, ListasQueNaoValem) {
    // The goal's error counts the items of the list, 2 or 3. A repeated sweep value is found by
    // its number and quoted as it was typed: "0200" repeats 200, and "05" repeats the 5 that
    // stands two places earlier. Were it let through, the same combination would be run twice.
    const std::pair<std::string, std::string> casos[] = {
        {"resolver 1 --objetivo 1,2",
         "Erro: --objetivo invalido: o objetivo e um tabuleiro so, e nao uma lista (2 "
         "tabuleiros) (veja: oito resolver --help)\n"},
        {"lote --objetivo 123456780,102345678",
         "Erro: --objetivo invalido: o objetivo e um tabuleiro so, e nao uma lista (2 "
         "tabuleiros) (veja: oito lote --help)\n"},
        {"passos 1 0 --objetivo 1,2,123456780",
         "Erro: --objetivo invalido: o objetivo e um tabuleiro so, e nao uma lista (3 "
         "tabuleiros) (veja: oito passos --help)\n"},
        {"lote --populacao 200,200",
         "Erro: --populacao: \"200\" repete o valor 200 (veja: oito lote --help)\n"},
        {"lote --populacao 200,0200",
         "Erro: --populacao: \"0200\" repete o valor 200 (veja: oito lote --help)\n"},
        {"lote --metodo busca --profundidade 5,10,05",
         "Erro: --profundidade: \"05\" repete o valor 5 (veja: oito lote --help)\n"},
    };
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos);
        const Execucao e = oito(argumentos);
        EXPECT_EQ(e.status, 2);
        EXPECT_EQ(e.saida, "");
        EXPECT_EQ(e.erros, erro);
    }
    // A board written with commas is one board.
    EXPECT_EQ(oito("resolver 1 --metodo otimo --objetivo 1,0,2,3,4,5,6,7,8").status, 0);
}

// Looks for each text anywhere in the help of `lote`; it does not check that a bound stands beside
// its own option. The cut's upper bound appears as a formula because it depends on the chromosome.
TEST(OitoParametros, AjudaDizOsLimites) {
    const Execucao e = oito("lote --help");
    for (const char* texto : {"--populacao", "1 a 100000", "--corte", "1 a cromossomo - 1",
                              "--profundidade", "0 a 3000", "--peso-inversoes", "--objetivo"})
        EXPECT_NE(e.saida.find(texto), std::string::npos) << texto;
}

// Without parameters the output is what it was before there were any.
TEST(OitoParametros, SemParametrosNadaMuda) {
    // The whole text of a one-step walk. At the start 1 and 2 are one cell from their places and
    // the blank two, which gives 3 misplaced and a distance of 4, so the blank is counted too.
    // After the move left, 1 and the blank are each one cell off: 2 and 2.
    EXPECT_EQ(oito("passos 120345678 e").saida,
              "inicio\n\t1\t2\t3\n\n1\t1\t2\t0\n2\t3\t4\t5\n3\t6\t7\t8\n"
              "pecas trocadas: 3, distancia de manhatan: 4, inversoes: 0\n\n"
              "passo 1: esquerda\n\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n"
              "pecas trocadas: 2, distancia de manhatan: 2, inversoes: 1\n\n"
              "Objetivo nao alcancado em 1 passo.\n");
    // Two boards whose optimum can be followed by hand toward 012345678. The first needs the blank
    // moved left twice; in the second the blank goes up once and changes places with the 3.
    const Arquivo tabuleiros("120345678\n312045678\n");
    std::vector<json> js =
        linhas(oito("lote --metodo otimo --tabuleiros " + tabuleiros.nome).saida);
    ASSERT_EQ(js.size(), 2u);
    // CPU time has to go before the records are compared as text. The JSON type keeps insertion
    // order, so comparing dumps also holds the order of the keys, not just their values.
    for (json& j : js) j.erase("tempo_cpu");
    // The record has neither a "parametros" nor a "semente" key: the first is absent when nothing
    // departs from the defaults, and the optimum draws no random numbers.
    EXPECT_EQ(js[0].dump(),
              R"({"tabuleiro":"120345678","metodo":"otimo","resolvido":true,"movimentos":2,)"
              R"("otimo":2,"excesso":0,"lote_semente":1,"lote_tabuleiros":"d34b8239af9665de",)"
              R"("execucoes":1,"trabalho":0,"trabalhos":2})");
    EXPECT_EQ(js[1].dump(),
              R"({"tabuleiro":"312045678","metodo":"otimo","resolvido":true,"movimentos":1,)"
              R"("otimo":1,"excesso":0,"lote_semente":1,"lote_tabuleiros":"d34b8239af9665de",)"
              R"("execucoes":1,"trabalho":1,"trabalhos":2})");
    // A default value given is no parameter: same lines, same seeds.
    const auto sem_tempo = [](const std::string& saida) {
        // Takes output already captured, unlike the helper of the same name in the seeds test, and
        // likewise drops the CPU time so that two runs can be compared whole.
        std::vector<json> l = linhas(saida);
        for (json& j : l) j.erase("tempo_cpu");
        return l;
    };
    // The method is left at genetico, whose records carry a seed, so comparing them whole also
    // shows that writing out a default does not alter the seed.
    const std::string base = "lote --semente 4 --tabuleiros " + tabuleiros.nome;
    const std::vector<json> hoje = sem_tempo(oito(base).saida);
    ASSERT_EQ(hoje.size(), 2u);
    EXPECT_FALSE(hoje[0].contains("parametros"));
    EXPECT_EQ(sem_tempo(oito(base + " --populacao 1000 --elite 100").saida), hoje);
    const std::string busca = "lote --metodo busca --semente 4 --tabuleiros " + tabuleiros.nome;
    // The same rule for the depth limit, whose default is 100; busca is named because genetico
    // would have the option refused.
    EXPECT_EQ(sem_tempo(oito(busca + " --profundidade 100").saida), sem_tempo(oito(busca).saida));
}

// Two populations, three elites, two boards and two executions make 24 jobs. The numbers are
// chosen so that no combination is refused: the largest elite with the smallest population needs
// 30 + 20 + 18 = 68 places out of 80.
TEST(OitoParametros, VarreduraDaCadaCombinacaoUmaVez) {
    const Arquivo tabuleiros("120345678\n312045678\n");
    const Execucao e = oito("lote --tabuleiros " + tabuleiros.nome +
                            " --execucoes 2 --semente 3 --geracoes 3 --populacao 80,100 "
                            "--elite 10,20,30 -j 2");
    ASSERT_EQ(e.status, 0) << e.erros;
    const std::vector<json> js = linhas(e.saida);
    ASSERT_EQ(js.size(), 2u * 3u * 2u * 2u);
    std::map<std::string, int> vistas;  // combination and board -> lines
    // A set, so a seed used by two jobs would leave it smaller than the number of records.
    std::set<std::uint64_t> sementes;
    for (const json& j : js) {
        ASSERT_TRUE(j.contains("parametros")) << j.dump();
        const json& p = j["parametros"];
        EXPECT_EQ(p["geracoes"], 3);
        // The key joins the parameters' JSON text and the board, which makes it depend on the
        // order in which the program writes the parameter keys.
        ++vistas[p.dump() + j["tabuleiro"].get<std::string>()];
        sementes.insert(j["semente"].get<std::uint64_t>());
    }
    EXPECT_EQ(sementes.size(), js.size());
    // Builds the expected keys in that same textual form: populacao, geracoes, elite. Changing the
    // order here or in the program would make every key differ, even with equal values.
    std::set<std::string> esperadas;
    for (int pop : {80, 100})
        for (int elite : {10, 20, 30})
            for (const char* t : {"120345678", "312045678"})
                esperadas.insert(
                    json{{"populacao", pop}, {"geracoes", 3}, {"elite", elite}}.dump() + t);
    std::set<std::string> obtidas;
    for (const auto& [chave, n] : vistas) {
        // Each combination and board must be seen twice, once per execution. Comparing the two
        // sets afterwards catches a combination that is missing or was not asked for, which the
        // counts alone would not.
        EXPECT_EQ(n, 2) << chave;
        obtidas.insert(chave);
    }
    EXPECT_EQ(obtidas, esperadas);
}

// The seed printed with a job, run by the transcription with the same
// numbers: the same records, the same best one.
TEST(OitoParametros, TrabalhoIgualATranscricao) {
    // The ten numbers all differ from their defaults, so one that was ignored or taken for another
    // should change the result. They also fit together: 30 + 2 x 15 + 25 = 85 within a population
    // of 120, and a cut of 12 below 40 genes.
    const Arquivo tabuleiros("642701835\n");
    const Execucao e = oito("lote --tabuleiros " + tabuleiros.nome +
                            " --execucoes 4 --semente 11 --populacao 120 --cromossomo 40 "
                            "--geracoes 80 --elite 30 --pares 15 --corte 12 --mutantes 25 "
                            "--peso-trocadas 20 --peso-manhattan 30 --peso-inversoes 5");
    ASSERT_EQ(e.status, 0) << e.erros;
    // The transcription has its own names for the same quantities, so this block is the mapping:
    // 30 is the elite, 15 the pairs, 12 the cut and 25 the mutants. The 80 generations have no
    // field here and are given by the loop that steps the search.
    transcricao::Parametros P;
    P.individuos = 120;
    P.genes = 40;
    P.qtd_crom = 30;
    P.qtd_cross = 15;
    P.cross = 12;
    P.mutacao = 25;
    P.peso_trocadas = 20;
    P.peso_manhattan = 30;
    P.peso_inversoes = 5;
    // Records bred after generation 0 are what the crossover and the mutants make.
    int criados = 0;
    for (const json& j : linhas(e.saida)) {
        SCOPED_TRACE(j.dump());
        EXPECT_EQ(j["parametros"],
                  json::parse(R"({"populacao":120,"cromossomo":40,"geracoes":80,"elite":30,)"
                              R"("pares":15,"corte":12,"mutantes":25,"peso_trocadas":20,)"
                              R"("peso_manhattan":30,"peso_inversoes":5})"));
        // The board of the file above, row by row; the two must be changed together.
        const Puzzle inicio{{{6, 4, 2}, {7, 0, 1}, {8, 3, 5}}};
        // Takes what the transcription prints as it goes; the text is not examined.
        std::ostringstream marcas;
        // The order matters: create the search with the seed printed in the record, make
        // generation 0 once, then step 80 times. One draw more or less would put the random
        // sequence out of step with the job's.
        auto b = transcricao::nova_busca(inicio, j["semente"].get<std::uint64_t>(), P);
        transcricao::geracao_inicial(*b, marcas);
        for (int g = 0; g < 80; ++g) transcricao::geracao_seguinte(*b, marcas);
        EXPECT_EQ(j["registros"], b->cont_solucao);
        ASSERT_EQ(j["resolvido"], b->cont_solucao > 0);
        // Without a solution there is no best record to take and nothing more to compare. The
        // assertion just before has already made the program and the transcription agree on that.
        if (b->cont_solucao == 0) continue;
        // An index into the records in the order they were found, not a number of moves. Entry 0
        // of the same arrays is therefore the first record found, which is what "primeira_geracao"
        // is compared with.
        const int melhor = transcricao::ordem_dos_registros(*b).front();
        EXPECT_EQ(j["movimentos"], b->num_mov[melhor]);
        EXPECT_EQ(j["geracao"], b->gera_mov[melhor]);
        EXPECT_EQ(j["primeira_geracao"], b->gera_mov[0]);
        criados += b->gera_mov[melhor] > 0;
    }
    // Keeps the test from passing for the wrong reason. If each best record came from generation
    // 0, the values for elite, pairs, cut and mutants would hardly have been exercised; an output
    // without records would fail here too.
    EXPECT_GT(criados, 0);
}

// Renaming the tiles of a board and of its goal alike changes no result.
TEST(OitoParametros, TrocaDeRotulosNaoMudaNada) {
    struct Caso {
        std::string tabuleiro, objetivo;
        std::array<char, 9> rotulo;  // new name of each value 0 to 8
    };
    // The three label lists are permutations that keep 0 as 0, because 0 is the blank and cannot
    // take a tile's name. With the first, 312645078 becomes 687354021 and its goal 012345678
    // becomes 087654321.
    const Caso casos[] = {
        {"312645078", "012345678", {'0', '8', '7', '6', '5', '4', '3', '2', '1'}},
        {"123405678", "123456780", {'0', '3', '1', '2', '8', '6', '7', '4', '5'}},
        {"813024765", "123804765", {'0', '5', '2', '7', '1', '8', '3', '6', '4'}},
    };
    // Works on its own copy of the text, taking each digit as the index of its new label. Board
    // and goal must go through the same list, or the relabelled problem would be a different one.
    const auto renomear = [](std::string t, const std::array<char, 9>& r) {
        for (char& c : t) c = r[static_cast<std::size_t>(c - '0')];
        return t;
    };
    // The fixed seed makes both runs draw the same random numbers, so a difference could come only
    // from the labels. The genetic numbers fit: 40 + 20 + 18 = 78 in a population of 200.
    const std::string resto =
        " --json --semente 5 --populacao 200 --elite 40 --geracoes 60 --profundidade 30";
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabuleiro + " -> " + c.objetivo);
        const Execucao a = oito("resolver " + c.tabuleiro + " --objetivo " + c.objetivo + resto);
        const Execucao b = oito("resolver " + renomear(c.tabuleiro, c.rotulo) + " --objetivo " +
                                renomear(c.objetivo, c.rotulo) + resto);
        ASSERT_EQ(a.status, 0) << a.erros;
        ASSERT_EQ(b.status, 0) << b.erros;
        json ja = json::parse(a.saida), jb = json::parse(b.saida);
        // Removes what is bound to differ: the board, the CPU time and the goal. An emptied
        // "parametros" goes as well, since a default goal is not written. In the first case the
        // original run has the default goal and its relabelled twin does not, so an object left
        // empty on one side would be absent on the other.
        for (json* j : {&ja, &jb}) {
            j->erase("tabuleiro");
            for (json& m : (*j)["metodos"]) {
                m.erase("tempo_cpu");
                if (!m.contains("parametros")) continue;
                m["parametros"].erase("objetivo");
                if (m["parametros"].empty()) m.erase("parametros");
            }
        }
        EXPECT_EQ(ja, jb);
        // Two runs that both found the board unsolvable would also compare equal, so solvability
        // is required on its own.
        EXPECT_TRUE(ja["resolvivel"].get<bool>());
    }
}

// Parity of the pairs of tiles 1 to 8 that stand in reverse order, read row by row.
bool par_de_inversoes(const std::string& t) {
    // Each comparison adds 0 or 1. For 021345678 only the pair 2, 1 is reversed, so the count is 1
    // and the answer false; 012345678 counts 0 and gives true.
    int pares = 0;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (std::size_t j = i + 1; j < t.size(); ++j)
            pares += t[i] != '0' && t[j] != '0' && t[i] > t[j];
    // On a board three cells wide this parity survives every move: a sideways move leaves the
    // reading order of the tiles alone, and a vertical one carries a tile past two others. Boards
    // of different parity therefore cannot reach each other.
    return pares % 2 == 0;
}

// A batch toward a goal of the other parity takes the boards that goal can be
// reached from, from every source, and refuses the others; resumo reads its lines.
TEST(OitoParametros, LoteTomaOsTabuleirosQueChegamAoObjetivo) {
    const std::string objetivo = "021345678";  // tiles 1 and 2 swapped: the other parity
    // Checks the premise of the test: with a goal of the default's parity, the refusals below
    // would not be expected.
    ASSERT_NE(par_de_inversoes(objetivo), par_de_inversoes("012345678"));
    const std::string lote = "lote --metodo otimo,busca -j 2 --objetivo " + objetivo;

    // The menu contains 102345678, which has no reversed pair while the goal has one. A single
    // unreachable board refuses the entire batch, with no line printed for the others.
    const Execucao menu = oito(lote + " --tabuleiros menu");
    EXPECT_EQ(menu.status, 2);
    EXPECT_EQ(menu.saida, "");
    EXPECT_NE(
        menu.erros.find("menu: o tabuleiro 102345678 nao tem solucao para o objetivo " + objetivo),
        std::string::npos)
        << menu.erros;

    {
        const Arquivo misturado("201345678\n102345678\n");
        const Execucao m = oito(lote + " --tabuleiros " + misturado.nome);
        EXPECT_EQ(m.status, 2);
        EXPECT_NE(m.erros.find(misturado.nome +
                               ":2: o tabuleiro 102345678 nao tem solucao para o "
                               "objetivo " +
                               objetivo),
                  std::string::npos)
            << m.erros;
    }

    // Both boards have an odd number of reversed pairs, one each. The middle line begins with #
    // and is not a board, which the count of records below confirms.
    const Arquivo deste("201345678\n# a comment\n210345678\n");
    for (const std::string& fonte : std::vector<std::string>{"aleatorios:6", deste.nome}) {
        SCOPED_TRACE(fonte);
        const Execucao e =
            oito(lote + " --tabuleiros " + fonte + " --saida " + deste.nome + ".jsonl");
        ASSERT_EQ(e.status, 0) << e.erros;
        const std::vector<json> js = linhas(ler_arquivo(deste.nome + ".jsonl"));
        // Two methods for each board: 2 x 2 = 4 records from the file and 6 x 2 = 12 from the
        // random source.
        EXPECT_EQ(js.size(), fonte == deste.nome ? 4u : 12u);
        for (const json& j : js) {
            const std::string t = j["tabuleiro"];
            // For random boards this is the real check: they have to be drawn from the half that
            // can reach this goal, not the default one.
            EXPECT_EQ(par_de_inversoes(t), par_de_inversoes(objetivo)) << t;
            // The optimum toward the goal exists; the depth-first search may still miss it.
            EXPECT_TRUE(j["otimo"].is_number()) << j.dump();
            if (j["metodo"] == "otimo") {
                EXPECT_TRUE(j["resolvido"].get<bool>()) << j.dump();
            }
            EXPECT_EQ(j["parametros"]["objetivo"], objetivo);
        }
        // The summary must accept what the batch has just written, so it runs before the file is
        // removed. Both sources write to the same name, and removing it keeps the passes apart.
        const Execucao r = oito("resumo --geral " + deste.nome + ".jsonl");
        EXPECT_EQ(r.status, 0) << r.erros;
        std::remove((deste.nome + ".jsonl").c_str());
    }
}

}  // namespace
