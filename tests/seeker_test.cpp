#include "seeker/seeker.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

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
    static ESTADO no(const Puzzle& PUZZLE) { return ESTADO{PUZZLE, 0, nullptr, nullptr}; }

    Buscador buscador;
};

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
    EXPECT_EQ(raiz->PUZZLE, TABULEIROS_MENU[5]);
    EXPECT_EQ(raiz->reservado, 0);
    EXPECT_EQ(raiz->prox, nullptr);
    EXPECT_EQ(raiz->pai, nullptr);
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
    EXPECT_EQ(FECHADO[1], nullptr);

    ESTADO igual = no(OBJETIVO);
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
        EXPECT_EQ(r.nos, t.filhos + 1);
        const Fechado& FECHADO = buscador.fechado();
        EXPECT_EQ(FECHADO.cont_fechado(), t.fechados);
        EXPECT_EQ(FECHADO[0], &raiz);
        EXPECT_NE(FECHADO[static_cast<std::size_t>(t.fechados - 1)], nullptr);
        EXPECT_EQ(FECHADO[static_cast<std::size_t>(t.fechados)], nullptr);
        EXPECT_EQ(r.caminho.size(), static_cast<std::size_t>(t.profundidade));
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
    ESTADO raiz = no({{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}});
    const ResultadoBusca r = buscador.buscar(&raiz);
    EXPECT_FALSE(r.resolvido);
    EXPECT_GT(r.fechados, 0);
    EXPECT_LT(r.fechados, 181440);
    EXPECT_EQ(r.caminho, std::vector<int>{});

    std::ostringstream relato;
    EXPECT_FALSE(resolver(buscador, &raiz, relato));
    EXPECT_EQ(relato.str(),
              "----------------------------------\nRaiz criada!\n"
              "resolvendo...----------------------------------\n\n\n\nImpossivel resolver!\n\n");
}

TEST_F(Seeker, NoSearchOnceTheOutputHasFailed) {
    std::istringstream in("4\n");
    SaidaQueFalha falha;
    std::ostream out(&falha);
    std::ostringstream err;
    EXPECT_EQ(executar_seeker(in, out, err, -1), 1);
    ESTADO raiz = no(TABULEIROS_MENU[3]);
    EXPECT_FALSE(resolver(buscador, &raiz, out));
    EXPECT_EQ(buscador.fechado().cont_fechado(), 0);  // board 4 would close 147,542
}

}  // namespace
