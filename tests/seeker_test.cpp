#include "seeker/seeker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "consola/menu.h"
#include "saida_que_falha.h"
#include "seeker/busca.h"
#include "seeker/fechado.h"
#include "textos.h"

namespace {

// Each test starts from an empty closed list and an empty node pool.
class Seeker : public testing::Test {
  protected:
    void SetUp() override {
        limpar_fechado();
        descartar_estados();
    }
    void TearDown() override { SetUp(); }

    static ESTADO no(const Puzzle& PUZZLE) { return ESTADO{PUZZLE, 0, nullptr, nullptr}; }
};

std::vector<Puzzle> filhos(ESTADO& pai) {
    std::vector<Puzzle> tabuleiros;
    ESTADO* ultimo = nullptr;
    for (ESTADO* f = expandir(&pai); f != nullptr; f = f->prox) {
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
    ESTADO* raiz = criar_raiz(in, out);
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
    ESTADO objetivo = no(OBJETIVO);
    EXPECT_EQ(verifica_fechado(&objetivo), 0);  // empty list
    int cont_fechado = 0;
    fechar(&objetivo, cont_fechado);
    EXPECT_EQ(cont_fechado, 1);
    EXPECT_EQ(FECHADO[0], &objetivo);
    EXPECT_EQ(FECHADO[1], nullptr);

    ESTADO igual = no(OBJETIVO);
    ESTADO ultimas_trocadas = no({{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}});
    EXPECT_EQ(verifica_fechado(&igual), 1);
    EXPECT_EQ(verifica_fechado(&ultimas_trocadas), 0);

    limpar_fechado();
    EXPECT_EQ(verifica_fechado(&igual), 0);
    EXPECT_EQ(FECHADO[0], nullptr);
}

TEST_F(Seeker, DepthAndClosedBoardsOfEveryMenuBoard) {
    for (const textos::Tabuleiro& t : textos::TABULEIROS) {
        SCOPED_TRACE(t.escolha);
        SetUp();
        ESTADO raiz = no(TABULEIROS_MENU[static_cast<std::size_t>(t.escolha - 1)]);
        int cont_fechado = 0;
        std::ostringstream out;
        EXPECT_EQ(busca(&raiz, 0, cont_fechado, out), 1);
        EXPECT_EQ(out.str(),
                  "\nAchei! Com [" + std::to_string(t.profundidade) + "] movimentos!!!\n");
        EXPECT_EQ(cont_fechado, t.fechados);
        EXPECT_EQ(estados_criados(), t.filhos);
        EXPECT_EQ(FECHADO[0], &raiz);
        EXPECT_NE(FECHADO[static_cast<std::size_t>(cont_fechado - 1)], nullptr);
        EXPECT_EQ(FECHADO[static_cast<std::size_t>(cont_fechado)], nullptr);
    }
}

TEST_F(Seeker, GoalAtTheRootIsFoundAtDepthZeroWithNothingClosed) {
    ESTADO raiz = no(OBJETIVO);
    int cont_fechado = 0;
    std::ostringstream out;
    EXPECT_EQ(busca(&raiz, 0, cont_fechado, out), 1);
    EXPECT_EQ(out.str(), "\nAchei! Com [0] movimentos!!!\n");
    EXPECT_EQ(cont_fechado, 0);
}

TEST_F(Seeker, UnreachableGoalEndsWithoutTheGoalMessage) {
    ESTADO raiz = no({{{0, 1, 2}, {3, 4, 5}, {6, 8, 7}}});
    int cont_fechado = 0;
    std::ostringstream out;
    EXPECT_EQ(busca(&raiz, 0, cont_fechado, out), 0);
    EXPECT_EQ(out.str(), "");
    EXPECT_GT(cont_fechado, 0);
    EXPECT_LT(cont_fechado, 181440);

    SetUp();
    std::ostringstream relato;
    EXPECT_FALSE(resolver(&raiz, relato));
    EXPECT_EQ(relato.str(),
              "----------------------------------\nRaiz criada!\n"
              "resolvendo...----------------------------------\n\n\n\nImpossivel resolver!\n\n");
}

TEST_F(Seeker, NoSearchOnceTheOutputHasFailed) {
    std::istringstream in("4\n");
    SaidaQueFalha falha;
    std::ostream out(&falha);
    std::ostringstream err;
    ESTADO marca = no(OBJETIVO);
    FECHADO[0] = &marca;  // a search would clear the closed list first
    EXPECT_EQ(executar_seeker(in, out, err, -1), 1);
    EXPECT_EQ(FECHADO[0], &marca);
    FECHADO[0] = nullptr;
}

}  // namespace
