// The table of the lab's parameters and what is made of it: each parameter's
// option, label, help, default, bounds and methods as the README and the
// page state them; one reader of a parameters object that takes what the
// engines take and refuses the rest with the reason; and a batch's seed and
// identity made of the parameters its method reads, and of no other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "oito/modelo/parametros.h"

namespace {

using Json = nlohmann::ordered_json;

// Every parameter, written out: the values the evolver and the seeker
// default to, the bounds they run within, the methods that read each.
struct Transcrito {
    // The key in a parameters object. The option is the same word with hyphens for underscores, as
    // in peso_trocadas and --peso-trocadas.
    const char* nome;
    const char* opcao;
    // Accented, unlike the help text below it, so the two cannot be derived from each other and
    // are both written out.
    const char* rotulo;
    const char* ajuda;  // as `oito resolver --help` gives it
    // A JSON value because the default is a number for most rows but text for the heuristic and
    // the goal.
    Json padrao;
    // Both are empty for the two textual parameters, and the keys are then expected to be absent
    // from the table, not null.
    std::optional<std::int64_t> minimo, maximo;
    std::vector<std::string> metodos;
    // Only the heuristic has a closed list of values. The empty initializer lets the other rows
    // end at their methods.
    std::vector<std::string> escolhas = {};
};

// Built on the first call and kept for the life of the program, so the reference returned stays
// valid.
const std::vector<Transcrito>& transcritos() {
    // Row order is part of what is checked, since rows are matched by position. The limits are the
    // widest that a value can have: the elite shows 100000 though it is held to the population in
    // use, and the cut 999, one less than the longest chromosome. The tighter bounds appear in the
    // help text and are tested with the reader.
    static const std::vector<Transcrito> t{
        {"populacao",
         "--populacao",
         "população",
         "Algoritmo genetico: populacao (padrao 1000; de 1 a 100000; populacao x cromossomo ate "
         "10000000)",
         1000,
         1,
         100000,
         {"genetico"}},
        {"cromossomo",
         "--cromossomo",
         "genes por cromossomo",
         "Algoritmo genetico: cromossomo (padrao 90; de 2 a 1000)",
         90,
         2,
         1000,
         {"genetico"}},
        {"geracoes",
         "--geracoes",
         "gerações",
         "Algoritmo genetico: geracoes (padrao 1500; de 0 a 100000; populacao x cromossomo x "
         "(geracoes + 1) ate 2x10^10)",
         1500,
         0,
         100000,
         {"genetico"}},
        {"elite",
         "--elite",
         "elite",
         "Algoritmo genetico: elite (padrao 100; de 1 a populacao)",
         100,
         1,
         100000,
         {"genetico"}},
        {"pares",
         "--pares",
         "pares de cruzamento",
         "Algoritmo genetico: pares (padrao 10; de 0 a populacao; elite + 2 x pares + mutantes "
         "ate populacao)",
         10,
         0,
         100000,
         {"genetico"}},
        {"corte",
         "--corte",
         "corte do cruzamento",
         "Algoritmo genetico: corte (padrao 36; de 1 a cromossomo - 1)",
         36,
         1,
         999,
         {"genetico"}},
        {"mutantes",
         "--mutantes",
         "mutantes",
         "Algoritmo genetico: mutantes (padrao 18; de 0 a populacao)",
         18,
         0,
         100000,
         {"genetico"}},
        {"peso_trocadas",
         "--peso-trocadas",
         "peso: peças trocadas",
         "Algoritmo genetico e heuristica passo: peso_trocadas (padrao 36; de 0 a 1000)",
         36,
         0,
         1000,
         {"genetico", "guloso", "aestrela"}},
        {"peso_manhattan",
         "--peso-manhattan",
         "peso: Manhattan",
         "Algoritmo genetico e heuristica passo: peso_manhattan (padrao 18; de 0 a 1000)",
         18,
         0,
         1000,
         {"genetico", "guloso", "aestrela"}},
        {"peso_inversoes",
         "--peso-inversoes",
         "peso: inversões",
         "Algoritmo genetico e heuristica passo: peso_inversoes (padrao 2; de 0 a 1000)",
         2,
         0,
         1000,
         {"genetico", "guloso", "aestrela"}},
        {"profundidade",
         "--profundidade",
         "limite de profundidade",
         "Busca em profundidade: profundidade (padrao 100; de 0 a 3000)",
         100,
         0,
         3000,
         {"busca"}},
        {"heuristica",
         "--heuristica",
         "heurística",
         "Busca gulosa e A*: heuristica (padrao manhattan_sem_branco; pecas_trocadas, "
         "distancia_man, inversoes, trocadas_sem_branco, manhattan_sem_branco ou passo): as "
         "sem_branco nunca contam mais movimentos do que faltam",
         "manhattan_sem_branco",
         std::nullopt,
         std::nullopt,
         {"guloso", "aestrela"},
         {"pecas_trocadas", "distancia_man", "inversoes", "trocadas_sem_branco",
          "manhattan_sem_branco", "passo"}},
        {"orcamento",
         "--orcamento",
         "orçamento de nós",
         "Aprofundamento iterativo: orcamento de nos gerados (padrao 20000000; de 1 a "
         "2147483647): ao alcanca-lo, a busca para sem solucao",
         20000000,
         1,
         2147483647,
         {"aprofundamento"}},
        {"objetivo",
         "--objetivo",
         "tabuleiro objetivo",
         "O tabuleiro objetivo (padrao 012345678): um tabuleiro tem solucao quando sua paridade e "
         "a do objetivo, e as distancias sao medidas ate ele",
         "012345678",
         std::nullopt,
         std::nullopt,
         {"busca", "genetico", "otimo", "largura", "aprofundamento", "guloso", "aestrela"}},
    };
    return t;
}

// Compares the transcription with three views of the same parameters: the JSON table, the
// PARAMETROS array and the help text made from an entry. A parameter added or changed in the
// program has to be written out here as well.
TEST(OitoParametros, ATabelaEAQueOsProgramasDizem) {
    const Json tabela = tabela_dos_parametros();
    // The sizes are asserted, not just expected, because the loop indexes all three with the same
    // i.
    ASSERT_EQ(tabela.size(), transcritos().size());
    ASSERT_EQ(PARAMETROS.size(), transcritos().size());
    for (std::size_t i = 0; i < transcritos().size(); ++i) {
        const Transcrito& t = transcritos()[i];
        SCOPED_TRACE(t.nome);
        // The keys are inserted in the order the table must have, with bounds and choices between
        // the default and the methods. The comparison is of text, so moving one of these lines
        // would fail rows with equal content.
        Json esperado{{"nome", t.nome},
                      {"opcao", t.opcao},
                      {"rotulo", t.rotulo},
                      {"ajuda", t.ajuda},
                      {"padrao", t.padrao}};
        if (t.minimo) esperado["minimo"] = *t.minimo;
        if (t.maximo) esperado["maximo"] = *t.maximo;
        if (!t.escolhas.empty()) esperado["escolhas"] = t.escolhas;
        esperado["metodos"] = t.metodos;
        // The same keys in the same order: the page reads the text.
        EXPECT_EQ(tabela[i].dump(), esperado.dump());
        EXPECT_EQ(PARAMETROS[i].nome, t.nome);
        EXPECT_EQ(ajuda_do_parametro(PARAMETROS[i]), t.ajuda);
        // Asked for every method, so it fails both when a listed method does not read the
        // parameter and when an unlisted one does.
        for (Metodo m : METODOS)
            EXPECT_EQ(PARAMETROS[i].metodos.le(m), std::find(t.metodos.begin(), t.metodos.end(),
                                                             nome_do_metodo(m)) != t.metodos.end())
                << nome_do_metodo(m);
    }
    // The last and first rows once more as literal text. The expected rows above are written by
    // the same JSON library as the table, while these two also hold the accents, the quoting and
    // the absence of spaces.
    EXPECT_EQ(tabela.back().dump(),
              R"({"nome":"objetivo","opcao":"--objetivo","rotulo":"tabuleiro objetivo","ajuda":)"
              R"("O tabuleiro objetivo (padrao 012345678): um tabuleiro tem solucao quando sua )"
              R"(paridade e a do objetivo, e as distancias sao medidas ate ele","padrao":)"
              R"("012345678","metodos":["busca","genetico","otimo","largura",)"
              R"("aprofundamento","guloso","aestrela"]})");
    // One piece of this literal uses the delimiter j because its text has a closing parenthesis
    // right before a quote, which would end a plain raw string.
    EXPECT_EQ(tabela.front().dump(),
              R"({"nome":"populacao","opcao":"--populacao","rotulo":"população","ajuda":)"
              R"("Algoritmo genetico: populacao (padrao 1000; de 1 a 100000; populacao x )"
              R"j(cromossomo ate 10000000)","padrao":1000,"minimo":1,"maximo":100000,)j"
              R"("metodos":["genetico"]})");
}

// Each value set alone, the others the defaults, read back from its JSON
// object: the one it holds, and the same object written.
TEST(OitoParametros, CadaValorIdaEVolta) {
    // The text leaves out what equals its default: the standard goal with depth 100 gives an empty
    // string. It also follows the table's order and not the object's, so mutantes, populacao,
    // objetivo comes out with the population first. Several values sit on a bound, such as a cut
    // of 89 for 90 genes.
    const std::vector<std::pair<Json, std::string>> casos{
        {{{"populacao", 250}}, "--populacao 250"},
        {{{"cromossomo", 40}}, "--cromossomo 40"},
        {{{"geracoes", 0}}, "--geracoes 0"},
        {{{"elite", 1}}, "--elite 1"},
        {{{"pares", 0}}, "--pares 0"},
        {{{"corte", 89}}, "--corte 89"},
        {{{"mutantes", 0}}, "--mutantes 0"},
        {{{"peso_trocadas", 1000}}, "--peso-trocadas 1000"},
        {{{"peso_manhattan", 0}}, "--peso-manhattan 0"},
        {{{"peso_inversoes", 7}}, "--peso-inversoes 7"},
        {{{"profundidade", 3000}}, "--profundidade 3000"},
        {{{"objetivo", "123456780"}}, "--objetivo 123456780"},
        {{{"objetivo", "012345678"}, {"profundidade", 100}}, ""},
        {{{"mutantes", 5}, {"populacao", 300}, {"objetivo", "123456780"}},
         "--populacao 300 --mutantes 5 --objetivo 123456780"},
    };
    for (const auto& [objeto, opcoes] : casos) {
        SCOPED_TRACE(objeto.dump());
        const OuErro<Parametros> p = parametros_do_json(objeto);
        // Asserted before the value is used below, with the reader's own message to explain a
        // failure.
        ASSERT_TRUE(p) << p.erro().mensagem;
        EXPECT_EQ(texto_dos_parametros(*p), opcoes);
        const Json escrito = json_dos_parametros(*p);
        // Compared as parameters and not as JSON text, so the order of the keys in the object
        // first read does not matter.
        EXPECT_EQ(*parametros_do_json(escrito), *p);
    }
    // A goal in any form a board is read in.
    EXPECT_EQ(parametros_do_json({{"objetivo", "1,2,3,4,5,6,7,8,0"}})->objetivo(),
              (Puzzle{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}}));
    // An empty object is accepted and means all defaults, the same as a value-initialized
    // Parametros.
    EXPECT_EQ(*parametros_do_json(Json::object()), Parametros{});
}

// Out of every bound, alone and together, and each wrong kind: refused, the
// reason in the words the command line gives it.
TEST(OitoParametros, OLeitorRecusaComOMotivo) {
    // The messages carry accents here, while the command line prints the same words without them.
    // The joint limits are products and sums: 10000 x 1000 x 2001 passes 20000000000, and a
    // chromosome of 30 genes is refused through the default cut of 36, which must stay below 30.
    // The integer kinds are strict: "250", 1.5, true and null are not converted, and 2147483648 is
    // one past the 32-bit range, so it is refused before its bound is looked at.
    const std::vector<std::pair<Json, std::string>> casos{
        {{{"populacao", 0}}, "a população deve estar entre 1 e 100000 (recebido: 0)"},
        {{{"populacao", 100001}}, "a população deve estar entre 1 e 100000 (recebido: 100001)"},
        {{{"cromossomo", 1}}, "o cromossomo deve estar entre 2 e 1000 (recebido: 1)"},
        {{{"cromossomo", 1001}}, "o cromossomo deve estar entre 2 e 1000 (recebido: 1001)"},
        {{{"geracoes", -1}}, "o número de gerações deve estar entre 0 e 100000 (recebido: -1)"},
        {{{"geracoes", 100001}},
         "o número de gerações deve estar entre 0 e 100000 (recebido: 100001)"},
        {{{"elite", 0}}, "a elite deve estar entre 1 e 1000 (recebido: 0)"},
        {{{"elite", 1001}}, "a elite deve estar entre 1 e 1000 (recebido: 1001)"},
        {{{"pares", -1}},
         "o número de pares de cruzamento deve estar entre 0 e 1000 (recebido: -1)"},
        {{{"pares", 1001}},
         "o número de pares de cruzamento deve estar entre 0 e 1000 (recebido: 1001)"},
        {{{"corte", 0}}, "o corte do cruzamento deve estar entre 1 e 89 (recebido: 0)"},
        {{{"corte", 90}}, "o corte do cruzamento deve estar entre 1 e 89 (recebido: 90)"},
        {{{"mutantes", -1}}, "o número de mutantes deve estar entre 0 e 1000 (recebido: -1)"},
        {{{"mutantes", 1001}}, "o número de mutantes deve estar entre 0 e 1000 (recebido: 1001)"},
        {{{"peso_trocadas", -1}},
         "o peso das peças trocadas deve estar entre 0 e 1000 (recebido: -1)"},
        {{{"peso_trocadas", 1001}},
         "o peso das peças trocadas deve estar entre 0 e 1000 (recebido: 1001)"},
        {{{"peso_manhattan", -1}},
         "o peso da distância de manhattan deve estar entre 0 e 1000 (recebido: -1)"},
        {{{"peso_manhattan", 1001}},
         "o peso da distância de manhattan deve estar entre 0 e 1000 (recebido: 1001)"},
        {{{"peso_inversoes", -1}}, "o peso das inversões deve estar entre 0 e 1000 (recebido: -1)"},
        {{{"peso_inversoes", 1001}},
         "o peso das inversões deve estar entre 0 e 1000 (recebido: 1001)"},
        {{{"profundidade", -1}}, "a profundidade limite deve estar entre 0 e 3000"},
        {{{"profundidade", 3001}}, "a profundidade limite deve estar entre 0 e 3000"},
        // Held together.
        {{{"populacao", 100}, {"elite", 90}},
         "a elite, os filhos do cruzamento e os mutantes (128) não cabem na população (100)"},
        {{{"populacao", 100000}, {"cromossomo", 101}},
         "população x cromossomo (10100000) passa de 10000000 genes"},
        {{{"populacao", 10000}, {"cromossomo", 1000}, {"geracoes", 2000}},
         "população x cromossomo x (gerações + 1) passa de 20000000000 genes"},
        {{{"cromossomo", 30}}, "o corte do cruzamento deve estar entre 1 e 29 (recebido: 36)"},
        // What a command line could not hold either.
        {{{"populacao", 1000000}}, "a população deve estar entre 1 e 100000 (recebido: 1000000)"},
        {{{"populacoes", 5}}, "parâmetro desconhecido: \"populacoes\""},
        {{{"Populacao", 5}}, "parâmetro desconhecido: \"Populacao\""},
        {{{"populacao", "abc"}}, "populacao: \"abc\" não é um número inteiro"},
        {{{"populacao", "250"}}, "populacao: \"250\" não é um número inteiro"},
        {{{"populacao", 1.5}}, "populacao: 1.5 não é um número inteiro"},
        {{{"populacao", true}}, "populacao: true não é um número inteiro"},
        {{{"populacao", nullptr}}, "populacao: null não é um número inteiro"},
        {{{"populacao", 2147483648LL}}, "populacao: 2147483648 não é um número inteiro"},
        {{{"populacao", -2147483649LL}}, "populacao: -2147483649 não é um número inteiro"},
        {{{"populacao", 18446744073709551615ULL}},
         "populacao: 18446744073709551615 não é um número inteiro"},
        {{{"objetivo", 5}}, "objetivo: 5 não é um tabuleiro"},
        {{{"objetivo", "112345678"}},
         "objetivo: \"112345678\" não é um tabuleiro: o valor 1 aparece 2 vezes; falta o valor 0"},
        {Json::array({1, 2}), "os parâmetros não são um objeto JSON"},
        {Json("populacao"), "os parâmetros não são um objeto JSON"},
    };
    // The objects after this loop stand on the accepted side of the same limits. Elite 962 with 20
    // children and 18 mutants fills the population of 1000 exactly, and 1998 generations give
    // 10000 x 1000 x 1999 genes, just under the limit.
    for (const auto& [objeto, motivo] : casos) {
        SCOPED_TRACE(objeto.dump());
        const OuErro<Parametros> p = parametros_do_json(objeto);
        // Must stop the test on failure, because an error is read from the result right after it.
        ASSERT_FALSE(p);
        // The same number the program exits with when it refuses a command line.
        EXPECT_EQ(p.erro().status, 2);
        EXPECT_EQ(p.erro().mensagem, motivo);
    }
    // At the edges, taken.
    for (const Json& objeto :
         {Json{{"populacao", 1}, {"elite", 1}, {"pares", 0}, {"mutantes", 0}},
          Json{{"cromossomo", 2}, {"corte", 1}}, Json{{"populacao", 100000}, {"cromossomo", 100}},
          Json{{"populacao", 10000}, {"cromossomo", 1000}, {"geracoes", 1998}},
          Json{{"elite", 962}}, Json{{"profundidade", 0}}})
        EXPECT_TRUE(parametros_do_json(objeto)) << objeto.dump();
}

// One parameter's value alone, the others at their defaults: the reason the
// page shows beside its field, without the parameter's name, and the same
// refusal as parametros_do_json()'s of that one key.
TEST(OitoParametros, UmValorSozinhoRecusadoPeloSeuMotivo) {
    // An empty optional means that the value is taken. The others' defaults still count: 450 pairs
    // are within their own bound of 1000, but 100 + 900 + 18 = 1018 do not fit in the population.
    // The é is quoted whole in its message, though it takes more than one byte in UTF-8.
    const std::tuple<std::string, Json, std::optional<std::string>> casos[] = {
        {"populacao", 250, std::nullopt},
        {"populacao", "1000x", "\"1000x\" não é um número inteiro"},
        {"populacao", "ação", "\"ação\" não é um número inteiro"},
        {"populacao", 1.5, "1.5 não é um número inteiro"},
        {"populacao", 2147483648LL, "2147483648 não é um número inteiro"},
        {"populacao", 0, "a população deve estar entre 1 e 100000 (recebido: 0)"},
        {"geracoes", 100001, "o número de gerações deve estar entre 0 e 100000 (recebido: 100001)"},
        // Bounded by the others' defaults.
        {"elite", 2000, "a elite deve estar entre 1 e 1000 (recebido: 2000)"},
        {"pares", 450,
         "a elite, os filhos do cruzamento e os mutantes (1018) não cabem na população (1000)"},
        {"profundidade", 3001, "a profundidade limite deve estar entre 0 e 3000"},
        {"objetivo", "123456780", std::nullopt},
        {"objetivo", 5, "5 não é um tabuleiro"},
        {"objetivo", "112345678",
         "\"112345678\" não é um tabuleiro: o valor 1 aparece 2 vezes; falta o valor 0"},
        {"objetivo", "1023é",
         "\"1023é\" não é um tabuleiro: o caractere 'é' (posição 5) não é um algarismo"},
        {"fundo", 3, "parâmetro desconhecido: \"fundo\""},
    };
    for (const auto& [nome, valor, motivo] : casos) {
        SCOPED_TRACE(nome + " = " + valor.dump());
        EXPECT_EQ(recusa_do_valor(nome, valor), motivo);
        const OuErro<Parametros> p = parametros_do_json({{nome, valor}});
        // Both functions must agree on whether the value is taken, before their wording is
        // compared.
        ASSERT_EQ(static_cast<bool>(p), !motivo);
        if (!p) {
            const std::string& mensagem = p.erro().mensagem;
            // Two forms are allowed because a bound's reason already names the parameter in words,
            // as in "a população deve estar...", while a wrong kind does not, and the object
            // reader then puts the key in front: "populacao: 1.5 não é...".
            EXPECT_TRUE(mensagem == *motivo || mensagem == nome + ": " + *motivo) << mensagem;
        }
    }
}

// FNV-1a, 64 bits, of a text.
std::uint64_t fnv1a(const std::string& texto) {
    // An independent copy of the hash, so the expected seeds do not come from the code under test.
    // Each byte is combined before the multiplication, which is what sets FNV-1a apart from FNV-1,
    // and the product wraps modulo 2^64. An empty text gives the starting constant, not 0.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    // Read as unsigned char because a negative plain char would be sign-extended and disturb the
    // upper bits of the hash.
    for (unsigned char c : texto) h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// Shorthand for the cases below. It does not look at the error, so it is meant for objects that
// the reader accepts.
Parametros de(const Json& objeto) {
    return *parametros_do_json(objeto);
}

// A batch's seed and identity take the parameters its method reads, and no
// other: a depth limit leaves a genetic batch's seeds as they were, a
// population leaves a depth-first search's key, and the goal, which every
// method reads, changes both.
TEST(OitoParametros, SementeEChaveSoDoQueOMetodoLe) {
    struct Caso {
        // The object may hold parameters that the method does not read; `opcoes` and `chave` list
        // what should be left of it for that method.
        Json objeto;
        Metodo metodo;
        std::string opcoes;  // of the seed; empty: the batch's own
        std::string chave;
    };
    // The same object is tried with different methods: geracoes 50 with profundidade 30 leaves the
    // generations for genetico and the depth for busca. The last case gives the goal first and
    // expects it last, as both texts follow the table's order. An object with nothing for the
    // method leaves an empty key, not "{}".
    const Caso casos[] = {
        {Json::object(), Metodo::genetico, "", ""},
        {Json::object(), Metodo::busca, "", ""},
        {Json::object(), Metodo::otimo, "", ""},
        {{{"profundidade", 30}}, Metodo::genetico, "", ""},
        {{{"profundidade", 30}}, Metodo::otimo, "", ""},
        {{{"profundidade", 30}}, Metodo::busca, "--profundidade 30", R"({"profundidade":30})"},
        {{{"geracoes", 50}, {"profundidade", 30}},
         Metodo::genetico,
         "--geracoes 50",
         R"({"geracoes":50})"},
        {{{"geracoes", 50}, {"profundidade", 30}},
         Metodo::busca,
         "--profundidade 30",
         R"({"profundidade":30})"},
        {{{"populacao", 300}}, Metodo::busca, "", ""},
        {{{"populacao", 300}}, Metodo::genetico, "--populacao 300", R"({"populacao":300})"},
        {{{"populacao", 301}}, Metodo::genetico, "--populacao 301", R"({"populacao":301})"},
        {{{"objetivo", "123456780"}, {"geracoes", 50}},
         Metodo::otimo,
         "--objetivo 123456780",
         R"({"objetivo":"123456780"})"},
        {{{"objetivo", "123456780"}, {"profundidade", 30}, {"geracoes", 50}},
         Metodo::genetico,
         "--geracoes 50 --objetivo 123456780",
         R"({"geracoes":50,"objetivo":"123456780"})"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.objeto.dump() + " " + std::string(nome_do_metodo(c.metodo)));
        const Parametros p = de(c.objeto);
        // The fingerprint is the hash of the options text, cut down to what the method reads. With
        // nothing left it must be 0 and not the hash of an empty text, so the empty case is
        // handled apart.
        EXPECT_EQ(impressao_dos_parametros(p, c.metodo), c.opcoes.empty() ? 0 : fnv1a(c.opcoes));
        EXPECT_EQ(chave_dos_parametros(p, c.metodo), c.chave);
    }
    // Two neighbouring populations compared with each other directly, without passing through this
    // file's own hash, so that a sweep over close values still gets different seeds.
    EXPECT_NE(impressao_dos_parametros(de({{"populacao", 300}}), Metodo::genetico),
              impressao_dos_parametros(de({{"populacao", 301}}), Metodo::genetico));
}

}  // namespace
