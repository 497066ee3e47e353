// The jobs of a batch: shards, seeds, random boards, boards by their
// distance from the goal (against a breadth-first search of our own), and
// the runner's output, which must not depend on the number of threads or on the order
// in which jobs finish.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <new>
#include <numeric>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "oito/base/numeros.h"
#include "oito/lotes/executor.h"
#include "oito/lotes/fontes.h"
#include "oito/lotes/partes.h"
#include "oito/lotes/sementes.h"
#include "oito/lotes/trabalhos.h"
#include "oito/modelo/parametros.h"
#include "prazo.h"

namespace {

// K counts from zero and must stay below N: "0/1" is the whole batch, "5/5" is refused, and "1/0"
// has no valid K at all. A bad shard is a usage error with status 2, and its message has to show
// the expected form K/N.
TEST(OitoLote, ShardsReadKOverN) {
    const auto p = ler_parte("2/5");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->k, 2u);
    EXPECT_EQ(p->n, 5u);
    EXPECT_TRUE(ler_parte("0/1"));
    for (const char* ruim :
         {"5/5", "6/5", "1/0", "0", "/3", "1/", "-1/3", "1/3x", " 1/3", "a/b", ""}) {
        SCOPED_TRACE(ruim);
        const auto parte = ler_parte(ruim);
        // ASSERT rather than EXPECT, so the test ends here instead of asking a result that holds a
        // shard for its error.
        ASSERT_FALSE(parte);
        EXPECT_EQ(parte.erro().status, 2);
        EXPECT_NE(parte.erro().mensagem.find("K/N"), std::string::npos);
    }
}

TEST(OitoLote, SeedsAreDecimalNumbersThatFitIn64Bits) {
    EXPECT_EQ(ler_semente("0"), 0u);
    EXPECT_EQ(ler_semente("20261215"), 20261215u);
    // This is 2^64 - 1, the largest seed. One more must be refused, not wrapped to 0 or clamped.
    // The list also holds " 1", "+1" and "-1", which strtoull would accept, so a parser built on
    // it alone would fail here.
    EXPECT_EQ(ler_semente("18446744073709551615"), 18446744073709551615u);
    for (const char* ruim : {"18446744073709551616", "-1", "", "1x", " 1", "+1", "0x10"})
        EXPECT_EQ(ler_semente(ruim), std::nullopt) << ruim;
}

// The jobs of a run, listed.
std::vector<std::size_t> lista(const IndicesDaParte& indices) {
    std::vector<std::size_t> l;
    for (std::size_t i = 0; i < indices.size(); ++i) l.push_back(indices[i]);
    return l;
}

TEST(OitoLote, ShardsSplitTheJobsWithoutGapOrOverlap) {
    EXPECT_EQ(lista(indices_da_parte(10, {0, 1})),
              (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(lista(indices_da_parte(10, {0, 4})), (std::vector<std::size_t>{0, 4, 8}));
    EXPECT_EQ(lista(indices_da_parte(10, {1, 4})), (std::vector<std::size_t>{1, 5, 9}));
    EXPECT_EQ(lista(indices_da_parte(10, {3, 4})), (std::vector<std::size_t>{3, 7}));
    EXPECT_EQ(lista(indices_da_parte(2, {3, 4})), (std::vector<std::size_t>{}));
    for (std::size_t total : {0u, 1u, 7u, 24u}) {
        for (std::size_t n = 1; n <= 6; ++n) {
            std::vector<std::size_t> todos;
            for (std::size_t k = 0; k < n; ++k) {
                const auto parte = lista(indices_da_parte(total, {k, n}));
                todos.insert(todos.end(), parte.begin(), parte.end());
            }
            std::sort(todos.begin(), todos.end());
            EXPECT_EQ(todos, lista(indices_da_parte(total, {0, 1}))) << total << " in " << n;
        }
    }
}

// A resumed shard runs the jobs of the shard that are not done, in order,
// checked against the shard's jobs filtered one by one; and a shard of a
// batch too large to list costs its own jobs.
TEST(OitoLote, AResumedShardRunsTheJobsNotDoneWithoutListingTheBatch) {
    struct Caso {
        std::size_t total;
        Parte parte;
        std::vector<std::size_t> feitos;
    };
    const Caso casos[] = {
        {10, {0, 1}, {}},
        {10, {0, 1}, {0}},
        {10, {0, 1}, {9}},
        {10, {0, 1}, {0, 1, 2, 3}},
        {10, {0, 1}, {2, 5, 6, 9}},
        {24, {1, 3}, {1, 10, 13, 22}},
        {24, {2, 5}, {2, 7, 12, 17, 22}},
    };
    for (const Caso& c : casos) {
        std::vector<std::size_t> esperados;
        for (std::size_t i = c.parte.k; i < c.total; i += c.parte.n)
            if (std::find(c.feitos.begin(), c.feitos.end(), i) == c.feitos.end())
                esperados.push_back(i);
        const IndicesDaParte indices(c.total, c.parte, c.feitos);
        EXPECT_EQ(lista(indices), esperados) << c.total << " " << c.parte.k << "/" << c.parte.n;
        EXPECT_EQ(indices.da_parte(), esperados.size() + c.feitos.size());
    }
    const std::size_t enorme = std::size_t{181440} * 2147483647u;
    const IndicesDaParte poucos(enorme, {7, 100000000000000u}, {100000000000007u});
    EXPECT_EQ(lista(poucos), (std::vector<std::size_t>{7, 200000000000007u, 300000000000007u}));
    EXPECT_EQ(IndicesDaParte(enorme, {0, 1}).size(), enorme);
}

// SplitMix64's published first output for seed 0, and seeds worked out apart
// from this code: mix(mix(mix(semente) ^ board as a number) ^ run).
TEST(OitoLote, JobSeedsAreSplitMix64OfSeedBoardAndRun) {
    EXPECT_EQ(misturar(0), 0xe220a8397b1dcdafu);
    struct Caso {
        std::uint64_t semente;
        Puzzle tabuleiro;
        int execucao;
        std::uint64_t esperada;
    };
    // The expected seeds are literals because the other tests compare semente_do_trabalho with
    // itself and would not notice a changed derivation. The first two cases differ only in the
    // run, the first and third only in the board.
    const Caso casos[] = {
        {1, TABULEIROS_MENU[0], 0, 5506658346906905881u},
        {1, TABULEIROS_MENU[0], 1, 12390601386119010839u},
        {1, TABULEIROS_MENU[1], 0, 18077572844119769656u},
        {42, TABULEIROS_MENU[2], 3, 11413418256219551082u},
        {0, OBJETIVO, 0, 2687495035126501184u},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(semente_do_trabalho(c.semente, c.tabuleiro, c.execucao), c.esperada);
}

// A combination's batch seed: the request's xor the FNV-1a hash of the
// options its method reads (hashes worked out apart from the code), so that
// the defaults keep the request's seed and a parameter the method never
// reads changes nothing.
TEST(OitoLote, ACombinationsBatchSeedIsTheSeedXorTheHashOfWhatItsMethodReads) {
    Parametros p;
    p.genetico.populacao = 300;
    Parametros com_profundidade = p;
    com_profundidade.profundidade = 40;
    struct Caso {
        std::uint64_t semente;
        const Parametros& parametros;
        Metodo metodo;
        std::uint64_t esperada;
    };
    const Parametros padrao;
    const Caso casos[] = {
        {1, p, Metodo::genetico, 0x764e16d5548454c3u},
        {20261215, p, Metodo::genetico, 0x764e16d555b17d9du},
        {1, com_profundidade, Metodo::genetico, 0x764e16d5548454c3u},
        {1, p, Metodo::otimo, 1},
        {7, padrao, Metodo::genetico, 7},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(semente_do_lote(c.semente, c.parametros, c.metodo), c.esperada);
}

TEST(OitoLote, JobIIsBoardIOverRunsAndKeepsItsSeedInAnyShard) {
    const Lote lote{{TABULEIROS_MENU[0], TABULEIROS_MENU[1], TABULEIROS_MENU[2]}, 4, 9};
    EXPECT_EQ(lote.total(), 12u);
    const Trabalho t = trabalho(lote, 6);
    EXPECT_EQ(t.indice, 6u);
    EXPECT_EQ(t.tabuleiro, TABULEIROS_MENU[1]);
    EXPECT_EQ(t.execucao, 2);
    EXPECT_EQ(t.semente, semente_do_trabalho(9, TABULEIROS_MENU[1], 2));
    EXPECT_EQ(trabalho(lote, 11).tabuleiro, TABULEIROS_MENU[2]);
    EXPECT_EQ(trabalho(lote, 11).execucao, 3);
    std::set<std::uint64_t> sementes;
    for (std::size_t i = 0; i < lote.total(); ++i) sementes.insert(trabalho(lote, i).semente);
    EXPECT_EQ(sementes.size(), lote.total());
    // A board listed again after 2,147,483,647 runs of its first listing:
    // its runs go on from there, beyond an int.
    const Lote dobrado{{TABULEIROS_MENU[0], TABULEIROS_MENU[0]}, 2147483647, 9, {0, 1}};
    EXPECT_EQ(trabalho(dobrado, 2147483652u).semente,
              misturar(misturar(misturar(9) ^ 102345678u) ^ 2147483652u));
    // Listed a third time, beyond 32 bits too: its run 2 is run 2^32 of the
    // board, not run 0 again.
    const Lote triplo{
        {TABULEIROS_MENU[0], TABULEIROS_MENU[0], TABULEIROS_MENU[0]}, 2147483647, 9, {0, 1, 2}};
    EXPECT_EQ(trabalho(triplo, 2 * std::size_t{2147483647} + 2).semente,
              misturar(misturar(misturar(9) ^ 102345678u) ^ 4294967296u));
}

TEST(OitoLote, RandomBoardsAreDistinctSolvableAndFollowTheSeed) {
    const std::vector<Puzzle> a = sortear_tabuleiros(300, 7);
    ASSERT_EQ(a.size(), 300u);
    std::set<Puzzle> distintos(a.begin(), a.end());
    EXPECT_EQ(distintos.size(), 300u);
    for (const Puzzle& p : a) EXPECT_GE(distancia_otima(p), 0);
    EXPECT_EQ(sortear_tabuleiros(300, 7), a);
    // The draw is a single sequence set by the seed: asking for 10 boards gives the first 10 of
    // the 300. A larger batch with the same seed therefore extends a smaller one instead of
    // replacing its boards.
    const std::vector<Puzzle> dez = sortear_tabuleiros(10, 7);
    EXPECT_TRUE(std::equal(dez.begin(), dez.end(), a.begin()));
    EXPECT_NE(sortear_tabuleiros(10, 8), dez);
}

TEST(OitoLote, BoardSourcesAndTheirErrors) {
    EXPECT_EQ(ler_tabuleiros("menu", 1)->size(), 8u);
    EXPECT_EQ(*ler_tabuleiros("aleatorios:5", 1), sortear_tabuleiros(5, 1));
    EXPECT_FALSE(fonte_e_arquivo("distancia:2,4:5"));
    EXPECT_FALSE(fonte_e_arquivo("aleatorios:5"));
    EXPECT_TRUE(fonte_e_arquivo("distancias.txt"));
    for (const char* ruim :
         {"aleatorios:0", "aleatorios:", "aleatorios:x", "aleatorios:181441", "/nao/existe"}) {
        SCOPED_TRACE(ruim);
        const auto tabuleiros = ler_tabuleiros(ruim, 1);
        ASSERT_FALSE(tabuleiros);
        EXPECT_EQ(tabuleiros.erro().status, 2);
        EXPECT_FALSE(tabuleiros.erro().mensagem.empty());
    }
}

TEST(OitoLote, DistanceListsAreProgressionsOrPlainLists) {
    struct Caso {
        const char* lista;
        std::vector<int> distancias;
    };
    const Caso casos[] = {
        {"2,4,...,24", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
        {"1,4,...,31", {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31}},
        {"24,21,...,15", {24, 21, 18, 15}},
        {"5,6,...,6", {5, 6}},
        {"3,5,8", {3, 5, 8}},
        {"8,3,5", {8, 3, 5}},
        {"12", {12}},
        {"0", {0}},
        {"31", {31}},
        {"0,31", {0, 31}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista);
        const OuErro<std::vector<int>> lidas = ler_lista_de_distancias(c.lista);
        ASSERT_TRUE(lidas) << lidas.erro().mensagem;
        EXPECT_EQ(*lidas, c.distancias);
    }
}

TEST(OitoLote, MalformedBoardsByDistanceAreRefusedSayingWhy) {
    const std::string espera =
        "distancia:LISTA:N espera distâncias de 0 a 31 separadas por vírgulas (como 3,5,8 ou "
        "2,4,...,24), não ";
    const std::string sem_n = "distancia:LISTA:N espera N a partir de 1: ";
    struct Caso {
        std::string fonte;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"distancia:x:5", espera + "\"x\": distancia:x:5"},
        {"distancia::5", espera + "\"\": distancia::5"},
        {"distancia:2,,4:5", espera + "\"\": distancia:2,,4:5"},
        {"distancia:2,4,:5", espera + "\"\": distancia:2,4,:5"},
        {"distancia:32:5", espera + "\"32\": distancia:32:5"},
        {"distancia:-1:5", espera + "\"-1\": distancia:-1:5"},
        {"distancia:+3:5", espera + "\"+3\": distancia:+3:5"},
        {"distancia: 3:5", espera + "\" 3\": distancia: 3:5"},
        {"distancia:2.5:5", espera + "\"2.5\": distancia:2.5:5"},
        {"distancia:2,...,8:5", espera + "\"...\": distancia:2,...,8:5"},
        {"distancia:2,4,...:5", espera + "\"...\": distancia:2,4,...:5"},
        {"distancia:2,4,6,...,10:5", espera + "\"...\": distancia:2,4,6,...,10:5"},
        {"distancia:2,4,...,40:5", espera + "\"40\": distancia:2,4,...,40:5"},
        {"distancia:2,4,...,23:5",
         "a progressão 2,4,...,23 não chega a 23: distancia:2,4,...,23:5"},
        {"distancia:2,2,...,8:5", "a progressão 2,2,...,8 não chega a 8: distancia:2,2,...,8:5"},
        {"distancia:8,10,...,2:5", "a progressão 8,10,...,2 não chega a 2: distancia:8,10,...,2:5"},
        {"distancia:4,6,...,4:5", "a progressão 4,6,...,4 não chega a 4: distancia:4,6,...,4:5"},
        {"distancia:3,5,3:5", "a distância 3 vem duas vezes: distancia:3,5,3:5"},
        {"distancia:5", sem_n + "distancia:5"},
        {"distancia:", sem_n + "distancia:"},
        {"distancia:2,4:0", sem_n + "distancia:2,4:0"},
        {"distancia:2,4:x", sem_n + "distancia:2,4:x"},
        {"distancia:2,4:-1", sem_n + "distancia:2,4:-1"},
        {"distancia:2,4:", sem_n + "distancia:2,4:"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fonte);
        const auto tabuleiros = ler_tabuleiros(c.fonte, 1);
        ASSERT_FALSE(tabuleiros);
        EXPECT_EQ(tabuleiros.erro().status, 2);
        EXPECT_EQ(tabuleiros.erro().mensagem, c.mensagem);
    }
    // Toward a goal with the blank in the middle no board is 31 moves away.
    const Puzzle meio{{{1, 2, 3}, {4, 0, 5}, {6, 7, 8}}};
    const auto nenhum = ler_tabuleiros("distancia:30,31:1", 1, meio);
    ASSERT_FALSE(nenhum);
    EXPECT_EQ(nenhum.erro().mensagem,
              "à distância 31 do objetivo não há nenhum tabuleiro: distancia:30,31:1");
}

std::string em_texto(const Puzzle& p) {
    std::string t;
    for (const auto& linha : p)
        for (const int valor : linha) t += static_cast<char>('0' + valor);
    return t;
}

// Fewest moves from each board that the goal reaches, breadth first over
// boards as nine-character texts.
std::unordered_map<std::string, int> largura(const Puzzle& objetivo) {
    std::unordered_map<std::string, int> distancia{{em_texto(objetivo), 0}};
    std::deque<std::string> fila{em_texto(objetivo)};
    while (!fila.empty()) {
        const std::string b = fila.front();
        fila.pop_front();
        const int z = static_cast<int>(b.find('0'));
        for (const int v : {z - 3, z + 3, z % 3 > 0 ? z - 1 : -1, z % 3 < 2 ? z + 1 : -1}) {
            if (v < 0 || v > 8) continue;
            std::string c = b;
            std::swap(c[static_cast<std::size_t>(z)], c[static_cast<std::size_t>(v)]);
            if (distancia.emplace(c, distancia.at(b) + 1).second) fila.push_back(c);
        }
    }
    return distancia;
}

// The boards of `fonte`, `n` a distance in the order of `distancias`, each at
// its distance by the search and none twice within one.
void confere_por_distancia(const std::string& fonte, const std::vector<int>& distancias,
                           std::size_t n, const Puzzle& objetivo) {
    SCOPED_TRACE(fonte);
    const auto tabuleiros = ler_tabuleiros(fonte, 7, objetivo);
    ASSERT_TRUE(tabuleiros) << tabuleiros.erro().mensagem;
    ASSERT_EQ(tabuleiros->size(), distancias.size() * n);
    const std::unordered_map<std::string, int> distancia = largura(objetivo);
    for (std::size_t i = 0; i < distancias.size(); ++i) {
        std::set<Puzzle> distintos;
        for (std::size_t j = 0; j < n; ++j) {
            const Puzzle& p = (*tabuleiros)[i * n + j];
            ASSERT_TRUE(distancia.contains(em_texto(p))) << em_texto(p);
            EXPECT_EQ(distancia.at(em_texto(p)), distancias[i]) << em_texto(p);
            distintos.insert(p);
        }
        EXPECT_EQ(distintos.size(), n) << distancias[i];
    }
}

TEST(OitoLote, BoardsByDistanceAreAtThatDistanceAndDistinct) {
    // 20 at 5 is every board there; 2 at 31 both.
    confere_por_distancia("distancia:5,8,...,29:20", {5, 8, 11, 14, 17, 20, 23, 26, 29}, 20,
                          OBJETIVO);
    confere_por_distancia("distancia:0,1,31:1", {0, 1, 31}, 1, OBJETIVO);
    confere_por_distancia("distancia:31,1:2", {31, 1}, 2, OBJETIVO);
    confere_por_distancia("distancia:22:3000", {22}, 3000, OBJETIVO);
    confere_por_distancia("distancia:30,3,16:8", {30, 3, 16}, 8,
                          Puzzle{{{1, 2, 3}, {4, 0, 5}, {6, 7, 8}}});
    confere_por_distancia("distancia:2,4,...,10:4", {2, 4, 6, 8, 10}, 4,
                          Puzzle{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}});
    // Back to the usual goal after the others: the boards follow the goal asked for.
    confere_por_distancia("distancia:31,1:2", {31, 1}, 2, OBJETIVO);
}

TEST(OitoLote, ADistanceWithFewerBoardsThanAskedGivesThemAllOnce) {
    // Toward the usual goal: 1 board at 0 (the goal), 4 at 2, 16 at 4, 39 at 6, 116 at 8, 2 at 31.
    struct Caso {
        std::string fonte;
        std::vector<std::size_t> por_distancia;
    };
    const Caso casos[] = {
        {"distancia:0:2", {1}},
        {"distancia:8,2:5", {5, 4}},
        {"distancia:30,31:3", {3, 2}},
        {"distancia:2,4,...,24:100", {4, 16, 39, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fonte);
        const auto tabuleiros = ler_tabuleiros(c.fonte, 1);
        ASSERT_TRUE(tabuleiros) << tabuleiros.erro().mensagem;
        std::size_t de = 0;
        for (std::size_t n : c.por_distancia) {
            ASSERT_LE(de + n, tabuleiros->size());
            const std::set<Puzzle> distintos(
                tabuleiros->begin() + static_cast<std::ptrdiff_t>(de),
                tabuleiros->begin() + static_cast<std::ptrdiff_t>(de + n));
            EXPECT_EQ(distintos.size(), n);
            de += n;
        }
        EXPECT_EQ(de, tabuleiros->size());
    }
}

TEST(OitoLote, BoardsByDistanceFollowTheSeedAndNothingElse) {
    const auto todos = *ler_tabuleiros("distancia:6,12,...,24:10", 7);
    const auto bloco = [&todos](std::size_t i) {
        return std::vector<Puzzle>(todos.begin() + static_cast<std::ptrdiff_t>(10 * i),
                                   todos.begin() + static_cast<std::ptrdiff_t>(10 * i + 10));
    };
    EXPECT_EQ(*ler_tabuleiros("distancia:6,12,...,24:10", 7), todos);
    EXPECT_EQ(*sortear_por_distancia({6, 12, 18, 24}, 10, 7), todos);
    // A distance's boards whatever else the list holds, and fewer the first of more.
    EXPECT_EQ(*ler_tabuleiros("distancia:18:10", 7), bloco(2));
    std::vector<Puzzle> outra_lista = bloco(3);
    const auto nove = *ler_tabuleiros("distancia:9:10", 7);
    outra_lista.insert(outra_lista.end(), nove.begin(), nove.end());
    const std::vector<Puzzle> seis = bloco(0);
    outra_lista.insert(outra_lista.end(), seis.begin(), seis.end());
    EXPECT_EQ(*ler_tabuleiros("distancia:24,9,6:10", 7), outra_lista);
    const auto cinco = *ler_tabuleiros("distancia:12:5", 7);
    EXPECT_TRUE(std::equal(cinco.begin(), cinco.end(), bloco(1).begin()));
    // Another seed, other boards at every distance.
    const auto outra = *ler_tabuleiros("distancia:6,12,...,24:10", 8);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_NE(std::vector<Puzzle>(outra.begin() + static_cast<std::ptrdiff_t>(10 * i),
                                      outra.begin() + static_cast<std::ptrdiff_t>(10 * i + 10)),
                  bloco(i))
            << i;
    // Not aleatorios:N's boards.
    EXPECT_NE(*ler_tabuleiros("distancia:0,1:1", 1), *ler_tabuleiros("aleatorios:2", 1));
}

TEST(OitoLote, BoardsByDistanceAreDrawnUniformly) {
    // One board of the 4 at distance 2, from each of 60 seeds: each about 15
    // times (the counts are those of these seeds; 2 and 28 lie about four
    // standard deviations away).
    std::map<Puzzle, int> vezes;
    for (std::uint64_t semente = 0; semente < 60; ++semente)
        ++vezes[ler_tabuleiros("distancia:2:1", semente)->front()];
    EXPECT_EQ(vezes.size(), 4u);
    for (const auto& [p, n] : vezes) {
        EXPECT_GT(n, 2) << em_texto(p);
        EXPECT_LT(n, 28) << em_texto(p);
    }
    // 2,000 of the 23,952 boards at distance 22, by quarters of their
    // lexicographic order: about 500 in each, not the first ones.
    std::vector<std::string> a_22;
    for (const auto& [t, d] : largura(OBJETIVO))
        if (d == 22) a_22.push_back(t);
    ASSERT_EQ(a_22.size(), 23952u);
    std::sort(a_22.begin(), a_22.end());
    std::array<int, 4> por_quarto{};
    const auto sorteados = ler_tabuleiros("distancia:22:2000", 3);
    ASSERT_TRUE(sorteados);
    for (const Puzzle& p : *sorteados) {
        const auto lugar = std::lower_bound(a_22.begin(), a_22.end(), em_texto(p)) - a_22.begin();
        ++por_quarto[static_cast<std::size_t>(4 * lugar / std::ssize(a_22))];
    }
    for (const int n : por_quarto) {
        EXPECT_GT(n, 420);
        EXPECT_LT(n, 580);
    }
}

// A job that takes longer the lower its index, so that with several threads
// later jobs finish first.
std::string fingido(const Trabalho& t) {
    // Indexes divisible by 5 sleep 2 ms and the others 0.2 ms, so with several threads jobs 1 to 4
    // can be done while job 0 still runs.
    std::this_thread::sleep_for(std::chrono::microseconds(200 * (t.indice % 5 == 0 ? 10 : 1)));
    // The text depends only on the job's index and seed, not on the thread or the time, so a test
    // can work out the expected output by calling this directly.
    return std::to_string(t.indice) + " " + std::to_string(t.semente);
}

std::string rodar(const Lote& lote, const IndicesDaParte& indices, int threads,
                  std::atomic<int>* trabalhadores = nullptr) {
    std::ostringstream out;
    LinhasEmStream linhas(out, "o texto");
    const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
        lote, indices, threads,
        [&] {
            if (trabalhadores) ++*trabalhadores;
            return FazerTrabalho(fingido);
        },
        linhas);
    EXPECT_TRUE(fim);
    if (!fim) return fim.erro().mensagem;
    EXPECT_EQ(fim->escritos, indices.size());
    EXPECT_FALSE(fim->parado);
    return out.str();
}

TEST(OitoLote, LinesComeInJobOrderWhateverTheThreads) {
    const Lote lote{std::vector<Puzzle>(TABULEIROS_MENU.begin(), TABULEIROS_MENU.end()), 5, 3};
    const auto todos = indices_da_parte(lote.total(), {0, 1});
    std::string esperado;
    for (std::size_t i = 0; i < lote.total(); ++i) esperado += fingido(trabalho(lote, i)) + "\n";
    for (int threads : {1, 2, 3, 8}) {
        SCOPED_TRACE(threads);
        std::atomic<int> trabalhadores = 0;
        EXPECT_EQ(rodar(lote, todos, threads, &trabalhadores), esperado);
        EXPECT_EQ(trabalhadores, threads);
    }
    // A shard: its own jobs, in order.
    EXPECT_EQ(
        rodar(lote, indices_da_parte(lote.total(), {2, 3}), 2),
        fingido(trabalho(lote, 2)) + "\n" + fingido(trabalho(lote, 5)) + "\n" + [&] {
            std::string resto;
            for (std::size_t i = 8; i < lote.total(); i += 3)
                resto += fingido(trabalho(lote, i)) + "\n";
            return resto;
        }());
    // Never more threads than jobs.
    std::atomic<int> trabalhadores = 0;
    rodar(lote, indices_da_parte(3, {0, 1}), 8, &trabalhadores);
    EXPECT_EQ(trabalhadores, 3);
}

// Every write the runner makes, as it makes it.
struct Escritas final : DestinoDeLinhas {
    std::mutex mutex;
    std::vector<std::string> blocos;
    std::size_t linhas = 0;
    OuErro<Feito> escrever(std::string_view texto) override {
        const std::lock_guard trava(mutex);
        blocos.emplace_back(texto);
        linhas += static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n'));
        return Feito{};
    }
    std::size_t escritas() {
        const std::lock_guard trava(mutex);
        return linhas;
    }
};

TEST(OitoLote, EachLineGoesOutWholeAsSoonAsTheLinesBeforeItAreOut) {
    // One thread: job k begins only once the line of job k - 1 is written.
    const Lote lote{{OBJETIVO}, 50, 1};
    Escritas escritas;
    std::vector<std::size_t> ja_escritas;
    executar_trabalhos(
        lote, indices_da_parte(lote.total(), {0, 1}), 1,
        [&] {
            return FazerTrabalho([&](const Trabalho& t) {
                ja_escritas.push_back(escritas.escritas());
                return std::to_string(t.indice);
            });
        },
        escritas);
    std::vector<std::size_t> esperado(50);
    std::iota(esperado.begin(), esperado.end(), 0);
    EXPECT_EQ(ja_escritas, esperado);

    // Four threads, job 0 the slowest (it ends once six later jobs have,
    // within the eight that four threads may run ahead of a line): the lines
    // held back behind it go out together, in writes of whole lines that a
    // pipe takes in one piece.
    const Lote longo{{OBJETIVO}, 200, 1};
    Escritas grupos;
    const auto linha = [](std::size_t i) { return std::to_string(i) + std::string(700, 'x'); };
    std::mutex mutex;
    std::condition_variable avancaram;
    std::size_t depois_do_lento = 0;
    executar_trabalhos(
        longo, indices_da_parte(longo.total(), {0, 1}), 4,
        [&] {
            return FazerTrabalho([&](const Trabalho& t) {
                std::unique_lock trava(mutex);
                if (t.indice == 0) {
                    avancaram.wait_for(trava, std::chrono::milliseconds(PRAZO_MS),
                                       [&] { return depois_do_lento >= 6; });
                } else {
                    ++depois_do_lento;
                    avancaram.notify_all();
                }
                return linha(t.indice);
            });
        },
        grupos);
    std::string tudo;
    std::size_t maior = 0;
    for (const std::string& b : grupos.blocos) {
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.back(), '\n');
        EXPECT_LE(b.size(), BLOCO_INTEIRO);
        maior = std::max(maior, b.size());
        tudo += b;
    }
    std::string esperado_tudo;
    for (std::size_t i = 0; i < longo.total(); ++i) esperado_tudo += linha(i) + "\n";
    EXPECT_EQ(tudo, esperado_tudo);
    EXPECT_GT(maior, 3 * (linha(0).size() + 1)) << "the held-back lines were written one by one";
    EXPECT_LT(grupos.blocos.size(), longo.total());

    // A line longer than a group goes out alone and whole.
    Escritas uma;
    executar_trabalhos(
        {{OBJETIVO}, 3, 1}, indices_da_parte(3, {0, 1}), 1,
        [] { return FazerTrabalho([](const Trabalho&) { return std::string(5000, 'y'); }); }, uma);
    EXPECT_EQ(uma.blocos, std::vector<std::string>(3, std::string(5000, 'y') + "\n"));
}

// Job 0 slow, the rest fast: the threads done two jobs each ahead of it
// wait, so that a kill while it runs loses no more than twice the threads
// that run, finished or not. Job 0 holds on until every job has begun, or
// half a second at most when the others are (rightly) waiting for it.
TEST(OitoLote, JobsBegunAndNotWrittenNeverOutnumberTheThreads) {
    struct Caso {
        int threads;
        IndicesDaParte indices;  // those a resumed batch runs, or all
        int sem_memoria;         // threads whose `novo` runs out of memory
        std::size_t janela;
    };
    const IndicesDaParte todos = indices_da_parte(300, {0, 1});
    std::vector<std::size_t> feitos;  // a resumed batch: a third already written
    for (std::size_t i = 1; i < 450; i += 3) feitos.push_back(i);
    const IndicesDaParte faltam(450, {0, 1}, feitos);
    const Lote lote{{OBJETIVO}, 450, 1};
    for (const Caso& caso : {Caso{2, todos, 0, 4}, Caso{4, todos, 0, 8}, Caso{2, faltam, 0, 4},
                             Caso{4, todos, 2, 4}}) {
        SCOPED_TRACE(std::to_string(caso.threads) + " threads, " +
                     std::to_string(caso.indices.size()) + " jobs, " +
                     std::to_string(caso.sem_memoria) + " out of memory");
        std::mutex mutex;
        std::condition_variable todos_comecaram;
        std::size_t comecados = 0;
        std::size_t comecados_sob_o_lento = 0;
        std::atomic<int> falhas = caso.sem_memoria;
        Escritas escritas;
        const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
            lote, caso.indices, caso.threads,
            [&] {
                if (falhas-- > 0) throw std::bad_alloc();
                return FazerTrabalho([&](const Trabalho& t) {
                    std::unique_lock trava(mutex);
                    ++comecados;
                    todos_comecaram.notify_all();
                    if (t.indice == caso.indices[0]) {
                        todos_comecaram.wait_for(trava, std::chrono::milliseconds(500),
                                                 [&] { return comecados == caso.indices.size(); });
                        comecados_sob_o_lento = comecados;
                        EXPECT_EQ(escritas.escritas(), 0u);
                    }
                    return std::to_string(t.indice);
                });
            },
            escritas);
        ASSERT_TRUE(fim);
        EXPECT_EQ(fim->escritos, caso.indices.size());
        EXPECT_GE(comecados_sob_o_lento, 1u);
        EXPECT_LE(comecados_sob_o_lento, caso.janela);
    }
}

TEST(OitoLote, AStopStartsNoMoreJobsAndWritesEveryStartedOne) {
    const Lote lote{{OBJETIVO}, 400, 1};
    for (int threads : {1, 3}) {
        SCOPED_TRACE(threads);
        std::ostringstream out;
        LinhasEmStream linhas(out, "o texto");
        std::atomic<int> comecados = 0;
        const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
            lote, indices_da_parte(lote.total(), {0, 1}), threads,
            [&] {
                return FazerTrabalho([&](const Trabalho& t) {
                    ++comecados;
                    std::this_thread::sleep_for(std::chrono::microseconds(300));
                    return std::to_string(t.indice);
                });
            },
            linhas, [&] { return comecados >= 20; });
        ASSERT_TRUE(fim);
        EXPECT_TRUE(fim->parado);
        EXPECT_EQ(fim->escritos, static_cast<std::size_t>(comecados.load()));
        EXPECT_GE(fim->escritos, 20u);
        EXPECT_LE(fim->escritos, 20u + static_cast<std::size_t>(threads));
        std::string esperado;
        for (std::size_t i = 0; i < fim->escritos; ++i) esperado += std::to_string(i) + "\n";
        EXPECT_EQ(out.str(), esperado);
    }
    // A stop asked once the last job has begun leaves a whole batch.
    std::ostringstream out;
    LinhasEmStream linhas(out, "o texto");
    const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
        lote, indices_da_parte(2, {0, 1}), 1, [] { return FazerTrabalho(fingido); }, linhas,
        [n = 0]() mutable { return ++n > 2; });
    ASSERT_TRUE(fim);
    EXPECT_FALSE(fim->parado);
    EXPECT_EQ(fim->escritos, 2u);
}

// Every write fails, as on a full disk.
struct Cheio final : DestinoDeLinhas {
    std::atomic<int> tentativas = 0;
    OuErro<Feito> escrever(std::string_view) override {
        ++tentativas;
        return erro_de_escrita("o disco", ENOSPC);
    }
};

TEST(OitoLote, AFailedOutputStopsTheBatch) {
    const Lote lote{{OBJETIVO}, 1000, 1};
    std::atomic<int> feitos = 0;
    Cheio cheio;
    const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
        lote, indices_da_parte(lote.total(), {0, 1}), 2,
        [&] {
            return FazerTrabalho([&](const Trabalho&) {
                ++feitos;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return std::string("x");
            });
        },
        cheio);
    ASSERT_FALSE(fim);
    EXPECT_EQ(fim.erro().status, 1);
    EXPECT_EQ(fim.erro().mensagem, "nao foi possivel escrever o disco: No space left on device");
    // Nothing more is written after the write that failed.
    EXPECT_EQ(cheio.tentativas, 1);
    // A job may be under way on each thread when the first line fails.
    EXPECT_LT(feitos, 100);
}

TEST(OitoLote, AJobsExceptionStopsTheOthersAndIsThrownAgain) {
    const Lote lote{{OBJETIVO}, 1000, 1};
    std::ostringstream out;
    LinhasEmStream linhas(out, "o texto");
    std::atomic<int> feitos = 0;
    std::atomic<int> antes_dele = 0;  // jobs 0 to 4 done
    EXPECT_THROW(executar_trabalhos(
                     lote, indices_da_parte(lote.total(), {0, 1}), 2,
                     [&] {
                         return FazerTrabalho([&](const Trabalho& t) {
                             ++feitos;
                             if (t.indice == 5) {
                                 // Slow: the other thread waits behind it,
                                 // and must not wait for it for ever.
                                 for (int ms = 0; antes_dele < 5 && ms < PRAZO_MS; ++ms)
                                     std::this_thread::sleep_for(std::chrono::milliseconds(1));
                                 std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                 throw std::bad_alloc();
                             }
                             std::this_thread::sleep_for(std::chrono::milliseconds(1));
                             if (t.indice < 5) ++antes_dele;
                             return std::string("x");
                         });
                     },
                     linhas),
                 std::bad_alloc);
    EXPECT_LT(feitos, 100);
    // What finished before it is out, whole.
    EXPECT_EQ(out.str().substr(0, 10), "x\nx\nx\nx\nx\n");
}

// Memory running out within a job is one thread fewer: the job runs again
// on another thread and every line comes out, in order, never more jobs
// under way than threads; the last thread left makes its memory again, up
// to three times, and then the batch gives up; and any other exception
// still stops the batch.
TEST(OitoLote, AJobOutOfMemoryRunsAgainOnAnotherThread) {
    const Lote lote{{OBJETIVO}, 200, 1};
    const IndicesDaParte todos = indices_da_parte(lote.total(), {0, 1});
    std::string esperado;
    for (std::size_t i = 0; i < lote.total(); ++i) esperado += std::to_string(i) + "\n";
    struct Caso {
        int threads;
        int falhas;  // the first attempts of job 7 that run out of memory
        int memorias, vivas;
    };
    for (const Caso& c : {Caso{4, 1, 4, 3}, Caso{4, 3, 4, 1}, Caso{1, 2, 3, 1}}) {
        SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.falhas) +
                     " out of memory");
        std::ostringstream out;
        LinhasEmStream linhas(out, "o texto");
        std::atomic<int> feitas = 0, falhas = c.falhas, agora = 0, mais = 0;
        const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
            lote, todos, c.threads,
            [&] {
                ++feitas;
                return FazerTrabalho([&](const Trabalho& t) {
                    const int juntos = ++agora;
                    int m = mais;
                    while (m < juntos && !mais.compare_exchange_weak(m, juntos)) {
                    }
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                    --agora;
                    if (t.indice == 7 && falhas-- > 0) throw std::bad_alloc();
                    return std::to_string(t.indice);
                });
            },
            linhas);
        ASSERT_TRUE(fim);
        EXPECT_EQ(out.str(), esperado);
        EXPECT_EQ(fim->threads, c.vivas);
        EXPECT_EQ(feitas, c.memorias);  // made again only by the last thread left
        EXPECT_LE(mais, c.threads);
    }

    // The last thread left runs out three times: the batch gives up, the
    // lines before that job written.
    std::ostringstream antes;
    LinhasEmStream ate_ela(antes, "o texto");
    std::atomic<int> tentativas = 0;
    EXPECT_THROW(executar_trabalhos(
                     lote, todos, 1,
                     [&] {
                         return FazerTrabalho([&](const Trabalho& t) -> std::string {
                             if (t.indice == 7) {
                                 ++tentativas;
                                 throw std::bad_alloc();
                             }
                             return std::to_string(t.indice);
                         });
                     },
                     ate_ela),
                 std::bad_alloc);
    EXPECT_EQ(tentativas, 3);
    EXPECT_EQ(antes.str(), "0\n1\n2\n3\n4\n5\n6\n");

    std::atomic<int> feitos = 0;
    std::ostringstream out;
    LinhasEmStream linhas(out, "o texto");
    EXPECT_THROW(executar_trabalhos(
                     lote, todos, 4,
                     [&] {
                         return FazerTrabalho([&](const Trabalho& t) -> std::string {
                             ++feitos;
                             if (t.indice == 5) throw std::runtime_error("outra falha");
                             return "x";
                         });
                     },
                     linhas),
                 std::runtime_error);
    EXPECT_LT(feitos, 100);
}

TEST(OitoLote, ProgressLineSaysDoneRateAndTimeLeft) {
    // 250 jobs in 2 s is 125 per second, and the 750 left take 6 s. The \r goes back to the start
    // of the line and \x1b[K erases to its end, so a shorter text leaves no remains of a longer
    // one.
    EXPECT_EQ(linha_de_progresso(250, 1000, 2.0),
              "\r250 de 1000 trabalhos, 125.0 por segundo, faltam 0 min 06 s\x1b[K");
    // 181340 jobs left at 100 per second is 1813.4 s, shown as 30 min 13 s.
    EXPECT_EQ(linha_de_progresso(100, 181440, 1.0),
              "\r100 de 181440 trabalhos, 100.0 por segundo, faltam 30 min 13 s\x1b[K");
    // With nothing left to do, the time remaining is omitted.
    EXPECT_EQ(linha_de_progresso(1000, 1000, 8.0),
              "\r1000 de 1000 trabalhos, 125.0 por segundo\x1b[K");
    // No time has passed and no job is done: the rate must read 0.0 instead of dividing by zero,
    // and no time left can be estimated from it.
    EXPECT_EQ(linha_de_progresso(0, 10, 0.0), "\r0 de 10 trabalhos, 0.0 por segundo\x1b[K");
}

}  // namespace
