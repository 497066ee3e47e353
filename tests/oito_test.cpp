// The lab's parts, each against known figures or an independent plain version.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include "board/tabuleiros.h"
#include "evolver/corrida.h"
#include "evolver/relatorio.h"
#include "oito/base/numeros.h"
#include "oito/base/texto.h"
#include "oito/comandos/passos.h"
#include "oito/comandos/resolver.h"
#include "oito/modelo/execucao.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/tabuleiro.h"
#include "oito_jogo.h"
#include "textos.h"

namespace {

// Success and failure both become text, so one comparison covers the two and a refused board shows
// as "(nenhum)".
std::string texto(const OuErro<Puzzle>& p) {
    return p ? texto_tabuleiro(*p) : "(nenhum)";
}

// The letters Portuguese marks, each alone and among others; every other
// byte, of ASCII or of another UTF-8 character (a 3-byte one, a marked
// letter of another language), and a sequence cut short, as it is.
TEST(OitoTexto, SemAcentosLeavesEachMarkedLetterBare) {
    const std::pair<std::string, std::string> casos[] = {
        {"á à â ã é ê í ó ô õ ú ü ç", "a a a a e e i o o o u u c"},
        {"Á À Â Ã É Ê Í Ó Ô Õ Ú Ü Ç", "A A A A E E I O O O U U C"},
        {"3º, 1ª", "3o, 1a"},
        {"não é um algarismo", "nao e um algarismo"},
        {"SOLUÇÃO", "SOLUCAO"},
        {"nada a tirar: 0-9, {\"x\"}\t\n", "nada a tirar: 0-9, {\"x\"}\t\n"},
        {"", ""},
        // Another UTF-8 character: of 3 bytes, and marked letters of other languages.
        {"\xef\xbc\x91 \xe2\x82\xac \xc3\xb1 \xc3\xa8",
         "\xef\xbc\x91 \xe2\x82\xac \xc3\xb1 \xc3\xa8"},
        // A sequence cut short, at the end or before another, and a lone continuation byte.
        {"fim \xc3", "fim \xc3"},
        {"\xc3\xc3\xa9",
         "\xc3"
         "e"},
        {"\xa9\xc3", "\xa9\xc3"},
    };
    for (const auto& [entrada, sem] : casos) {
        SCOPED_TRACE(testing::PrintToString(entrada));
        EXPECT_EQ(sem_acentos(entrada), sem);
    }
}

TEST(OitoTabuleiro, EveryWrittenFormIsRead) {
    // Commas, semicolons, blanks, tabs and line ends separate values or may be missing; a slash
    // may stand after the third or the sixth value, and one of the two may be left out, as in
    // 876041/253. A digit on its own is no board but a choice from the menu: 1 gives 102345678.
    const std::pair<const char*, const char*> casos[] = {
        {"012345678", "012345678"},
        {"102345678", "102345678"},
        {"1,0,2,3,4,5,6,7,8", "102345678"},
        {"1 0 2 3 4 5 6 7 8", "102345678"},
        {"102 345 678", "102345678"},
        {"8 7 6 / 0 4 1 / 2 5 3", "876041253"},
        {"876/041/253", "876041253"},
        {"876041/253", "876041253"},
        {"\t8;7;6\n0 4 1\r\n2,5,3 ", "876041253"},
        {"1", "102345678"},
        {"2", "724506831"},
        {"3", "806547231"},
        {" 4 ", "312405678"},
        {"5", "312450678"},
        {"6", "682517430"},
        {"7", "183264750"},
        {"8", "612734580"},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        EXPECT_EQ(texto(ler_tabuleiro(entrada)), esperado);
    }
}

TEST(OitoTabuleiro, EachFaultIsNamed) {
    const std::pair<std::string, std::string> casos[] = {
        {"", "nenhum valor: são 9, de 0 a 8, ou um número de 1 a 8 (tabuleiro do menu)"},
        {" , ", "nenhum valor: são 9, de 0 a 8, ou um número de 1 a 8 (tabuleiro do menu)"},
        {"0", "um número sozinho escolhe um tabuleiro do menu, de 1 a 8, e não 0"},
        {"9", "um número sozinho escolhe um tabuleiro do menu, de 1 a 8, e não 9"},
        {"10234567", "tem 8 valores, e não 9; falta o valor 8"},
        {"1023", "tem 4 valores, e não 9; faltam os valores 4, 5, 6, 7 e 8"},
        {"1023456788", "tem 10 valores, e não 9; o valor 8 aparece 2 vezes"},
        {"0123456781", "tem 10 valores, e não 9; o valor 1 aparece 2 vezes"},
        {"112345678", "o valor 1 aparece 2 vezes; falta o valor 0"},
        {"111345678", "o valor 1 aparece 3 vezes; faltam os valores 0 e 2"},
        {"102345679", "o valor 9 não cabe num tabuleiro (os valores vão de 0 a 8)"},
        {"10234567a", "o caractere 'a' (posição 9) não é um algarismo"},
        {"1.0.2.3.4.5.6.7.8", "o caractere '.' (posição 2) não é um algarismo"},
        {"-102345678", "o caractere '-' (posição 1) não é um algarismo"},
        {"10234567\x01"
         "8",
         "o caractere de código 1 (posição 9) não é um algarismo"},
        // A character of several bytes is named whole, and counts as one.
        {"10234567\xc3\xa9", "o caractere '\xc3\xa9' (posição 9) não é um algarismo"},
        {"\xef\xbc\x91", "o caractere '\xef\xbc\x91' (posição 1) não é um algarismo"},
        {"\xc3\xa9\xc3", "o caractere '\xc3\xa9' (posição 1) não é um algarismo"},
        {"10\xc3", "o caractere de código 195 (posição 3) não é um algarismo"},
        // A slash ends a row of three.
        {"1 0 2 3 / 4 5 / 6 7 8",
         "a barra (posição 9) vem depois de 4 valores; ela fecha uma linha de 3, depois do 3º ou "
         "do 6º valor"},
        {"102 / 345 6 / 78",
         "a barra (posição 13) vem depois de 7 valores; ela fecha uma linha de 3, depois do 3º ou "
         "do 6º valor"},
        {"/102345678",
         "a barra (posição 1) vem depois de 0 valores; ela fecha uma linha de 3, depois do 3º ou "
         "do 6º valor"},
        {"1/",
         "a barra (posição 2) vem depois de 1 valor; ela fecha uma linha de 3, depois do 3º ou "
         "do 6º valor"},
        // A row is closed once.
        {"1 0 2 // 3 4 5 / 6 7 8",
         "a barra (posição 8) fecha de novo a linha que a barra de antes fechou"},
        {"1 0 2 / / 3 4 5 6 7 8",
         "a barra (posição 9) fecha de novo a linha que a barra de antes fechou"},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(testing::PrintToString(entrada));
        const OuErro<Puzzle> lido = ler_tabuleiro(entrada);
        EXPECT_EQ(texto(lido), "(nenhum)");
        if (!lido) {
            EXPECT_EQ(lido.erro().mensagem, esperado);
            EXPECT_EQ(lido.erro().status, 2);
        }
    }
}

// As the page shows it: accented, one pair or many, toward the usual goal or
// another.
TEST(OitoTabuleiro, WhyABoardHasNoSolution) {
    const auto tabuleiro = [](const char* t) { return *ler_tabuleiro(t); };
    EXPECT_EQ(motivo_impossivel(tabuleiro("021345678")),
              "as peças 1 a 8, lidas linha a linha, formam 1 par fora de ordem, um número ímpar; "
              "nenhum movimento muda a paridade desse número, e no objetivo ele é 0");
    EXPECT_EQ(motivo_impossivel(tabuleiro("014325678")),
              "as peças 1 a 8, lidas linha a linha, formam 3 pares fora de ordem, um número "
              "ímpar; nenhum movimento muda a paridade desse número, e no objetivo ele é 0");
    EXPECT_EQ(motivo_impossivel(tabuleiro("123456780"), tabuleiro("213456780")),
              "as peças 1 a 8, lidas linha a linha, formam 0 pares fora de ordem, e no objetivo 1 "
              "par; nenhum movimento muda a paridade desse número, e as duas diferem");
}

TEST(OitoTexto, ASeedThatCannotBeReadIsQuotedAsTyped) {
    EXPECT_EQ(semente_invalida("ação"),
              "semente inválida: ação (um número inteiro de 0 a 18446744073709551615)");
}

TEST(OitoMovimentos, CodesLettersAndWordsAreRead) {
    const std::pair<const char*, std::vector<int>> casos[] = {
        {"0 1 3", {0, 1, 3}},
        {"013", {0, 1, 3}},
        {"3210", {3, 2, 1, 0}},
        {"cbed", {0, 1, 2, 3}},
        {"CBED", {0, 1, 2, 3}},
        {"cima, baixo, esquerda, direita", {0, 1, 2, 3}},
        {"Cima DIREITA", {0, 3}},
        {"0,1;2\n3\r\n", {0, 1, 2, 3}},
        {"c1 e3", {0, 1, 2, 3}},
        {"[2,0,3]", {2, 0, 3}},  // the caminho of resolver --json
        // No move at all: the solution of the goal itself.
        {"", {}},
        {" ,\n", {}},
        {"[]", {}},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        const auto lidos = ler_movimentos(entrada);
        ASSERT_TRUE(lidos) << lidos.erro().mensagem;
        EXPECT_EQ(*lidos, esperado);
    }
}

TEST(OitoMovimentos, EachFaultIsNamed) {
    const std::string legenda = " (0 ou c cima, 1 ou b baixo, 2 ou e esquerda, 3 ou d direita)";
    const std::pair<const char*, std::string> casos[] = {
        {"4", "o código 4 (posição 1) não é um movimento" + legenda},
        {"0 1 9", "o código 9 (posição 5) não é um movimento" + legenda},
        {"01x", "o caractere 'x' (posição 3) não é um movimento" + legenda},
        {"-1", "o caractere '-' (posição 1) não é um movimento" + legenda},
        {"cimaa", "o caractere 'i' (posição 2) não é um movimento" + legenda},
    };
    for (const auto& [entrada, esperado] : casos) {
        SCOPED_TRACE(entrada);
        const auto lidos = ler_movimentos(entrada);
        ASSERT_FALSE(lidos);
        EXPECT_EQ(lidos.erro().mensagem, esperado);
        EXPECT_EQ(lidos.erro().status, 2);
    }
}

TEST(OitoMovimentos, TheEvolversReportGivesItsMoveLines) {
    const std::string relatorio =
        "\n----> ----------------------------------\n\t1\t2\t3\n\n"
        "\nVALOR DA APTIDAO: 108\n"
        "\nMOV: [1] = MOV ->2\n"
        "\nMOV: [2] = MOV ->3\r\n"
        "\nMOV: [3] = MOV ->0\n"
        "\n---------------------------- acabou ---------------------------------------\n"
        "Pressione qualquer tecla para continuar. . . ";
    const auto lidos = ler_movimentos_ou_relatorio(relatorio);
    ASSERT_TRUE(lidos) << lidos.erro().mensagem;
    EXPECT_EQ(*lidos, (std::vector<int>{2, 3, 0}));
    EXPECT_EQ(*ler_movimentos_ou_relatorio("2 0\n"), (std::vector<int>{2, 0}));
    // The count to check is the first record's, whose moves the MOV lines are.
    const std::string anunciado = "NUMERO DE MOVIMENTOS: 3\nNUMERO DE MOVIMENTOS: 5\n" + relatorio;
    ASSERT_TRUE(ler_movimentos_ou_relatorio(anunciado))
        << ler_movimentos_ou_relatorio(anunciado).erro().mensagem;
    EXPECT_EQ(*ler_movimentos_ou_relatorio(anunciado), (std::vector<int>{2, 3, 0}));

    const std::pair<std::string, std::string> falhas[] = {
        {"\nMOV: [1] = MOV ->2\n\nMOV: [3] = MOV ->0\n",
         "a linha 4 do relatório (\"MOV: [3] = MOV ->0\") não é o movimento 2 na forma \"MOV: "
         "[2] = MOV ->c\", c de 0 a 3"},
        {"MOV: [1] = MOV ->4\n",
         "a linha 1 do relatório (\"MOV: [1] = MOV ->4\") não é o movimento 1 na forma \"MOV: "
         "[1] = MOV ->c\", c de 0 a 3"},
        {"MOV: [1] = MOV ->22\n",
         "a linha 1 do relatório (\"MOV: [1] = MOV ->22\") não é o movimento 1 na forma \"MOV: "
         "[1] = MOV ->c\", c de 0 a 3"},
        {"resolvendo...\nNAO ENCONTREI SOLUCAO\n",
         "o relatório do evolver não traz movimentos: ele não encontrou solução"},
        {"NUMERO DE MOVIMENTOS: 26\n\nMOV: [1] = MOV ->2\n\nMOV: [2] = MOV ->3\n",
         "o relatório do evolver está cortado: traz 2 dos 26 movimentos que anuncia (NUMERO DE "
         "MOVIMENTOS: 26)"},
        {"NUMERO DE MOVIMENTOS: 1\n\nMOV: [1] = MOV ->2\n\nMOV: [2] = MOV ->3\n",
         "o relatório do evolver traz movimentos a mais: 2 linhas \"MOV\" para 1 movimento "
         "(NUMERO DE MOVIMENTOS: 1)"},
        {"resolvendo...\n-------------  resolvido!!! ---\nNUMERO DE MOVIMENTOS: 26\nNUMERO DO",
         "o relatório do evolver não traz nenhuma linha \"MOV: [k] = MOV ->c\" dos seus 26 "
         "movimentos: está cortado"},
        {"digite 6- exemplo(~84 mov)\n---- algoritmos geneticos ----\nresolvendo...\n",
         "o relatório do evolver não traz nenhuma linha \"MOV: [k] = MOV ->c\": está cortado"},
    };
    for (const auto& [entrada, esperado] : falhas) {
        SCOPED_TRACE(entrada);
        const auto falha = ler_movimentos_ou_relatorio(entrada);
        ASSERT_FALSE(falha);
        EXPECT_EQ(falha.erro().mensagem, esperado);
    }
}

// The evolver's report of three records whose best, made second, has
// `movimentos`, after the marks the search prints as it goes.
std::string relatorio_com(const std::vector<int>& movimentos) {
    auto s = std::make_unique<Solucoes>();
    const int n = static_cast<int>(movimentos.size());
    const int registros[][4] = {{n + 40, 7, 1, 900}, {n, 3, 25, 100}, {n + 2, 9, 30, 100}};
    std::ostringstream out;
    for (const auto& [num, ind, gera, apt] : registros) {
        const auto k = static_cast<std::size_t>(s->cont_solucao++);
        s->num_mov[k] = num;
        s->ind_mov[k] = ind;
        s->gera_mov[k] = gera;
        s->apt_mov[k] = apt;
        imprimir_marca(*s, out);
    }
    s->movimentos = movimentos;
    s->melhor = 1;
    imprimir_solucoes(*s, out);
    return out.str();
}

TEST(OitoMovimentos, TheEvolversReportIsReadBackAsItsMoves) {
    std::vector<int> longa;
    for (int i = 0; i < 137; ++i) longa.push_back(i * 7 % 4);
    const std::vector<int> casos[] = {
        {2},
        {0, 1, 2, 3},
        {3, 3, 3, 2, 2, 1, 1, 0, 0, 1, 2, 3},
        longa,  // k of one to three figures
    };
    for (const std::vector<int>& movimentos : casos) {
        SCOPED_TRACE(movimentos.size());
        const auto lidos = ler_movimentos_ou_relatorio(relatorio_com(movimentos));
        ASSERT_TRUE(lidos) << lidos.erro().mensagem;
        EXPECT_EQ(*lidos, movimentos);
    }
    // No list is empty: a run without a record reports none, and is refused.
    Solucoes nenhuma;
    std::ostringstream out;
    imprimir_solucoes(nenhuma, out);
    const auto lidos = ler_movimentos_ou_relatorio(out.str());
    ASSERT_FALSE(lidos);
    EXPECT_EQ(lidos.erro().mensagem,
              "o relatório do evolver não traz movimentos: ele não encontrou solução");
}

// Where moves end from `PUZZLE`, by the independent replay.
std::string fim(const Puzzle& PUZZLE, const std::vector<int>& movimentos) {
    return jogo::reproduzir(texto_tabuleiro(PUZZLE), movimentos).fim;
}

TEST(OitoLimpeza, RefusedGenesAndLoopsGo) {
    struct Caso {
        const char* tabuleiro;
        std::vector<int> genes, limpo;
    };
    // In the loop inside a loop, up and left are followed by right, which returns to the board
    // after up, and by down, which returns to the start; only the last left and up remain. In the
    // next case the two last moves each come back to a board already passed, so the path is cut
    // twice and ends after up, left.
    const Caso casos[] = {
        {"102345678", {2}, {2}},
        {"102345678", {3, 2, 2}, {2}},     // right and back: a loop
        {"102345678", {3, 3, 2, 2}, {2}},  // the second right is refused
        {"102345678", {0, 0, 2}, {2}},     // up is refused on the top row
        {"102345678", {2, 3, 2}, {2}},     // genes after the goal are not looked at
        {"102345678", {1, 0}, {}},         // away and back, never at the goal
        {"312405678", {3, 2, 0, 1, 2, 0}, {2, 0}},
        {"312405678", {0, 2, 3, 1, 2, 0}, {2, 0}},  // a loop inside a loop
        {"312405678", {0, 2, 1, 3, 2, 0}, {0, 2}},  // two returns in a row
        {"012345678", {1, 0, 1}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::PrintToString(c.genes));
        EXPECT_EQ(limpar_caminho(*ler_tabuleiro(c.tabuleiro), c.genes), c.limpo);
    }
}

// On random gene lists from random boards: the cleaned path ends where the
// genes end (or at the goal where they first reach it), passes no board
// twice, refuses nothing and is never longer.
TEST(OitoLimpeza, EndsWhereTheGenesEndAndPassesNoBoardTwice) {
    std::mt19937 gerador(14);
    for (int rodada = 0; rodada < 2000; ++rodada) {
        std::string inicio = jogo::OBJETIVO;
        std::shuffle(inicio.begin(), inicio.end(), gerador);
        std::vector<int> genes(1 + gerador() % 90);
        for (int& g : genes) g = static_cast<int>(gerador() % 4);
        if (rodada % 3 == 0) {  // some that reach the goal: walk back from it
            inicio = jogo::OBJETIVO;
            std::vector<int> volta;
            for (int g : genes)
                if (jogo::jogar(inicio, g)) volta.insert(volta.begin(), g ^ 1);
            genes.insert(genes.end(), volta.begin(), volta.end());
        }
        SCOPED_TRACE(inicio + " " + testing::PrintToString(genes));
        const Puzzle PUZZLE = *ler_tabuleiro(inicio);
        const std::vector<int> limpo = limpar_caminho(PUZZLE, genes);

        const jogo::Replay dos_genes = jogo::reproduzir(inicio, genes);
        // `primeiro_objetivo` is how many genes had been read when the goal was first met, refused
        // ones included, and is negative if it was not. The cleaner stops there, so the genes are
        // cut to that length before the two ends are compared: {2, 3, 2} from 102345678 meets the
        // goal after 1 gene and only {2} counts.
        std::vector<int> ate_o_objetivo = genes;
        if (dos_genes.primeiro_objetivo >= 0)
            ate_o_objetivo.resize(static_cast<std::size_t>(dos_genes.primeiro_objetivo));
        EXPECT_EQ(fim(PUZZLE, limpo), fim(PUZZLE, ate_o_objetivo));
        EXPECT_LE(limpo.size(), ate_o_objetivo.size());

        std::string tabuleiro = inicio;
        // The starting board is put in first, so that a path coming back to it fails as well.
        std::unordered_set<std::string> vistos{tabuleiro};
        for (int mov : limpo) {
            ASSERT_TRUE(jogo::jogar(tabuleiro, mov));
            ASSERT_TRUE(vistos.insert(tabuleiro).second) << "passes " << tabuleiro << " twice";
        }
    }
}

// The depth-first search to depth 100 on the menu boards: the depths, the boards closed and
// the nodes made that the seeker is known for, and a path that replays to
// the goal in exactly that many moves.
TEST(OitoMetodos, BuscaOnTheMenuBoards) {
    // One seeker serves the boards in turn, so a search must not be swayed by what the one before
    // it left; the counts would be off otherwise.
    const auto buscador = std::make_unique<Buscador>();
    for (const textos::Tabuleiro& t : textos::TABULEIROS) {
        SCOPED_TRACE(t.escolha);
        const BuscaFeita r =
            executar_busca(TABULEIROS_MENU[static_cast<std::size_t>(t.escolha - 1)], *buscador);
        EXPECT_TRUE(r.resolvido);
        EXPECT_EQ(r.movimentos, t.profundidade);
        EXPECT_EQ(r.fechados, t.fechados);
        // The table counts children; the starting board is a node too, hence the 1.
        EXPECT_EQ(r.nos, t.filhos + 1);
        const jogo::Replay replay = jogo::reproduzir(
            texto_tabuleiro(TABULEIROS_MENU[static_cast<std::size_t>(t.escolha - 1)]), r.caminho);
        // Meeting the goal at exactly this move, with none refused, shows that the path neither
        // passes the goal early nor runs on after it.
        EXPECT_EQ(replay.primeiro_objetivo, t.profundidade);
        EXPECT_EQ(replay.recusados, 0);
        EXPECT_EQ(r.caminho.size(), static_cast<std::size_t>(t.profundidade));
        EXPECT_GE(r.tempo_cpu, 0);
    }
}

// On random boards, solvable or not, the search equals a plain version
// of it: reached or not, the path, the boards closed, the nodes made.
TEST(OitoMetodos, BuscaEqualsAPlainTranscriptionOnRandomBoards) {
    std::mt19937 gerador(1415);
    const auto buscador = std::make_unique<Buscador>();
    for (int rodada = 0; rodada < 12; ++rodada) {
        std::string inicio = jogo::OBJETIVO;
        std::shuffle(inicio.begin(), inicio.end(), gerador);
        SCOPED_TRACE(inicio);
        const BuscaFeita r = executar_busca(*ler_tabuleiro(inicio), *buscador);
        jogo::BuscaSimples simples;
        const bool achou = simples.busca(inicio, 0);
        EXPECT_EQ(r.resolvido, achou);
        // A failed search must return no path, whatever the plain version has in hand at its end.
        EXPECT_EQ(r.caminho, achou ? simples.caminho : std::vector<int>{});
        EXPECT_EQ(r.fechados, static_cast<int>(simples.fechado.size()));
        EXPECT_EQ(r.nos, simples.nos);
    }
}

// The genetic method is the run object's search with that seed: the records
// and the genes of the record that sorts first; the genes reach the goal at
// their last one and the cleaned path reaches it too, never longer.
TEST(OitoMetodos, GeneticoIsTheSeededRun) {
    constexpr std::uint64_t SEMENTE = 20261215;
    for (int escolha : {1, 2, 6}) {
        SCOPED_TRACE(escolha);
        const Puzzle& PUZZLE = TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
        int geracoes_vistas = 0;
        const GeneticoFeito r =
            executar_genetico(PUZZLE, SEMENTE, [&](const Corrida&) { ++geracoes_vistas; });
        // Generation 0 is reported too, so 1500 generations after it make 1501 calls.
        EXPECT_EQ(geracoes_vistas, 1501);

        const auto corrida = nova_corrida(PUZZLE, SEMENTE);
        std::ostringstream marcas;
        evoluir(*corrida, marcas_em(marcas));
        const Solucoes& s = corrida->solucoes;
        // The arrays below are read at `melhor`, which has a meaning only when there is a record.
        ASSERT_GT(s.cont_solucao, 0);
        const auto m = static_cast<std::size_t>(s.melhor);
        EXPECT_EQ(r.semente, SEMENTE);
        EXPECT_TRUE(r.resolvido);
        EXPECT_EQ(r.registros, s.cont_solucao);
        EXPECT_EQ(r.movimentos, s.num_mov[m]);
        EXPECT_EQ(r.geracao, s.gera_mov[m]);
        EXPECT_EQ(r.linha, s.ind_mov[m]);
        // Record 0 is the first one found, which need not be the best; the fields of the best
        // record come from index `m`.
        EXPECT_EQ(r.primeira_geracao, s.gera_mov[0]);
        EXPECT_EQ(r.genes,
                  std::vector<int>(s.movimentos.begin(), s.movimentos.begin() + s.num_mov[m]));

        const std::string inicio = texto_tabuleiro(PUZZLE);
        // The raw genes may hold refused moves and loops, so only the cleaned path is required to
        // have no refusals.
        EXPECT_EQ(jogo::reproduzir(inicio, r.genes).primeiro_objetivo, r.movimentos);
        const jogo::Replay limpo = jogo::reproduzir(inicio, r.caminho);
        EXPECT_EQ(limpo.primeiro_objetivo, static_cast<int>(r.caminho.size()));
        EXPECT_EQ(limpo.recusados, 0);
        EXPECT_LE(r.caminho.size(), r.genes.size());
        EXPECT_EQ(r.movimentos_limpos, static_cast<int>(r.caminho.size()));
    }
}

// Without --semente the genetic run is seeded from the context's clock, and
// the seed it used is printed: given back, it repeats the run.
TEST(OitoResolver, TheClockSeedsAnUnseededRunAndItsSeedRepeatsIt) {
    const auto resolver = [](OpcoesResolver opcoes) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        Contexto contexto{in, out, err};
        contexto.relogio = [] { return std::uint64_t{424242}; };
        EXPECT_EQ(executar_resolver(opcoes, contexto), 0);
        EXPECT_EQ(err.str(), "");
        std::string texto = out.str();
        // Times aside, which differ from run to run.
        const auto tempo = texto.find("\"tempo_cpu\":");
        // Everything from the first time onwards is dropped, so fields printed after it are not
        // compared. Output without that field is returned whole.
        return tempo == std::string::npos ? texto : texto.substr(0, tempo);
    };
    // The third option is the seed as text, empty when none is given, and the fourth chooses JSON.
    // Menu board 5 is used three times: seeded by the clock, with that seed given, and as plain
    // text.
    const std::string do_relogio = resolver({"5", "genetico", "", true, {}});
    EXPECT_NE(do_relogio.find("\"semente\":424242,"), std::string::npos) << do_relogio;
    EXPECT_EQ(resolver({"5", "genetico", "424242", true, {}}), do_relogio);
    EXPECT_NE(resolver({"5", "genetico", "", false, {}}).find("\ngenetico, semente 424242, "),
              std::string::npos);
}

std::string passos(const std::string& tabuleiro, const std::string& movimentos,
                   const std::string& entrada = "", int* status = nullptr) {
    // Output and errors are returned as one string, so that a test comparing the whole also sees a
    // stray message; `status` is filled only if asked for.
    std::istringstream in(entrada);
    std::ostringstream out;
    std::ostringstream err;
    Contexto contexto{in, out, err};
    const int s = executar_passos({tabuleiro, movimentos, {}}, contexto);
    if (status) *status = s;
    return out.str() + err.str();
}

TEST(OitoPassos, EveryStepIsShownAndTheGoalNamed) {
    int status = -1;
    // After the first move only 3 and the blank are one place off, so both figures are 2; the
    // second move puts both right at once and they fall to 0.
    EXPECT_EQ(passos("4", "e c", "", &status),
              "inicio\n"
              "\t1\t2\t3\n\n1\t3\t1\t2\n2\t4\t0\t5\n3\t6\t7\t8\n"
              "pecas trocadas: 3, distancia de manhatan: 4, inversoes: 0\n"
              "\npasso 1: esquerda\n"
              "\t1\t2\t3\n\n1\t3\t1\t2\n2\t0\t4\t5\n3\t6\t7\t8\n"
              "pecas trocadas: 2, distancia de manhatan: 2, inversoes: 0\n"
              "\npasso 2: cima\n"
              "\t1\t2\t3\n\n1\t0\t1\t2\n2\t3\t4\t5\n3\t6\t7\t8\n"
              "pecas trocadas: 0, distancia de manhatan: 0, inversoes: 0\n"
              "\nObjetivo alcancado no passo 2 de 2.\n");
    EXPECT_EQ(status, 0);
}

TEST(OitoPassos, RefusedMovesAndTheGoalMetOnTheWay) {
    struct Caso {
        const char* tabuleiro;
        const char* movimentos;
        std::vector<std::string> linhas;  // in this order, among the rest
    };
    // A refused move still counts as a step and prints the unchanged board, so the goal after "0
    // 2" is at step 2. The steps go on after the goal, but the last line names the first time it
    // was met: step 1 of 3, or step 0 when the board starts as the goal. On menu board 5 the blank
    // is at the right edge with a row below it; moving right is refused and does not wrap to the
    // next row.
    const Caso casos[] = {
        {"1",
         "0 2",
         {"\npasso 1: cima (recusado)\n\t1\t2\t3\n\n1\t1\t0\t2\n", "\npasso 2: esquerda\n",
          "\nObjetivo alcancado no passo 2 de 2.\n"}},
        {"1",
         "2 3 2",
         {"\npasso 1: esquerda\n", "\npasso 2: direita\n", "\npasso 3: esquerda\n",
          "\nObjetivo alcancado no passo 1 de 3.\n"}},
        {"1", "1", {"\npasso 1: baixo\n", "\nObjetivo nao alcancado em 1 passo.\n"}},
        {"1", "1 0", {"\npasso 2: cima\n", "\nObjetivo nao alcancado em 2 passos.\n"}},
        {"012345678", "1 0", {"\nObjetivo alcancado no passo 0 de 2.\n"}},
        {"6", "3 1", {"\npasso 1: direita (recusado)\n", "\npasso 2: baixo (recusado)\n"}},
        {"5", "d", {"\npasso 1: direita (recusado)\n\t1\t2\t3\n\n1\t3\t1\t2\n2\t4\t5\t0\n"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tabuleiro) + " " + c.movimentos);
        const std::string saida = passos(c.tabuleiro, c.movimentos);
        std::size_t desde = 0;
        for (const std::string& linha : c.linhas) {
            const auto at = saida.find(linha, desde);
            ASSERT_NE(at, std::string::npos) << linha << "\nin\n" << saida;
            desde = at + linha.size();
        }
        // First and last find agree when the result is told at most once.
        EXPECT_EQ(saida.find("Objetivo"), saida.rfind("Objetivo"));
    }
}

TEST(OitoPassos, MovesFromTheInput) {
    int status = -1;
    // A dash in place of the moves means standard input, and what comes there may be a whole
    // evolver report as well as a list.
    const std::string saida =
        passos("4", "-", "resolvendo...\nMOV: [1] = MOV ->2\n\nMOV: [2] = MOV ->0\n", &status);
    EXPECT_NE(saida.find("\nObjetivo alcancado no passo 2 de 2.\n"), std::string::npos);
    EXPECT_EQ(status, 0);

    // Input that fails to be read is no empty move list.
    class Falha : public std::streambuf {
      protected:
        int_type underflow() override { throw std::system_error(EIO, std::generic_category()); }
    } falha;
    std::istream in(&falha);
    std::ostringstream out;
    std::ostringstream err;
    Contexto contexto{in, out, err};
    // A failed read is status 1, apart from the 2 of a usage error, and nothing is printed, not
    // even the starting board.
    EXPECT_EQ(executar_passos({"4", "-", {}}, contexto), 1);
    EXPECT_EQ(err.str(), "Erro: nao foi possivel ler a entrada: " +
                             std::generic_category().message(EIO) + "\n");
    EXPECT_EQ(out.str(), "");
}

// The command run in this process, where the reasons keep their accents (the
// command line's own words around them have none); `oito` writes them bare
// (oito_cli_test.cpp).
TEST(OitoPassos, AMalformedBoardOrMoveListIsAUsageError) {
    const std::pair<std::array<const char*, 2>, std::string> casos[] = {
        {{"1023", "0"},
         "Erro: TABULEIRO invalido: tem 4 valores, e não 9; faltam os valores 4, 5, 6, 7 e 8 "
         "(veja: oito passos --help)\n"},
        {{"4", "0 5"},
         "Erro: MOVIMENTOS invalidos: o código 5 (posição 3) não é um movimento (0 ou c cima, 1 "
         "ou b baixo, 2 ou e esquerda, 3 ou d direita) (veja: oito passos --help)\n"},
    };
    for (const auto& [argumentos, esperado] : casos) {
        int status = -1;
        EXPECT_EQ(passos(argumentos[0], argumentos[1], "", &status), esperado);
        EXPECT_EQ(status, 2);
    }
}

}  // namespace
