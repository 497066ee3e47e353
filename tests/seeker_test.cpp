/*
 * Tests the depth-first puzzle solver from its parts up to whole searches: child generation, the
 * root read from the menu, the closed list, then depth, closed boards, node count and path. Known
 * boards are checked against recorded figures, and random ones against a plain recursive search
 * written here that must visit boards in the very same order. Returned paths are also replayed
 * from the start board to show that they reach the goal. The last tests cover reuse of one
 * searcher, several at once on threads, and an output stream that fails.
 */
#include "seeker/seeker.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "board/otimo.h"
#include "consola/menu.h"
#include "jogadas.h"
#include "saida_que_falha.h"
#include "seeker/busca.h"
#include "seeker/fechado.h"
#include "seeker/nos.h"
#include "textos.h"

namespace {

// Each test has a searcher of its own.
class Seeker : public testing::Test {
  protected:
    // Returns a node with null links, as a root has. Callers keep it in a local variable, since
    // the closed list hands back the node's own address and the node must outlive that use.
    static ESTADO no(const Puzzle& PUZZLE) { return ESTADO{PUZZLE, 0, nullptr, nullptr}; }

    // GoogleTest builds a new fixture for each test, so closed boards do not carry over between
    // tests, though they may between searches within one.
    Buscador buscador;
};

// Walks the sibling list that expansion returns and copies the boards out, so the result does not
// depend on nodes made with the local `nos`.
std::vector<Puzzle> filhos(ESTADO& pai) {
    Nos nos;
    std::vector<Puzzle> tabuleiros;
    ESTADO* ultimo = nullptr;
    for (ESTADO* f = expandir(nos, &pai); f != nullptr; f = f->prox) {
        EXPECT_EQ(f->pai, &pai);
        tabuleiros.push_back(f->PUZZLE);
        ultimo = f;
    }
    EXPECT_EQ(ultimo->prox, nullptr);
    return tabuleiros;
}

TEST_F(Seeker, ExpansionMakesOneChildPerLegalMoveInCodeOrder) {
    struct Caso {
        Puzzle pai;
        std::vector<Puzzle> filhos;
    };
    // Children come with the blank moved up, down, left, then right, leaving out what the edge
    // forbids. The goal's corner blank gives two (down, right), the first menu board's edge blank
    // three, and the fourth one's central blank four.
    const Caso casos[] = {
        {OBJETIVO, {{{{3, 1, 2}, {0, 4, 5}, {6, 7, 8}}}, {{{1, 0, 2}, {3, 4, 5}, {6, 7, 8}}}}},
        {TABULEIROS_MENU[0],
         {{{{1, 4, 2}, {3, 0, 5}, {6, 7, 8}}}, OBJETIVO, {{{1, 2, 0}, {3, 4, 5}, {6, 7, 8}}}}},
        {TABULEIROS_MENU[3],
         {{{{3, 0, 2}, {4, 1, 5}, {6, 7, 8}}},
          {{{3, 1, 2}, {4, 7, 5}, {6, 0, 8}}},
          {{{3, 1, 2}, {0, 4, 5}, {6, 7, 8}}},
          {{{3, 1, 2}, {4, 5, 0}, {6, 7, 8}}}}},
        {TABULEIROS_MENU[7],
         {{{{6, 1, 2}, {7, 3, 0}, {5, 8, 4}}}, {{{6, 1, 2}, {7, 3, 4}, {5, 0, 8}}}}},
    };
    for (const Caso& caso : casos) {
        ESTADO pai = no(caso.pai);
        // A made-up sibling, so that the checks below would notice if expansion overwrote the
        // parent's own link while chaining the children.
        ESTADO irmao{};
        pai.prox = &irmao;
        EXPECT_EQ(filhos(pai), caso.filhos);
        EXPECT_EQ(pai.PUZZLE, caso.pai);
        EXPECT_EQ(pai.prox, &irmao);
        EXPECT_EQ(pai.pai, nullptr);
    }
}

TEST_F(Seeker, RootComesFromTheMenu) {
    std::istringstream in("6\n");
    std::ostringstream out;
    const std::unique_ptr<ESTADO> raiz = criar_raiz(in, out);
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(out.str(), textos::MENU_SEEKER + textos::SEPARADOR +
                             "\t1\t2\t3\n\n1\t6\t8\t2\n2\t5\t1\t7\n3\t4\t3\t0\n");
    // The menu counts from 1 and the array from 0, so choice 6 is board 5.
    EXPECT_EQ(raiz->PUZZLE, TABULEIROS_MENU[5]);
    EXPECT_EQ(raiz->reservado, 0);
    EXPECT_EQ(raiz->prox, nullptr);
    EXPECT_EQ(raiz->pai, nullptr);
    // Input that ends before a choice gives a null root, with the message on the error stream.
    std::istringstream vazio("");
    std::ostringstream err;
    EXPECT_EQ(criar_raiz(vazio, out, err), nullptr);
    EXPECT_EQ(err.str(), textos::SEM_ESCOLHA);
}

TEST_F(Seeker, ClosedListComparesWholeBoardsNotNodes) {
    Fechado FECHADO;
    ESTADO objetivo = no(OBJETIVO);
    EXPECT_EQ(FECHADO.verifica_fechado(&objetivo), 0);  // empty list
    FECHADO.fechar(&objetivo);
    EXPECT_EQ(FECHADO.cont_fechado(), 1);
    EXPECT_EQ(FECHADO[0], &objetivo);
    // Indexing at the count gives null, which marks the end of the list.
    EXPECT_EQ(FECHADO[1], nullptr);

    // Same board at another address: it must be found by content.
    ESTADO igual = no(OBJETIVO);
    // Differs from the goal in the last two cells alone, so a comparison that stopped early would
    // wrongly match it.
    ESTADO ultimas_trocadas = no({{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}});
    EXPECT_EQ(FECHADO.verifica_fechado(&igual), 1);
    EXPECT_EQ(FECHADO.verifica_fechado(&ultimas_trocadas), 0);

    FECHADO.limpar();
    EXPECT_EQ(FECHADO.cont_fechado(), 0);
    EXPECT_EQ(FECHADO.verifica_fechado(&igual), 0);
    EXPECT_EQ(FECHADO[0], nullptr);
}

TEST_F(Seeker, DepthAndClosedBoardsOfEveryMenuBoard) {
    for (const textos::Tabuleiro& t : textos::TABULEIROS) {
        SCOPED_TRACE(t.escolha);
        ESTADO raiz = no(TABULEIROS_MENU[static_cast<std::size_t>(t.escolha - 1)]);
        const ResultadoBusca r = buscador.buscar(&raiz);
        EXPECT_TRUE(r.resolvido);
        EXPECT_EQ(r.profundidade, t.profundidade);
        EXPECT_EQ(r.fechados, t.fechados);
        // `nos` counts nodes made, root included, hence one more than the recorded children.
        EXPECT_EQ(r.nos, t.filhos + 1);
        const Fechado& FECHADO = buscador.fechado();
        EXPECT_EQ(FECHADO.cont_fechado(), t.fechados);
        EXPECT_EQ(FECHADO[0], &raiz);
        EXPECT_NE(FECHADO[static_cast<std::size_t>(t.fechados - 1)], nullptr);
        EXPECT_EQ(FECHADO[static_cast<std::size_t>(t.fechados)], nullptr);
        EXPECT_EQ(r.caminho.size(), static_cast<std::size_t>(t.profundidade));
        // Replaying the moves shows that the path leads from the root to the goal, which its
        // length alone would not.
        Puzzle PUZZLE = raiz.PUZZLE;
        for (int mov : r.caminho) mover(PUZZLE, mov);
        EXPECT_EQ(PUZZLE, OBJETIVO);
    }
}

TEST_F(Seeker, GoalAtTheRootIsFoundAtDepthZeroWithNothingClosed) {
    const ResultadoBusca r = buscador.buscar(OBJETIVO);
    EXPECT_TRUE(r.resolvido);
    EXPECT_EQ(r.profundidade, 0);
    EXPECT_EQ(r.fechados, 0);
    // The one node is the root: the goal test comes before closing and expansion, so neither takes
    // place.
    EXPECT_EQ(r.nos, 1u);
    EXPECT_EQ(r.caminho, std::vector<int>{});
    std::ostringstream relato;
    ESTADO raiz = no(OBJETIVO);
    EXPECT_TRUE(resolver(buscador, &raiz, relato));
    EXPECT_EQ(relato.str(),
              "----------------------------------\nRaiz criada!\n"
              "resolvendo...----------------------------------\n\n"
              "\nAchei! Com [0] movimentos!!!\n\n\nResolvido!\n\n");
}

TEST_F(Seeker, UnreachableGoalEndsWithoutTheGoalMessage) {
    // Exchanging 7 and 8 with the blank in place flips the permutation's parity, and no series of
    // moves undoes that.
    ESTADO raiz = no({{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}});
    const ResultadoBusca r = buscador.buscar(&raiz);
    EXPECT_FALSE(r.resolvido);
    EXPECT_GT(r.fechados, 0);
    // 181,440 is 9!/2, the boards that can be reached from any one board. The count stays below it
    // because the depth limit cuts the search before all of them are closed.
    EXPECT_LT(r.fechados, 181440);
    EXPECT_EQ(r.caminho, std::vector<int>{});

    std::ostringstream relato;
    EXPECT_FALSE(resolver(buscador, &raiz, relato));
    EXPECT_EQ(relato.str(),
              "----------------------------------\nRaiz criada!\n"
              "resolvendo...----------------------------------\n\n\n\nImpossivel resolver!\n\n");
}

// The depth-first search with a closed list, written plainly: recursion, the
// goal test before the depth limit, the board closed before its children are
// made, children in move-code order, each looked up in a plain set of boards
// only when its turn comes. The seeker's limit and goal unless others are given.
struct BuscaTranscrita {
    int limite = 100;
    Puzzle objetivo = OBJETIVO;
    std::set<Puzzle> fechados;
    std::size_t nos = 1;  // the root
    std::vector<int> caminho;
    int profundidade = -1;

    // On success `caminho` holds the moves from the root and `profundidade` their number. On
    // failure the caller takes its move back, so the path is as it was, but closed boards stay
    // closed: a board first met deep down is not tried again from a shallower place.
    bool busca(const Puzzle& PUZZLE, int p) {
        if (PUZZLE == objetivo) {
            profundidade = p;
            return true;
        }
        // A board at the limit is neither closed nor expanded. With limit 0 and a root that is not
        // the goal, the result is no closed boards and one node.
        if (p >= limite) return false;
        fechados.insert(PUZZLE);
        std::vector<std::pair<int, Puzzle>> filhos;
        for (int mov = 0; mov < 4; ++mov) {
            Puzzle filho = PUZZLE;
            mover(filho, mov);
            if (filho != PUZZLE) filhos.emplace_back(mov, filho);
        }
        // Counted before the closed lookup, so children that are then skipped count too, among
        // them the board just come from.
        nos += filhos.size();
        for (const auto& [mov, filho] : filhos) {
            // Looked up here and not when the children are made, because the search below an
            // earlier sibling may have closed this board meanwhile.
            if (fechados.count(filho) != 0) continue;
            caminho.push_back(mov);
            if (busca(filho, p + 1)) return true;
            caminho.pop_back();
        }
        return false;
    }
};

// Two tiles exchanged: a board of the other parity.
Puzzle com_pecas_trocadas(Puzzle PUZZLE) {
    // The pointers lead into the by-value copy, so the caller's board is left alone. The blank is
    // passed over because an exchange with it could be an ordinary move, which would not change
    // whether the board is solvable. On the goal, tiles 1 and 2 change places.
    std::vector<int*> pecas;
    for (auto& linha : PUZZLE)
        for (int& valor : linha)
            if (valor != 0) pecas.push_back(&valor);
    std::swap(*pecas[0], *pecas[1]);
    return PUZZLE;
}

// One searcher, reused from board to board, solvable or not, large searches
// and small ones in turn: nothing of one search may leak into the next.
TEST_F(Seeker, AgreesWithAPlainTranscriptionOnRandomBoards) {
    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    // A fixed seed, so that a failure comes back on the same boards when the test is run again.
    std::mt19937 gerador(14);
    std::uniform_int_distribution<std::size_t> sorteio(0, todos.size() - 1);
    std::vector<Puzzle> tabuleiros{OBJETIVO, com_pecas_trocadas(OBJETIVO)};
    for (int i = 0; i < 16; ++i) {
        const Puzzle& PUZZLE = todos[sorteio(gerador)];
        // Draws 3, 7, 11 and 15 are made unsolvable, which with the exchanged goal gives five such
        // boards among the eighteen.
        tabuleiros.push_back(i % 4 == 3 ? com_pecas_trocadas(PUZZLE) : PUZZLE);
    }
    int resolvidos = 0;
    for (const Puzzle& PUZZLE : tabuleiros) {
        SCOPED_TRACE(testing::PrintToString(PUZZLE));
        BuscaTranscrita esperado;
        const bool resolvido = esperado.busca(PUZZLE, 0);
        const ResultadoBusca r = buscador.buscar(PUZZLE);
        resolvidos += resolvido;
        EXPECT_EQ(r.resolvido, resolvido);
        EXPECT_EQ(r.fechados, static_cast<int>(esperado.fechados.size()));
        EXPECT_EQ(r.nos, esperado.nos);
        // Depth and path have a meaning only for a solved board; the transcription leaves its
        // depth at -1 otherwise.
        if (!resolvido) continue;
        EXPECT_EQ(r.profundidade, esperado.profundidade);
        EXPECT_EQ(r.caminho, esperado.caminho);
        Puzzle fim = PUZZLE;
        for (int mov : r.caminho) mover(fim, mov);
        EXPECT_EQ(fim, OBJETIVO);
    }
    // Both outcomes are met on the way.
    EXPECT_GT(resolvidos, 1);
    // If all the boards were solved, or hardly any, the comparison would have exercised one
    // outcome alone.
    EXPECT_LT(resolvidos, static_cast<int>(tabuleiros.size()));
}

// Other depth limits and other goals, each searcher made for its own; a
// board far from the goal meets the limit, one near it does not.
TEST(Buscador, OtherLimitsAndGoalsAgreeWithThePlainTranscription) {
    const std::vector<Puzzle> todos = tabuleiros_resolviveis();
    std::mt19937 gerador(2026);
    std::uniform_int_distribution<std::size_t> sorteio(0, todos.size() - 1);
    const Puzzle outro{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}};
    // The third goal is a random board, so a goal built into the search as a constant would show
    // up.
    const Puzzle objetivos[] = {OBJETIVO, outro, todos[sorteio(gerador)]};
    int resolvidos = 0;
    int nao_resolvidos = 0;
    for (const int limite : {0, 1, 7, 31, 40, 99, 101, 3000}) {
        for (const Puzzle& objetivo : objetivos) {
            // One searcher for each pair of limit and goal, used for four boards in a row: 8 x 3 x
            // 4 = 96 searches in all.
            Buscador buscador({limite, objetivo});
            std::vector<Puzzle> tabuleiros{objetivo, todos[sorteio(gerador)],
                                           todos[sorteio(gerador)]};
            Puzzle perto = objetivo;
            // Six moves at most, fewer if one runs into the edge, so the board lies within six
            // moves of the goal.
            for (int mov : {CIMA, ESQUERDA, BAIXO, DIREITA, DIREITA, CIMA}) mover(perto, mov);
            tabuleiros.push_back(perto);
            for (const Puzzle& PUZZLE : tabuleiros) {
                SCOPED_TRACE("limit " + std::to_string(limite) + ", goal " +
                             testing::PrintToString(objetivo) + ", board " +
                             testing::PrintToString(PUZZLE));
                BuscaTranscrita esperado;
                esperado.limite = limite;
                esperado.objetivo = objetivo;
                const bool resolvido = esperado.busca(PUZZLE, 0);
                const ResultadoBusca r = buscador.buscar(PUZZLE);
                (resolvido ? resolvidos : nao_resolvidos) += 1;
                // Stops the test here, since a different outcome would make the comparisons below
                // meaningless.
                ASSERT_EQ(r.resolvido, resolvido);
                EXPECT_EQ(r.fechados, static_cast<int>(esperado.fechados.size()));
                EXPECT_EQ(r.nos, esperado.nos);
                if (!resolvido) continue;
                EXPECT_EQ(r.profundidade, esperado.profundidade);
                EXPECT_EQ(r.caminho, esperado.caminho);
            }
        }
    }
    // Searching from the goal itself succeeds at every limit, even 0, which alone gives 8 x 3 = 24
    // solved cases.
    EXPECT_GT(resolvidos, 10);
    EXPECT_GT(nao_resolvidos, 10);
}

// Searchers share nothing: two threads searching the sample boards at once,
// in opposite orders, each get what the boards give alone.
TEST(Buscador, SeveralSearchersAtOnceOnDifferentThreads) {
    std::array<std::vector<ResultadoBusca>, 2> resultados;
    {
        // The inner block matters: jthread joins when destroyed, so both threads are done before
        // their results are read.
        std::vector<std::jthread> threads;
        for (std::size_t t = 0; t < resultados.size(); ++t)
            threads.emplace_back([&resultados, t] {
                // Each thread has its own searcher and appends to its own vector, so no lock is
                // needed. `t` is captured by value because the loop changes it while threads run.
                Buscador buscador;
                for (std::size_t i = 0; i < TABULEIROS_MENU.size(); ++i)
                    resultados[t].push_back(buscador.buscar(
                        TABULEIROS_MENU[t == 0 ? i : TABULEIROS_MENU.size() - 1 - i]));
            });
    }
    for (std::size_t t = 0; t < resultados.size(); ++t) {
        for (std::size_t i = 0; i < TABULEIROS_MENU.size(); ++i) {
            // Mirrors the order of the searches: the second thread's result 0 belongs to the last
            // board.
            const textos::Tabuleiro& esperado =
                textos::TABULEIROS[t == 0 ? i : TABULEIROS_MENU.size() - 1 - i];
            SCOPED_TRACE(esperado.escolha);
            EXPECT_EQ(resultados[t][i].profundidade, esperado.profundidade);
            EXPECT_EQ(resultados[t][i].fechados, esperado.fechados);
            EXPECT_EQ(resultados[t][i].nos, esperado.filhos + 1);
        }
    }
}

// A stream whose every write fails, as on a full disk.
class SaidaQueFalha : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }
};

TEST_F(Seeker, NoSearchOnceTheOutputHasFailed) {
    std::istringstream in("4\n");
    SaidaQueFalha falha;
    std::ostream out(&falha);
    std::ostringstream err;
    // The choice is valid, so the status 1 comes from the failed output and not from the input.
    EXPECT_EQ(executar_seeker(in, out, err, -1), 1);
    ESTADO raiz = no(TABULEIROS_MENU[3]);
    EXPECT_FALSE(resolver(buscador, &raiz, out));
    // The searcher is fresh in this test, so an empty closed list shows that the false result came
    // without a search.
    EXPECT_EQ(buscador.fechado().cont_fechado(), 0);  // board 4 would close 147,542
}

}  // namespace
