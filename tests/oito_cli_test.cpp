// The built `oito` run as a user runs it from a shell.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "evolver/relatorio.h"
#include "oito_jogo.h"
#include "processo.h"

namespace {

// Runs `oito ARGUMENTOS` (a shell word list) with `entrada` piped in.
Execucao oito(const std::string& argumentos, const std::string& entrada = "") {
    // The exit status of a shell pipeline is that of its last command, so Execucao.status is the
    // program's and not cat's. The arguments are pasted in as shell text, so a caller does its own
    // quoting: '' passes one empty argument, and "" passes none at all. Standard input is a pipe
    // even when entrada is empty, so a command given "-" meets end of input instead of waiting on
    // a terminal.
    return executar_shell(OITO_PATH, entrada,
                          R"(cat "$IN" | "$PROG" )" + argumentos + R"( > "$OUT" 2> "$ERR")");
}

// Anything on standard error is marked as a failure, but parsing goes on, so the JSON checks that
// follow are reported too. Text that is no JSON makes parse throw, which ends the test as failed.
// The status is left to the caller, since an unsolvable board prints JSON and ends with 3.
nlohmann::json json(const Execucao& r) {
    EXPECT_EQ(r.erros, "");
    return nlohmann::json::parse(r.saida);
}

// at() throws when the key is missing, so a method entry without its path fails the test instead
// of passing for an empty path. An empty list is a real answer: it is what the goal board gives.
std::vector<int> caminho(const nlohmann::json& metodo) {
    return metodo.at("caminho").get<std::vector<int>>();
}

// The JSON without its times, which are the only fields that may differ
// between two runs.
nlohmann::json sem_tempos(nlohmann::json j) {
    // The object came in by value, so the caller keeps its times. Erasing a key that is absent
    // does nothing, but a missing "metodos" throws, so two outputs that both lack it cannot
    // compare as equal.
    for (auto& metodo : j.at("metodos")) metodo.erase("tempo_cpu");
    return j;
}

// Help goes to standard output with status 0, whether it is asked for by --help, by -h or by the
// help command. The texts are looked for as pieces, so help for a new option can be added without
// touching this test unless it changes one of the quoted lines.
TEST(OitoCli, HelpAndVersion) {
    const Execucao ajuda = oito("--help");
    EXPECT_EQ(ajuda.status, 0);
    EXPECT_EQ(ajuda.erros, "");
    for (const char* parte : {"Uso: oito [OPCOES] [COMANDO]", "resolver", "passos", "--versao",
                              "TABULEIRO: os valores 0 a 8"})
        EXPECT_NE(ajuda.saida.find(parte), std::string::npos) << parte;
    struct Caso {
        const char* argumentos;
        std::vector<const char*> partes;
    };
    const Caso comandos[] = {
        {"resolver --help",
         {"Uso: oito resolver [OPCOES] TABULEIRO\n",
          "--metodo METODO                 busca (em profundidade, limite 100), genetico, otimo, "
          "largura, aprofundamento, guloso, aestrela ou todos (o padrao); ou varios, separados "
          "por virgulas: busca,otimo\n",
          "--semente N", "--json"}},
        {"lote --help",
         {"--metodo METODO                 busca, genetico (o padrao), otimo, largura, "
          "aprofundamento, guloso, aestrela ou todos; ou varios, separados por virgulas: cada um "
          "seu lote, um depois do outro\n"}},
        {"resolver -h", {"Uso: oito resolver"}},
        {"passos --help", {"Uso: oito passos [OPCOES] TABULEIRO MOVIMENTOS\n", "evolver"}},
        {"help", {"Uso: oito [OPCOES] [COMANDO]", "resolver", "passos"}},
        {"help resolver", {"Uso: oito resolver [OPCOES] TABULEIRO\n"}},
    };
    for (const Caso& c : comandos) {
        const Execucao r = oito(c.argumentos);
        EXPECT_EQ(r.status, 0) << c.argumentos;
        for (const char* parte : c.partes)
            EXPECT_NE(r.saida.find(parte), std::string::npos) << c.argumentos << ": " << parte;
    }
    // Both spellings must print the same line, compared whole. The number is written out here, so
    // a change of the program's version has to be made in this test as well.
    for (const char* opcao : {"--versao", "--version"}) {
        const Execucao versao = oito(opcao);
        EXPECT_EQ(versao.saida, "oito 1.0.0\n") << opcao;
        EXPECT_EQ(versao.status, 0) << opcao;
    }
}

// Every wrong command line: one line on standard error naming the fault and
// the help to read, nothing on standard output, status 2.
TEST(OitoCli, UsageErrorsSayWhatIsWrong) {
    // The ending tells which help the user is sent to: that of the command the parser had reached,
    // or the general one when no known command was found, as in "resolve 4" or a bare "--json".
    const std::string resolver = " (veja: oito resolver --help)\n";
    const std::string passos = " (veja: oito passos --help)\n";
    const std::string geral = " (veja: oito --help)\n";
    // Positions count from 1, in characters and not bytes: in 1023 followed by a two-byte letter,
    // that letter is at position 5 and is quoted whole. Spaces count too, so in '1 0 2 3 / 4 5 / 6
    // 7 8' the first slash is at position 9, after 4 values. A lone digit is a menu choice, which
    // is why 9 is refused as a choice from 1 to 8, and why "resolver 1 0 2 3 4 5 6 7 8" takes 1 as
    // its board and calls the rest surplus.
    const std::pair<const char*, std::string> casos[] = {
        {"", "Erro: falta o COMANDO" + geral},
        {"resolve 4", "Erro: comando desconhecido: resolve" + geral},
        {"--json", "Erro: opcao desconhecida: --json" + geral},
        {"resolver", "Erro: falta o TABULEIRO" + resolver},
        {"resolver 1023",
         "Erro: TABULEIRO invalido: tem 4 valores, e nao 9; faltam os valores 4, "
         "5, 6, 7 e 8" +
             resolver},
        {"resolver 112345678",
         "Erro: TABULEIRO invalido: o valor 1 aparece 2 vezes; falta o valor 0" + resolver},
        {"resolver 10234567x",
         "Erro: TABULEIRO invalido: o caractere 'x' (posicao 9) nao e um algarismo" + resolver},
        {"resolver 9",
         "Erro: TABULEIRO invalido: um numero sozinho escolhe um tabuleiro do menu, "
         "de 1 a 8, e nao 9" +
             resolver},
        {"resolver 102345679",
         "Erro: TABULEIRO invalido: o valor 9 nao cabe num tabuleiro (os valores vao de 0 a 8)" +
             resolver},
        {"resolver 4 --metodo astar",
         "Erro: metodo desconhecido: \"astar\" (busca, genetico, otimo, largura, aprofundamento, "
         "guloso, aestrela ou todos; ou varios, separados por virgulas)" +
             resolver},
        {"resolver 4 --metodo busca,",
         "Erro: metodo desconhecido: \"\" (busca, genetico, otimo, largura, aprofundamento, "
         "guloso, aestrela ou todos; ou varios, separados por virgulas)" +
             resolver},
        {"resolver 4 --metodo aestrela --heuristica manhattan",
         "Erro: --heuristica: \"manhattan\" nao e uma heuristica: pecas_trocadas, distancia_man, "
         "inversoes, trocadas_sem_branco, manhattan_sem_branco ou passo" +
             resolver},
        {"resolver 4 --metodo aestrela --heuristica passo,inversoes",
         "Erro: --heuristica: um so valor (listas de valores so em oito lote)" + resolver},
        {"resolver 4 --metodo aprofundamento --orcamento 0",
         "Erro: parametros recusados (--orcamento 0): o orcamento de nos deve estar entre 1 e "
         "2147483647 (recebido: 0)" +
             resolver},
        {"resolver 4 --metodo", "Erro: a opcao --metodo espera um valor" + resolver},
        {"resolver 1 --metodo otimo --metodo busca",
         "Erro: a opcao --metodo foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        // An empty value is never taken for a missing one.
        {"resolver 2 --metodo genetico --semente ''",
         "Erro: a opcao --semente recebeu um valor vazio" + resolver},
        {"resolver 2 --metodo ''", "Erro: a opcao --metodo recebeu um valor vazio" + resolver},
        {"curva 2 --semente ''",
         "Erro: a opcao --semente recebeu um valor vazio (veja: oito curva --help)\n"},
        {"curva 2 --semente 1 --csv ''",
         "Erro: a opcao --csv recebeu um valor vazio (veja: oito curva --help)\n"},
        {"curva 2 --semente 1 --svg ''",
         "Erro: a opcao --svg recebeu um valor vazio (veja: oito curva --help)\n"},
        {"lote -j ''",
         "Erro: a opcao -j,--threads recebeu um valor vazio (veja: oito lote --help)\n"},
        {"lote --saida ''",
         "Erro: a opcao --saida recebeu um valor vazio (veja: oito lote --help)\n"},
        {"resumo ''",
         "Erro: o argumento ARQUIVO recebeu um valor vazio (veja: oito resumo --help)\n"},
        {"resumo - ''",
         "Erro: o argumento ARQUIVO recebeu um valor vazio (veja: oito resumo --help)\n"},
        {"resolver -- 1 2", "Erro: argumento a mais: 2" + resolver},
        {"resolver 1023\xc3\xa9",
         "Erro: TABULEIRO invalido: o caractere '\xc3\xa9' (posicao 5) nao e um algarismo" +
             resolver},
        {"resolver \xef\xbc\x91",
         "Erro: TABULEIRO invalido: o caractere '\xef\xbc\x91' (posicao 1) nao e um algarismo" +
             resolver},
        {"resolver '1 0 2 3 / 4 5 / 6 7 8'",
         "Erro: TABULEIRO invalido: a barra (posicao 9) vem depois de 4 valores; ela fecha uma "
         "linha de 3, depois do 3o ou do 6o valor" +
             resolver},
        // What the user wrote keeps its letters; only the lab's own words lose their accents.
        {"resolver 4 --semente a\xc3\xa7\xc3\xa3o",
         "Erro: semente invalida: a\xc3\xa7\xc3\xa3o (um numero inteiro de 0 a "
         "18446744073709551615)" +
             resolver},
        {"passos 4 cb\xc3\xa9",
         "Erro: MOVIMENTOS invalidos: o caractere '\xc3\xa9' (posicao 3) nao e um movimento (0 "
         "ou c cima, 1 ou b baixo, 2 ou e esquerda, 3 ou d direita)" +
             passos},
        {"resolver 4 --semente abc",
         "Erro: semente invalida: abc (um numero inteiro de 0 a 18446744073709551615)" + resolver},
        {"resolver 4 --semente 18446744073709551616",
         "Erro: semente invalida: 18446744073709551616 (um numero inteiro de 0 a "
         "18446744073709551615)" +
             resolver},
        {"resolver 4 --rapido", "Erro: opcao desconhecida: --rapido" + resolver},
        {"resolver 4 5", "Erro: argumento a mais: 5" + resolver},
        {"resolver 1 0 2 3 4 5 6 7 8", "Erro: argumento a mais: 0 2 3 4 5 6 7 8" + resolver},
        {"passos", "Erro: falta o TABULEIRO" + passos},
        {"passos 4", "Erro: faltam os MOVIMENTOS" + passos},
        {"passos 4 02x",
         "Erro: MOVIMENTOS invalidos: o caractere 'x' (posicao 3) nao e um movimento (0 ou c "
         "cima, 1 ou b baixo, 2 ou e esquerda, 3 ou d direita)" +
             passos},
        {"passos 4 7",
         "Erro: MOVIMENTOS invalidos: o codigo 7 (posicao 1) nao e um movimento (0 "
         "ou c cima, 1 ou b baixo, 2 ou e esquerda, 3 ou d direita)" +
             passos},
        {"passos 41 0",
         "Erro: TABULEIRO invalido: tem 2 valores, e nao 9; faltam os valores 0, "
         "2, 3, 5, 6, 7 e 8" +
             passos},
    };
    // The arguments name the failing row in the trace. Standard error is compared whole, newline
    // included, so a second line or a message of the parser's own fails the row even if the right
    // text is there as well.
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos);
        const Execucao r = oito(argumentos);
        EXPECT_EQ(r.erros, erro);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.status, 2);
    }
}

// Each kind of fault the command-line parser finds, in the forms that name
// the option or the words differently: the message names them as written in
// the program (an option by its long name), whatever words the parser has
// for them.
TEST(OitoCli, EachParserFaultIsSaidInPortuguese) {
    // The help suffixes follow the same rule as in the test above. "help resolver --metodo" ends
    // with resolver's suffix, because the fault lies in the words of the command that help was
    // asked about.
    const std::string resolver = " (veja: oito resolver --help)\n";
    const std::string lote = " (veja: oito lote --help)\n";
    const std::string geral = " (veja: oito --help)\n";
    // Many rows hold two faults and so fix which one is told. A missing value beats a repeated
    // option (--semente 1 --semente 2 --metodo names --metodo). A repeated option beats a missing
    // board and a bad flag value given to another option. A bad flag value beats the repetition of
    // that same flag: --json=1 --json=abc is invalid as "1,abc". An option takes the next word as
    // its value even if it looks like an option: in "--metodo a --metodo --semente", --semente is
    // the second value of --metodo, so the fault is the repetition.
    const std::pair<const char*, std::string> casos[] = {
        // Words nothing takes.
        {"x y", "Erro: comando desconhecido: x" + geral},
        {"-- x", "Erro: comando desconhecido: x" + geral},
        {"-x", "Erro: opcao desconhecida: -x" + geral},
        {"-- --x", "Erro: opcao desconhecida: --x" + geral},
        {"-- --", "Erro: argumento a mais: -- --" + geral},
        {"resolver 4 -r", "Erro: opcao desconhecida: -r" + resolver},
        {"resolver 4 -- --x", "Erro: opcao desconhecida: --x" + resolver},
        {"resolver 4 --rapido 5", "Erro: opcao desconhecida: --rapido" + resolver},
        {"resolver 4 5 --rapido", "Erro: argumento a mais: 5 --rapido" + resolver},
        {"x resolver 4", "Erro: argumento a mais: x" + resolver},
        {"resolver 4 '' x", "Erro: argumento a mais: x" + resolver},
        {"resolver -- 4 --", "Erro: argumento a mais: -- --" + resolver},
        {"resolver -- 4 -- --", "Erro: argumento a mais: -- -- --" + resolver},
        {"passos 4 0 1", "Erro: argumento a mais: 1 (veja: oito passos --help)\n"},
        {"lote --progresso=abc", "Erro: opcao desconhecida: --progresso=abc" + lote},
        // An option without its value: only the last word can be one.
        {"lote -j", "Erro: a opcao --threads espera um valor" + lote},
        {"lote --execucoes 1 --execucoes", "Erro: a opcao --execucoes espera um valor" + lote},
        {"resolver 4 --metodo=", "Erro: a opcao --metodo espera um valor" + resolver},
        {"resolver 4 --metodo --metodo --metodo",
         "Erro: a opcao --metodo espera um valor" + resolver},
        {"resolver 4 --semente 1 --semente 2 --metodo",
         "Erro: a opcao --metodo espera um valor" + resolver},
        {"resolver 4 --json=abc --semente", "Erro: a opcao --semente espera um valor" + resolver},
        // A "--" taken as a value ends no options.
        {"resolver 4 --metodo -- --semente", "Erro: a opcao --semente espera um valor" + resolver},
        {"lote --execucoes -j 3 -j", "Erro: a opcao --threads espera um valor" + lote},
        {"help resolver --metodo", "Erro: a opcao --metodo espera um valor" + resolver},
        {"curva 4 --csv", "Erro: a opcao --csv espera um valor (veja: oito curva --help)\n"},
        // An option given twice: the first of the command's options so given.
        {"lote -j 1 --threads 2",
         "Erro: a opcao --threads foi dada mais de uma vez (ela aceita um valor so)" + lote},
        {"resolver 4 --metodo a --metodo --semente",
         "Erro: a opcao --metodo foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        {"resolver 4 --semente 1 --semente 2 -- --metodo",
         "Erro: a opcao --semente foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        {"resolver --metodo a --metodo b",
         "Erro: a opcao --metodo foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        {"resolver 4 --json=abc --metodo a --metodo b",
         "Erro: a opcao --metodo foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        {"resolver 4 --objetivo 1 --objetivo 2",
         "Erro: a opcao --objetivo foi dada mais de uma vez (ela aceita um valor so)" + resolver},
        // A flag given twice, as an option: every command's flags.
        {"resolver 4 --json --json", "Erro: a opcao --json foi dada mais de uma vez" + resolver},
        {"resolver 4 --json=1 --json", "Erro: a opcao --json foi dada mais de uma vez" + resolver},
        {"lote --continuar --saida a --continuar",
         "Erro: a opcao --continuar foi dada mais de uma vez" + lote},
        {"resumo --csv - --csv",
         "Erro: a opcao --csv foi dada mais de uma vez (veja: oito resumo --help)\n"},
        {"resumo --geral --geral -",
         "Erro: a opcao --geral foi dada mais de uma vez (veja: oito resumo --help)\n"},
        {"--versao --versao", "Erro: a opcao --versao foi dada mais de uma vez" + geral},
        // Words after --versao, as after any program option: the first a command's place.
        {"--versao extra", "Erro: comando desconhecido: extra" + geral},
        {"--version extra mais", "Erro: comando desconhecido: extra" + geral},
        {"--versao --rapido", "Erro: opcao desconhecida: --rapido" + geral},
        // The help of a command that does not exist, as the command itself.
        {"help nada", "Erro: comando desconhecido: nada" + geral},
        {"help --rapido", "Erro: opcao desconhecida: --rapido" + geral},
        // A required argument missing.
        {"resolver --", "Erro: falta o TABULEIRO" + resolver},
        {"passos --metodo a", "Erro: faltam os MOVIMENTOS (veja: oito passos --help)\n"},
        // A value of the wrong kind: the first option, in the command's order.
        {"lote --execucoes abc", "Erro: valor invalido: --execucoes = abc" + lote},
        {"lote --execucoes 1.5", "Erro: valor invalido: --execucoes = 1.5" + lote},
        {"lote --execucoes 99999999999", "Erro: valor invalido: --execucoes = 99999999999" + lote},
        {"lote --execucoes 'a: b'", "Erro: valor invalido: --execucoes = a: b" + lote},
        {"lote -j abc", "Erro: valor invalido: --threads = abc" + lote},
        {"lote -jabc", "Erro: valor invalido: --threads = abc" + lote},
        {"lote --threads=abc", "Erro: valor invalido: --threads = abc" + lote},
        {"lote -j xyz --execucoes abc", "Erro: valor invalido: --execucoes = abc" + lote},
        {"lote --continuar=abc", "Erro: valor invalido: --continuar = abc" + lote},
        {"resolver 4 --json=abc", "Erro: valor invalido: --json = abc" + resolver},
        {"resolver --json=1 --json=abc", "Erro: valor invalido: --json = 1,abc" + resolver},
        {"resumo --csv=abc", "Erro: valor invalido: --csv = abc (veja: oito resumo --help)\n"},
    };
    // These rows must end like any other usage error, with status 2 and an empty standard output.
    // The second check matters most for rows such as "--versao extra", where the version must not
    // be printed before the surplus word is refused.
    for (const auto& [argumentos, erro] : casos) {
        SCOPED_TRACE(argumentos);
        const Execucao r = oito(argumentos);
        EXPECT_EQ(r.erros, erro);
        EXPECT_EQ(r.saida, "");
        EXPECT_EQ(r.status, 2);
    }
}

// A board of the other parity: the board, the reason, status 3, no method run.
TEST(OitoCli, AnUnsolvableBoardIsSaidSoAndNotSearched) {
    // All four have an odd number of tile pairs out of order, the blank left out. 012345687 has 1
    // (8 before 7), and 102345687 has the same 1, because moving the blank along a row keeps the
    // order of the tiles. 876543120 has 27: of its 28 pairs only 1 before 2 is in order. The last
    // board has 1 and also shows that commas may separate the values.
    for (const char* tabuleiro : {"012345687", "102345687", "876543120", "2,1,0,3,4,5,6,7,8"}) {
        SCOPED_TRACE(tabuleiro);
        const Execucao texto = oito(std::string("resolver ") + tabuleiro);
        EXPECT_EQ(texto.status, 3);
        EXPECT_EQ(texto.erros, "");
        // The text looked for stops just before the number of pairs, which differs from board to
        // board, so one string serves all four.
        EXPECT_NE(texto.saida.find("\nImpossivel resolver: as pecas 1 a 8, lidas linha a linha, "
                                   "formam "),
                  std::string::npos);
        // The name of the first method must appear nowhere, not even in the table's heading rows,
        // which shows that the report ends with the reason.
        EXPECT_EQ(texto.saida.find("busca"), std::string::npos);

        // The JSON form keeps status 3, so a script can tell the case by the status alone. The
        // keys stay in place with nothing in them: an empty "metodos" list and a null optimum, not
        // a missing key or a distance of 0.
        const Execucao r = oito(std::string("resolver ") + tabuleiro + " --json");
        EXPECT_EQ(r.status, 3);
        const nlohmann::json j = json(r);
        EXPECT_EQ(j.at("resolvivel"), false);
        EXPECT_TRUE(j.at("metodos").empty());
        EXPECT_TRUE(j.at("distancias").at("otimo").is_null());
    }
    // Here the whole text is fixed. Tiles 7 and 8 are swapped, which gives 2 misplaced tiles, each
    // one column from its place, so a distance of 2, and 1 pair out of order. The singular "1 par"
    // is part of what is checked.
    const Execucao r = oito("resolver 012345687");
    EXPECT_EQ(r.saida,
              "\t1\t2\t3\n\n1\t0\t1\t2\n2\t3\t4\t5\n3\t6\t8\t7\n"
              "\npecas trocadas: 2\ndistancia de manhatan: 2\ninversoes: 1\n"
              "\nImpossivel resolver: as pecas 1 a 8, lidas linha a linha, formam 1 par fora de "
              "ordem, um numero impar; nenhum movimento muda a paridade desse numero, e no "
              "objetivo ele e 0.\n");
    // The JSON's reason in the same letters, toward the usual goal and another.
    EXPECT_EQ(json(oito("resolver 012345687 --json")).at("motivo"),
              "as pecas 1 a 8, lidas linha a linha, formam 1 par fora de ordem, um numero impar; "
              "nenhum movimento muda a paridade desse numero, e no objetivo ele e 0");
    // With another goal the reason has to compare two counts. The board 123456780 has 0 pairs out
    // of order and the goal 213456780 has 1 (2 before 1), so one is even and the other odd, and no
    // list of moves joins them.
    EXPECT_EQ(json(oito("resolver 123456780 --objetivo 213456780 --json")).at("motivo"),
              "as pecas 1 a 8, lidas linha a linha, formam 0 pares fora de ordem, e no objetivo 1 "
              "par; nenhum movimento muda a paridade desse numero, e as duas diferem");
}

// The depth-first search to depth 100 on the menu boards, as JSON: the known depths, and
// every printed path replays to the goal in exactly that many moves.
TEST(OitoCli, BuscaOnTheMenuBoardsReplaysToTheGoal) {
    // Entry escolha - 1 belongs to menu board escolha. These depths depend on the order in which
    // the search tries its moves, so a change of that order shows here even if every board is
    // still solved. Boards 7 and 8 are found at 100, the limit itself, so a limit applied one step
    // too early would lose them.
    const int profundidades[] = {29, 94, 91, 2, 97, 98, 100, 100};
    for (int escolha = 1; escolha <= 8; ++escolha) {
        SCOPED_TRACE(escolha);
        const Execucao r = oito("resolver " + std::to_string(escolha) + " --metodo busca --json");
        // An assertion that ends the test, because without a good status there may be no JSON to
        // parse, and the lines below index into it.
        ASSERT_EQ(r.status, 0);
        const nlohmann::json j = json(r);
        ASSERT_EQ(j.at("metodos").size(), 1u);
        const nlohmann::json& busca = j.at("metodos")[0];
        EXPECT_EQ(busca.at("metodo"), "busca");
        EXPECT_EQ(busca.at("resolvido"), true);
        EXPECT_EQ(busca.at("movimentos"), profundidades[escolha - 1]);
        // The replay starts from the board the JSON reports, so it also checks that the menu
        // number was turned into the right board. Two results are compared: the goal is first met
        // at the last move, not passed on the way, and the board at the end is the goal.
        const jogo::Replay replay = jogo::reproduzir(j.at("tabuleiro"), caminho(busca));
        EXPECT_EQ(replay.primeiro_objetivo, profundidades[escolha - 1]);
        EXPECT_EQ(replay.fim, jogo::OBJETIVO);
    }
}

// Boards at both ends of the distances: the goal itself, one move away, the
// two boards 31 moves away (the most there is). Every method's path replays
// to the goal; the optimum is the independent breadth-first distance.
TEST(OitoCli, EveryMethodOnTheGoalOneMoveAwayAndTheFarthestBoards) {
    // The nine squares allow 9! = 362880 arrangements, and moves reach half of them, 181440. The
    // size check guards the reference table itself before the program's answers are measured
    // against it.
    const auto distancias = jogo::distancias();
    EXPECT_EQ(distancias.size(), 181440u);
    // A busca of -1 means that the depth is not compared. The board must still be solved by that
    // method, since the loop below accepts an unsolved entry only from genetico and
    // aprofundamento.
    struct Caso {
        const char* tabuleiro;
        int otimo;
        int busca;  // the depth-first search's depth
    };
    const Caso casos[] = {
        {"012345678", 0, 0},   {"102345678", 1, 29},  {"312045678", 1, 1},
        {"876041253", 31, -1}, {"806547231", 31, 91},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabuleiro);
        EXPECT_EQ(distancias.at(c.tabuleiro), c.otimo);
        // No --metodo is given, so all seven methods run. The fixed seed makes the genetic entry
        // the same at every run of the test.
        const Execucao r = oito(std::string("resolver ") + c.tabuleiro + " --semente 7 --json");
        ASSERT_EQ(r.status, 0);
        const nlohmann::json j = json(r);
        EXPECT_EQ(j.at("tabuleiro"), c.tabuleiro);
        EXPECT_EQ(j.at("resolvivel"), true);
        EXPECT_EQ(j.at("distancias").at("otimo"), c.otimo);
        ASSERT_EQ(j.at("metodos").size(), 7u);
        for (const nlohmann::json& m : j.at("metodos")) {
            SCOPED_TRACE(m.at("metodo").get<std::string>());
            // An unsolved entry has no path to replay, so it is checked for the permitted cause
            // and then skipped. For aprofundamento the spent budget must be stated; for any other
            // method the name has to be genetico, so an unsolved busca, otimo, largura, guloso or
            // aestrela fails here.
            if (!m.at("resolvido")) {
                // A far board may defeat a genetic run, and iterative deepening's budget.
                if (m.at("metodo") == "aprofundamento") {
                    EXPECT_EQ(m.at("orcamento_esgotado"), true);
                } else {
                    EXPECT_EQ(m.at("metodo"), "genetico");
                }
                continue;
            }
            // These three must find a shortest path whenever they solve the board. busca and
            // guloso are left out because they promise no such thing: on 102345678, one move from
            // the goal, busca answers with 29 moves.
            if (m.at("metodo") == "largura" || m.at("metodo") == "aestrela" ||
                m.at("metodo") == "aprofundamento") {
                EXPECT_EQ(m.at("movimentos"), c.otimo);
            }
            // No move may be refused at the edge of the board, and the goal must come first at the
            // last move. For the goal board the path is empty, and both sides of that comparison
            // are 0.
            const jogo::Replay replay = jogo::reproduzir(c.tabuleiro, caminho(m));
            EXPECT_EQ(replay.fim, jogo::OBJETIVO);
            EXPECT_EQ(replay.recusados, 0);
            EXPECT_EQ(replay.primeiro_objetivo, static_cast<int>(caminho(m).size()));
            // The excess is taken from "movimentos" and not from the length of "caminho". The two
            // differ for genetico, whose movimentos counts the genes as recorded, while caminho is
            // the cleaned path. For busca on 102345678 it is 29 - 1 = 28.
            EXPECT_EQ(m.at("excesso"), m.at("movimentos").get<int>() - c.otimo);
        }
        // The places in the list are part of what is checked: busca first and otimo third, in the
        // order the help names them.
        EXPECT_EQ(j.at("metodos")[0].at("metodo"), "busca");
        if (c.busca >= 0) {
            EXPECT_EQ(j.at("metodos")[0].at("movimentos"), c.busca);
        }
        EXPECT_EQ(j.at("metodos")[2].at("metodo"), "otimo");
        EXPECT_EQ(j.at("metodos")[2].at("movimentos"), c.otimo);
    }
}

// On random boards: the optimum equals the breadth-first distance, every
// printed path replays to the goal, unsolvable ones end with status 3.
TEST(OitoCli, RandomBoards) {
    const auto distancias = jogo::distancias();
    // A fixed seed gives the same sixteen boards at every run with one standard library. The way
    // std::shuffle uses the generator is left to the library, so another one may draw other
    // boards; the trace names the board for that reason.
    std::mt19937 gerador(2026);
    for (int rodada = 0; rodada < 16; ++rodada) {
        std::string tabuleiro = jogo::OBJETIVO;
        std::shuffle(tabuleiro.begin(), tabuleiro.end(), gerador);
        SCOPED_TRACE(tabuleiro);
        const Execucao r = oito("resolver " + tabuleiro + " --metodo busca --json");
        const Execucao o = oito("resolver " + tabuleiro + " --metodo otimo --json");
        // The table holds just the boards that can reach the goal, so a board not found in it is
        // an unsolvable one. The parity check that follows compares the two reference helpers with
        // each other and does not involve the program.
        const auto d = distancias.find(tabuleiro);
        EXPECT_EQ(jogo::pares_invertidos(tabuleiro) % 2 == 0, d != distancias.end());
        if (d == distancias.end()) {
            EXPECT_EQ(r.status, 3);
            EXPECT_EQ(o.status, 3);
            continue;
        }
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(o.status, 0);
        const nlohmann::json otimo = json(o).at("metodos")[0];
        EXPECT_EQ(otimo.at("movimentos"), d->second);
        EXPECT_EQ(jogo::reproduzir(tabuleiro, caminho(otimo)).primeiro_objetivo, d->second);
        const nlohmann::json busca = json(r).at("metodos")[0];
        // busca may miss a solvable board because of its depth limit, so a path is replayed only
        // if there is one. Whether it should have been found is settled by the simple search
        // below.
        if (busca.at("resolvido")) {
            EXPECT_EQ(jogo::reproduzir(tabuleiro, caminho(busca)).primeiro_objetivo,
                      busca.at("movimentos").get<int>());
        }
        // A new object for each board, because fechado keeps the boards closed by the search. The
        // call to busca has to come before the size is read, since it is what fills fechado. Equal
        // counts show that the program visited as many boards as the plain version, not just that
        // both reached the same verdict.
        jogo::BuscaSimples simples;
        EXPECT_EQ(busca.at("resolvido"), simples.busca(tabuleiro, 0));
        EXPECT_EQ(busca.at("fechados"), simples.fechado.size());
    }
}

// The genetic method with a seed is the run object's search with that seed:
// the same records; the same seed twice gives the same JSON (times aside);
// a run without a seed prints the seed it used, and that seed repeats it.
TEST(OitoCli, GeneticoWithASeedRepeatsTheSeededRun) {
    // The same number stands in the argument string below. The two must be changed together, or
    // the run made here and the program's run would start from different seeds.
    constexpr std::uint64_t SEMENTE = 20261215;
    const std::string argumentos = "resolver 2 --metodo genetico --semente 20261215 --json";
    const Execucao primeira = oito(argumentos);
    const Execucao segunda = oito(argumentos);
    ASSERT_EQ(primeira.status, 0);
    const nlohmann::json j = json(primeira);
    EXPECT_EQ(sem_tempos(j), sem_tempos(json(segunda)));

    // The menu array counts from 0, so index 1 is menu board 2, which is the 724506831 replayed
    // further down. The marks that evoluir writes go to a stream that is not read; what is
    // compared comes from the run's solucoes.
    const auto corrida = nova_corrida(TABULEIROS_MENU[1], SEMENTE);
    std::ostringstream marcas;
    evoluir(*corrida, marcas_em(marcas));
    // melhor is an index into the parallel arrays num_mov, gera_mov and ind_mov, so m picks one
    // record from all three. Index 0 is the first record made, which gives primeira_geracao.
    const Solucoes& s = corrida->solucoes;
    const auto m = static_cast<std::size_t>(s.melhor);
    const nlohmann::json& g = j.at("metodos")[0];
    EXPECT_EQ(g.at("metodo"), "genetico");
    EXPECT_EQ(g.at("semente"), SEMENTE);
    EXPECT_EQ(g.at("resolvido"), true);
    EXPECT_EQ(g.at("registros"), s.cont_solucao);
    EXPECT_EQ(g.at("movimentos"), s.num_mov[m]);
    EXPECT_EQ(g.at("geracao"), s.gera_mov[m]);
    EXPECT_EQ(g.at("linha"), s.ind_mov[m]);
    EXPECT_EQ(g.at("primeira_geracao"), s.gera_mov[0]);
    const auto genes = g.at("genes").get<std::vector<int>>();
    // Only the first num_mov[m] entries of movimentos belong to the solution, so the range is cut
    // there before it is compared with the printed genes.
    EXPECT_EQ(genes, std::vector<int>(s.movimentos.begin(), s.movimentos.begin() + s.num_mov[m]));
    EXPECT_EQ(jogo::reproduzir("724506831", genes).primeiro_objetivo, s.num_mov[m]);
    // The cleaned path is replayed apart from the genes, because it is a different list. It may be
    // shorter but never longer, and it too must meet the goal first at its last move.
    EXPECT_EQ(jogo::reproduzir("724506831", caminho(g)).primeiro_objetivo,
              static_cast<int>(caminho(g).size()));
    EXPECT_EQ(g.at("movimentos_limpos"), caminho(g).size());
    EXPECT_LE(caminho(g).size(), genes.size());

    const Execucao do_relogio = oito("resolver 4 --metodo genetico --json");
    const nlohmann::json relogio = json(do_relogio);
    // Read as an unsigned 64-bit number, because seeds go up to 18446744073709551615 and a signed
    // type could not carry them all back to the command line unchanged.
    const auto semente = relogio.at("metodos")[0].at("semente").get<std::uint64_t>();
    const Execucao repetida =
        oito("resolver 4 --metodo genetico --json --semente " + std::to_string(semente));
    EXPECT_EQ(sem_tempos(relogio), sem_tempos(json(repetida)));
}

// The text: the board and its distances as the evolver prints them, the
// optimum, one row per method, then each method's moves in words.
TEST(OitoCli, TheTextShowsTheMethodsSideBySide) {
    // Menu board 4 is two moves from the goal, so each method's row can be foretold. The seed is
    // fixed for the sake of the genetic row.
    const Execucao r = oito("resolver 4 --semente 5");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.erros, "");
    // Both sums include the blank: 3, 4 and the blank are out of place, which makes 3, and their
    // distances are 1 + 1 + 2 = 4. The inversoes line is not the count of pairs used for parity:
    // this board has 2 such pairs (3 before 1 and 3 before 2) and prints 0.
    const std::string cabeca =
        "\t1\t2\t3\n\n1\t3\t1\t2\n2\t4\t0\t5\n3\t6\t7\t8\n"
        "\npecas trocadas: 3\ndistancia de manhatan: 4\ninversoes: 0\ndistancia otima: 2\n"
        "\nmetodo          movimentos  limpos  excesso  tempo de CPU  trabalho\n"
        "busca                    2       2        0 ";
    // The comparison ends right before the CPU time, which changes from run to run; the rows below
    // are likewise cut around it. Their b* is the b for which b + b^2 equals the nodes generated,
    // the solution being 2 moves deep: 4.424 + 19.572 is about 24, and 2.193 + 4.809 is about 7.
    EXPECT_EQ(r.saida.substr(0, cabeca.size()), cabeca);
    // The searches' counts worked out by hand: the blank in the middle, the goal two moves
    // away by left then up.
    for (const char* parte :
         {"\ngenetico                 2       2        0 ",
          "\notimo                    2       2        0 ",
          "\nlargura                  2       2        0 ",
          "s  24 gerados, 9 expandidos, 17 mantidos, b* 4.424\n",
          "\naprofundamento           2       2        0 ",
          "s  14 gerados, 5 expandidos, 3 mantidos, b* 3.275\n",
          "\nguloso                   2       2        0 ",
          "s  7 gerados, 2 expandidos, 7 mantidos, b* 2.193\n",
          "\naestrela                 2       2        0 ",
          "\nbusca, 2 movimentos: esquerda, cima\n",
          "\ngenetico, semente 5, 2 genes: ", "\ngenetico, caminho limpo, 2 movimentos: ",
          "\notimo, 2 movimentos: ", "\nlargura, 2 movimentos: esquerda, cima\n",
          "\naprofundamento, 2 movimentos: esquerda, cima\n",
          "\naestrela, 2 movimentos: esquerda, cima\n"})
        EXPECT_NE(r.saida.find(parte), std::string::npos) << parte << "\nin\n" << r.saida;
    // A budget that runs out is said as such, with the budget.
    const Execucao curta = oito("resolver 4 --metodo aprofundamento --orcamento 13");
    // The budget is one less than the 14 nodes this search generates in the full run above, so it
    // stops just short of the answer. Running out is a result and not an error: the status stays 0
    // and the three move columns show dashes.
    EXPECT_EQ(curta.status, 0);
    for (const char* parte :
         {"\naprofundamento           -       -        - ",
          "s  13 gerados, 5 expandidos, 3 mantidos, orcamento esgotado\n",
          "\naprofundamento: Nao encontrou solucao dentro do orcamento de 13 nos gerados\n"})
        EXPECT_NE(curta.saida.find(parte), std::string::npos) << parte << "\nin\n" << curta.saida;
}

// What the evolver prints, piped in, is replayed to the goal at its last move.
TEST(OitoCli, TheEvolversReportReplaysToTheGoal) {
    // The "6" chooses the board in the evolver's menu and must match the 6 given to passos. The
    // redirections belong to the last command, so the status and both outputs are those of
    // "$PROG"; the evolver's path is quoted because it is pasted into shell text.
    const Execucao r = executar_shell(
        OITO_PATH, "6\n",
        std::string("'") + EVOLVER_PATH + R"(' < "$IN" | "$PROG" passos 6 - > "$OUT" 2> "$ERR")");
    if (r.erros.find("nao encontrou solucao") != std::string::npos) {
        EXPECT_EQ(r.status, 2);  // a clock-seeded run may find nothing on a far board
        return;
    }
    ASSERT_EQ(r.status, 0) << r.erros;
    // The last "passo" heading gives the number of moves replayed, which is not known beforehand.
    // The 7 skips the newline, the five letters and the space, and stoi stops at the first
    // character that is no digit.
    const auto ultimo = r.saida.rfind("\npasso ");
    ASSERT_NE(ultimo, std::string::npos);
    const int passos = std::stoi(r.saida.substr(ultimo + 7));
    // Both numbers must be the same: the goal is met at the last step, not earlier with moves left
    // over.
    EXPECT_NE(r.saida.find("\nObjetivo alcancado no passo " + std::to_string(passos) + " de " +
                           std::to_string(passos) + ".\n"),
              std::string::npos);
}

// No move at all replays the board alone: the goal reached at step 0 when it
// is the goal (the caminho of resolver --json there is []), not reached
// otherwise, as any list that does not reach it.
TEST(OitoCli, AnEmptyMoveListReplaysTheBoardAlone) {
    const std::string objetivo =
        "inicio\n\t1\t2\t3\n\n1\t0\t1\t2\n2\t3\t4\t5\n3\t6\t7\t8\n"
        "pecas trocadas: 0, distancia de manhatan: 0, inversoes: 0\n";
    const std::string menu1 = "inicio\n\t1\t2\t3\n\n1\t1\t0\t2\n2\t3\t4\t5\n3\t6\t7\t8\n";
    const std::string alcancado = "\nObjetivo alcancado no passo 0 de 0.\n";
    struct Caso {
        std::string argumentos, entrada, saida;
    };
    // An empty list can be written as '', as '[]', as "[]" on standard input or as an input with
    // nothing in it, and all four must give the same text. With --objetivo 1 the counts are taken
    // toward board 1 itself, so they fall from 2, 2 and 1 to 0.
    const Caso casos[] = {
        {"passos 012345678 ''", "", objetivo + alcancado},
        {"passos 012345678 '[]'", "", objetivo + alcancado},
        {"passos 012345678 -", "[]\n", objetivo + alcancado},
        {"passos 012345678 -", "", objetivo + alcancado},
        {"passos 1 --objetivo 1 ''", "",
         menu1 + "pecas trocadas: 0, distancia de manhatan: 0, inversoes: 0\n" + alcancado},
        {"passos 1 ''", "",
         menu1 + "pecas trocadas: 2, distancia de manhatan: 2, inversoes: 1\n"
                 "\nObjetivo nao alcancado em 0 passos.\n"},
        {"passos 1 -", "[]\n",
         menu1 + "pecas trocadas: 2, distancia de manhatan: 2, inversoes: 1\n"
                 "\nObjetivo nao alcancado em 0 passos.\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos);
        const Execucao r = oito(c.argumentos, c.entrada);
        // The status is 0 in the rows that do not reach the goal too: a replay that ends elsewhere
        // is still a finished replay.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.erros, "");
        EXPECT_EQ(r.saida, c.saida);
    }
    // The raw text is searched, so the compact spelling without spaces is checked as well. The
    // variable hides the helper function json inside this test.
    const Execucao json = oito("resolver 012345678 --metodo otimo --json");
    EXPECT_NE(json.saida.find(R"("caminho":[])"), std::string::npos) << json.saida;
}

// The same report cut after its first MOV lines, as a stopped pipe leaves it,
// is refused; a resolver --json caminho list replays.
TEST(OitoCli, ACutReportIsRefusedAndAJsonPathReplays) {
    // awk quits on meeting the third MOV line, before printing it, so passos receives the report
    // with moves 1 and 2 and then end of input, just as if the evolver had been stopped there.
    const Execucao r = executar_shell(
        OITO_PATH, "6\n",
        std::string("'") + EVOLVER_PATH +
            R"(' < "$IN" | awk '/^MOV: \[3\]/ { exit } { print }' | "$PROG" passos 6 - > "$OUT" 2> "$ERR")");
    // When the evolver finds nothing there are no MOV lines to cut, so there is nothing to check.
    // Otherwise the message must say that 2 moves came; the total after "2 dos " depends on the
    // run, so just the beginning is compared. Nothing may be replayed from a partial list.
    if (r.erros.find("nao encontrou solucao") == std::string::npos) {
        EXPECT_EQ(r.status, 2);
        EXPECT_TRUE(
            r.erros.starts_with("Erro: MOVIMENTOS invalidos: o relatorio do evolver esta "
                                "cortado: traz 2 dos "))
            << r.erros;
        EXPECT_EQ(r.saida, "");
    }
    // Code 2 is left and 0 is up, the two moves that take the blank of board 4 from the centre to
    // the top corner. The quotes keep the shell from reading the brackets as a file name pattern.
    const Execucao json =
        executar_shell(OITO_PATH, "", R"("$PROG" passos 4 '[2,0]' > "$OUT" 2> "$ERR")");
    EXPECT_EQ(json.status, 0) << json.erros;
    EXPECT_NE(json.saida.find("\nObjetivo alcancado no passo 2 de 2.\n"), std::string::npos);
}

// Output that cannot be written or input that cannot be read: the two
// programs' messages, status 1.
TEST(OitoCli, FailedInputOrOutputIsReportedWithItsCause) {
    const std::string SAIDA = "Erro: nao foi possivel escrever a saida: ";
    const std::string ENTRADA = "Erro: nao foi possivel ler a entrada: ";
    // /dev/full refuses writes for lack of space, >&- and <&- close the descriptor, and < / gives
    // a directory, which opens but cannot be read. The unsolvable board 012345687 shows which
    // status wins: it would end with 3, but output that could not be written makes it 1. The lote
    // rows put the option's name before the cause, as the input there is the list of boards.
    const std::pair<const char*, std::string> casos[] = {
        {R"("$PROG" resolver 4 --metodo busca > /dev/full 2> "$ERR")",
         SAIDA + "No space left on device\n"},
        {R"("$PROG" resolver 4 --metodo busca --json > /dev/full 2> "$ERR")",
         SAIDA + "No space left on device\n"},
        {R"("$PROG" passos 4 20 >&- 2> "$ERR")", SAIDA + "Bad file descriptor\n"},
        {R"("$PROG" --help > /dev/full 2> "$ERR")", SAIDA + "No space left on device\n"},
        {R"("$PROG" resolver 012345687 > /dev/full 2> "$ERR")",
         SAIDA + "No space left on device\n"},
        {R"("$PROG" passos 4 - < / > "$OUT" 2> "$ERR")", ENTRADA + "Is a directory\n"},
        {R"("$PROG" passos 4 - <&- > "$OUT" 2> "$ERR")", ENTRADA + "Bad file descriptor\n"},
        {R"("$PROG" resumo - < / > "$OUT" 2> "$ERR")", ENTRADA + "Is a directory\n"},
        {R"("$PROG" resumo <&- > "$OUT" 2> "$ERR")", ENTRADA + "Bad file descriptor\n"},
        {R"("$PROG" lote --tabuleiros - < / > "$OUT" 2> "$ERR")",
         "Erro: --tabuleiros: nao foi possivel ler a entrada: Is a directory\n"},
        {R"("$PROG" lote --tabuleiros - <&- > "$OUT" 2> "$ERR")",
         "Erro: --tabuleiros: nao foi possivel ler a entrada: Bad file descriptor\n"},
    };
    for (const auto& [comando, erro] : casos) {
        SCOPED_TRACE(comando);
        // These rows call executar_shell directly, because the oito helper would set its own pipe
        // and output file in place of the broken ones. Standard output is not compared, since
        // several rows send it to a device or close it.
        const Execucao r = executar_shell(OITO_PATH, "", comando);
        EXPECT_EQ(r.erros, erro);
        EXPECT_EQ(r.status, 1);
    }
}

}  // namespace
