#include "evolver/evolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <numeric>
#include <sstream>
#include <thread>
#include <vector>

#include "consola/menu.h"
#include "evolver/aleatorio.h"
#include "evolver/aptidao.h"
#include "evolver/corrida.h"
#include "evolver/operadores.h"
#include "evolver/ordena.h"
#include "evolver/relatorio.h"
#include "jogadas.h"

namespace {

const Puzzle& menu(int escolha) {
    return TABULEIROS_MENU[static_cast<std::size_t>(escolha - 1)];
}

constexpr std::uint64_t SEMENTE = 20261215;

// Every draw in these tests comes from a fixed seed.
class Evolver : public testing::Test {
  protected:
    void SetUp() override { fixar_semente(SEMENTE); }
    void TearDown() override { fixar_semente(std::nullopt); }
    Gerador gerador{SEMENTE};
};

// Replays genes with the board operations themselves, as a reader of the
// rules would: the oracle for the fast evaluation.
Avaliacao replay(Puzzle PUZZLE, const Cromossomo& genes) {
    int cont = 0;
    for (int j = 0; j < 90; ++j) {
        mover(PUZZLE, genes[j]);
        cont += pontuacao(PUZZLE);
        if (verificar(PUZZLE)) return {cont, j + 1};
    }
    return {cont, 0};
}

// The walk that `sorteio` draws from gene `de` on, after `genes` up to `de`
// have been played from `PUZZLE`: at each step the legal moves in code order,
// one picked by a draw modulo their count.
Cromossomo passeio_esperado(Gerador& sorteio, Puzzle PUZZLE, Cromossomo genes, int de = 0) {
    for (int j = 0; j < 90; ++j) {
        int linha = 0;
        int coluna = 0;
        posicao_zero(PUZZLE, linha, coluna);
        if (j >= de) {
            std::vector<int> legais;
            for (int mov = 0; mov < 4; ++mov)
                if (movimento_possivel(mov, linha, coluna)) legais.push_back(mov);
            genes[static_cast<std::size_t>(j)] = legais[sorteio() % legais.size()];
        }
        trocar(PUZZLE, genes[static_cast<std::size_t>(j)], linha, coluna);
    }
    return genes;
}

// From menu board 1 a walk of downs and ups never meets the goal.
Cromossomo sem_solucao() {
    Cromossomo genes;
    for (int j = 0; j < 90; ++j) genes[j] = j % 2 == 0 ? BAIXO : CIMA;
    return genes;
}

Cromossomo comecando_com(std::initializer_list<int> cabeca) {
    Cromossomo genes = sem_solucao();
    std::copy(cabeca.begin(), cabeca.end(), genes.begin());
    return genes;
}

TEST_F(Evolver, RandomMoveIsALegalCandidateChosenByDrawModuloCount) {
    struct Caso {
        Puzzle PUZZLE;
        std::vector<int> candidatos;
    };
    const Caso casos[] = {
        {OBJETIVO, {BAIXO, DIREITA}},                 // corner
        {menu(1), {BAIXO, ESQUERDA, DIREITA}},        // edge
        {menu(4), {CIMA, BAIXO, ESQUERDA, DIREITA}},  // centre
    };
    for (const Caso& caso : casos) {
        std::vector<bool> visto(4);
        for (int vez = 0; vez < 200; ++vez) {
            Gerador proximo = gerador;
            const auto n = static_cast<std::uint32_t>(caso.candidatos.size());
            const int esperado = caso.candidatos[proximo() % n];
            Puzzle PUZZLE = caso.PUZZLE;
            const int mov = sortear_movimento(PUZZLE, gerador);
            ASSERT_EQ(mov, esperado);
            visto[static_cast<std::size_t>(mov)] = true;
            Puzzle trocado = caso.PUZZLE;
            mover(trocado, mov);
            EXPECT_EQ(PUZZLE, trocado);
            EXPECT_NE(PUZZLE, caso.PUZZLE);
        }
        for (int mov : caso.candidatos) EXPECT_TRUE(visto[static_cast<std::size_t>(mov)]);
    }
}

TEST_F(Evolver, InitialPopulationIsRowAfterRowOfRandomWalksFromTheStart) {
    for (int escolha : {1, 4, 8}) {
        SCOPED_TRACE(escolha);
        const Puzzle inicio = menu(escolha);
        Puzzle PUZZLE = inicio;
        Populacao POPULACAO = nova_populacao();
        Gerador sorteio = gerador;
        populacao_inicial(PUZZLE, POPULACAO, gerador);
        EXPECT_EQ(PUZZLE, inicio);
        ASSERT_EQ(POPULACAO.size(), 1000u);
        for (const Cromossomo& genes : POPULACAO)
            ASSERT_EQ(genes, passeio_esperado(sorteio, inicio, genes));
        EXPECT_EQ(sorteio, gerador);  // 90 000 draws, no more
    }
}

TEST_F(Evolver, FitnessOfWorkedExamplesAndOfRandomGenes) {
    EXPECT_EQ(replay(menu(1), comecando_com({3, 2, 2})).aptidao, 290);
    struct Caso {
        std::initializer_list<int> cabeca;
        int aptidao, movimentos;
    };
    const Caso casos[] = {
        {{ESQUERDA}, 0, 1},
        {{DIREITA, ESQUERDA, ESQUERDA}, 290, 3},
        {{DIREITA, DIREITA, ESQUERDA, ESQUERDA}, 470, 4},  // the second right is refused
        {{BAIXO, CIMA, ESQUERDA}, 290, 3},
        {{CIMA, CIMA, CIMA, CIMA, ESQUERDA}, 440, 5},
    };
    for (const Caso& caso : casos) {
        const Avaliacao a = avaliar(menu(1), comecando_com(caso.cabeca));
        EXPECT_EQ(a.aptidao, caso.aptidao);
        EXPECT_EQ(a.movimentos, caso.movimentos);
    }
    EXPECT_EQ(avaliar(menu(1), sem_solucao()).movimentos, 0);

    // Any genes, legal or not, from every menu board.
    for (int escolha = 1; escolha <= 8; ++escolha) {
        for (int vez = 0; vez < 300; ++vez) {
            Cromossomo genes;
            for (int& gene : genes) gene = sortear(gerador, 6) - 1;  // -1 and 4 are no moves
            const Avaliacao esperada = replay(menu(escolha), genes);
            const Avaliacao a = avaliar(menu(escolha), genes);
            ASSERT_EQ(a.aptidao, esperada.aptidao);
            ASSERT_EQ(a.movimentos, esperada.movimentos);
        }
    }
}

// A replay taken in steps, as a mutant's head and then its tail are, ends
// where a replay in one go ends, the goal included; the head leaves the blank
// where all its genes take it, even past the goal, since a mutant's tail
// walks on from there.
TEST_F(Evolver, ReplayInStepsEqualsReplayInOneGo) {
    // From board 1: the goal at the first gene, then right, right, down.
    const Percurso cabeca = percorrer(percurso_inicial(menu(1)), comecando_com({2, 3, 3, 1}), 0, 4);
    EXPECT_EQ(cabeca.movimentos, 1);
    EXPECT_EQ(cabeca.cont, 0);
    EXPECT_EQ(cabeca.branco, 5);

    for (int escolha = 1; escolha <= 8; ++escolha) {
        for (int vez = 0; vez < 50; ++vez) {
            Cromossomo genes;
            for (int& gene : genes) gene = sortear(gerador, 4);
            genes[0] = vez % 5 == 0 ? ESQUERDA : genes[0];  // board 1: solved at gene 0
            const Percurso inicio = percurso_inicial(menu(escolha));
            const Avaliacao inteira = avaliar(inicio, genes);
            Puzzle tabuleiro = menu(escolha);
            int jogados = 0;
            for (int corte : {0, 1, 2, 45, 89, 90}) {
                for (; jogados < corte; ++jogados) mover(tabuleiro, genes[jogados]);
                const Percurso cabeca = percorrer(inicio, genes, 0, corte);
                ASSERT_EQ(cabeca.branco, casa_do_branco(tabuleiro))
                    << escolha << " cut at " << corte;
                const Percurso fim = percorrer(cabeca, genes, corte, 90);
                ASSERT_EQ(fim.cont, inteira.aptidao) << escolha << " cut at " << corte;
                ASSERT_EQ(fim.movimentos, inteira.movimentos) << escolha << " cut at " << corte;
            }
        }
    }
}

struct Registro {
    int num, ind, apt;
    bool operator==(const Registro&) const = default;
};

TEST_F(Evolver, SolutionsAreRecordedWhenTheyBeatTheMostRecentRecord) {
    const Cromossomo C = comecando_com({3, 3, 2, 2});     // 4 moves, 470
    const Cromossomo B = comecando_com({3, 2, 2});        // 3 moves, 290
    const Cromossomo D = comecando_com({1, 0, 2});        // 3 moves, 290
    const Cromossomo F = comecando_com({0, 0, 0, 0, 2});  // 5 moves, 440
    const Cromossomo G = comecando_com({4, 0, 0, 0, 2});  // 5 moves, 440, other genes
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, const Cromossomo*>> linhas;
        std::vector<Registro> registros;
        std::string marcas;
    };
    const Caso casos[] = {
        {"first record", {{7, &C}}, {{4, 7, 470}}, "\nAchei!!!\n1"},
        {"lower fitness", {{3, &C}, {5, &B}}, {{4, 3, 470}, {3, 5, 290}}, "\nAchei!!!\n1\t2"},
        {"equal is not recorded", {{3, &B}, {5, &D}}, {{3, 3, 290}}, "\nAchei!!!\n1"},
        {"worse in both", {{3, &B}, {5, &C}}, {{3, 3, 290}}, "\nAchei!!!\n1"},
        {"shorter but higher",
         {{0, &F}, {999, &C}},
         {{5, 0, 440}, {4, 999, 470}},
         "\nAchei!!!\n1\t2"},
        // G beats C, the most recent record, though not F, the best one; the
        // moves kept stay F's, the earliest of the two lowest.
        {"beats the most recent, not the best",
         {{0, &F}, {1, &C}, {2, &G}},
         {{5, 0, 440}, {4, 1, 470}, {5, 2, 440}},
         "\nAchei!!!\n1\t2\t3"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Populacao POPULACAO(1000, sem_solucao());
        for (const auto& [linha, genes] : caso.linhas)
            POPULACAO[static_cast<std::size_t>(linha)] = *genes;
        Puzzle PUZZLE = menu(1);
        VetAptidao VET_APTIDAO{};
        auto s = std::make_unique<Solucoes>();
        std::ostringstream out;
        aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 12, *s, out);

        EXPECT_EQ(PUZZLE, menu(1));
        EXPECT_EQ(out.str(), caso.marcas);
        std::vector<Registro> registros;
        for (int k = 0; k < s->cont_solucao; ++k) {
            registros.push_back({s->num_mov[k], s->ind_mov[k], s->apt_mov[k]});
            EXPECT_EQ(s->gera_mov[k], 12);
        }
        EXPECT_EQ(registros, caso.registros);
        for (std::size_t i = 0; i < POPULACAO.size(); ++i)
            ASSERT_EQ(VET_APTIDAO[i], replay(menu(1), POPULACAO[i]).aptidao);
        // The moves kept are those of the lowest fitness, earliest among equals.
        const Registro melhor =
            *std::min_element(registros.begin(), registros.end(),
                              [](const Registro& a, const Registro& b) { return a.apt < b.apt; });
        const Cromossomo& genes = POPULACAO[static_cast<std::size_t>(melhor.ind)];
        EXPECT_TRUE(std::equal(genes.begin(), genes.begin() + melhor.num, s->movimentos.begin()));
        EXPECT_EQ(s->ind_mov[static_cast<std::size_t>(s->melhor)], melhor.ind);
    }
}

// The record arrays hold 10000 records: the 10000th is made, no 10001st.
TEST_F(Evolver, RecordsStopAtTenThousand) {
    Populacao POPULACAO(1000, sem_solucao());
    POPULACAO[0] = comecando_com({ESQUERDA});
    for (const int antes : {9999, 10000}) {
        SCOPED_TRACE(antes);
        VetAptidao VET_APTIDAO{};
        auto s = std::make_unique<Solucoes>();
        s->cont_solucao = antes;
        s->apt_mov[static_cast<std::size_t>(antes - 1)] = 1000;
        s->num_mov[static_cast<std::size_t>(antes - 1)] = 90;
        std::ostringstream out;
        aptidao(POPULACAO, menu(1), VET_APTIDAO, 0, *s, out);
        EXPECT_EQ(VET_APTIDAO[0], 0);
        if (antes == 9999) {
            EXPECT_EQ(s->cont_solucao, 10000);
            EXPECT_EQ(s->num_mov[9999], 1);
            EXPECT_EQ(out.str(), "\t10000");
        } else {
            EXPECT_EQ(s->cont_solucao, 10000);
            EXPECT_EQ(out.str(), "");
        }
    }
}

TEST(Ordena, StableAscendingRankingOfTheBestRows) {
    std::vector<int> identidade(1000);
    std::iota(identidade.begin(), identidade.end(), 0);
    const std::vector<int> invertida(identidade.rbegin(), identidade.rend());

    struct Caso {
        const char* nome;
        std::vector<int> aptidoes;
        std::vector<int> ordem;  // rows, best first; only the first few
    };
    std::vector<int> descendente(1000);
    for (std::size_t i = 0; i < descendente.size(); ++i)
        descendente[i] = 5000 - static_cast<int>(i);
    auto dois_iguais = std::vector<int>(1000, 100);
    dois_iguais[5] = dois_iguais[9] = 7;
    auto empates = std::vector<int>(1000, 50);
    empates[999] = empates[500] = empates[3] = 9;  // ties in row order, wherever they stand
    const Caso casos[] = {
        {"sorted", std::vector<int>(identidade), identidade},
        {"all equal", std::vector<int>(1000, 3), identidade},
        {"descending", descendente, invertida},
        {"two equal smallest", dois_iguais, {5, 9, 0, 1, 2, 3, 4, 6, 7, 8, 10}},
        {"equal values far apart", empates, {3, 500, 999, 0, 1, 2, 4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        VetAptidao VET_APTIDAO;
        std::copy(caso.aptidoes.begin(), caso.aptidoes.end(), VET_APTIDAO.begin());
        const std::vector<int> ordem = ordena(VET_APTIDAO, 1000);
        ASSERT_EQ(ordem.size(), 1000u);
        EXPECT_TRUE(std::equal(caso.ordem.begin(), caso.ordem.end(), ordem.begin()));
        std::vector<int> vistas = ordem;
        std::sort(vistas.begin(), vistas.end());
        EXPECT_EQ(vistas, identidade);  // every row once
        for (std::size_t i = 1; i < ordem.size(); ++i) {
            const int antes = caso.aptidoes[static_cast<std::size_t>(ordem[i - 1])];
            const int agora = caso.aptidoes[static_cast<std::size_t>(ordem[i])];
            ASSERT_TRUE(antes < agora || (antes == agora && ordem[i - 1] < ordem[i])) << i;
        }
        const std::vector<int> elite = ordena(VET_APTIDAO, 100);
        EXPECT_TRUE(std::equal(elite.begin(), elite.end(), ordem.begin()));
        EXPECT_EQ(elite.size(), 100u);
    }
}

}  // namespace

namespace {

// Rows 0-99 the elite, 100-119 ten crossover pairs cut at gene 36, 120-137
// eighteen mutants, 138-999 fresh walks; every draw predicted in order.
TEST_F(Evolver, BreedingLaysOutEliteCrossoverMutantsAndRefill) {
    const Puzzle inicio = menu(3);
    Puzzle PUZZLE = inicio;
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    populacao_inicial(PUZZLE, POPULACAO, gerador);
    // A crossover child of the first generation carries refused genes: breed
    // twice so that the mutants and children are made from such rows too.
    VetAptidao VET_APTIDAO{};
    Avaliacoes avaliacoes;
    avaliacoes.fill(DESCONHECIDA);
    auto s = std::make_unique<Solucoes>();
    std::ostringstream marcas;
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 0, *s, avaliacoes, marcas);
    operadores(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, 1, *s, avaliacoes, marcas);

    // The elite: the 100 lowest fitness values, ties in row order.
    std::vector<std::size_t> ranking(POPULACAO.size());
    std::iota(ranking.begin(), ranking.end(), 0);
    std::stable_sort(ranking.begin(), ranking.end(),
                     [&](std::size_t a, std::size_t b) { return VET_APTIDAO[a] < VET_APTIDAO[b]; });
    const Populacao anterior = POPULACAO;
    Gerador sorteio = gerador;

    operadores(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);

    EXPECT_EQ(PUZZLE, inicio);
    EXPECT_EQ(POP_AUX, anterior);  // the populations were exchanged, not copied
    ASSERT_EQ(POPULACAO.size(), 1000u);
    for (std::size_t i = 0; i < 100; ++i) ASSERT_EQ(POPULACAO[i], anterior[ranking[i]]) << i;

    const Cromossomo& melhor = POPULACAO[0];
    for (std::size_t par = 0; par < 10; ++par) {
        SCOPED_TRACE(par);
        const Cromossomo& pai2 = POPULACAO[sorteio() % 100];
        Cromossomo filho1 = pai2;
        Cromossomo filho2 = melhor;
        std::copy_n(melhor.begin(), 36, filho1.begin());
        std::copy_n(pai2.begin(), 36, filho2.begin());
        EXPECT_EQ(POPULACAO[100 + 2 * par], filho1);
        EXPECT_EQ(POPULACAO[101 + 2 * par], filho2);
    }

    for (std::size_t linha = 120; linha < 138; ++linha) {
        SCOPED_TRACE(linha);
        const Cromossomo& pai = POPULACAO[sorteio() % 100];
        const auto gene = static_cast<int>(sorteio() % 90);
        EXPECT_EQ(POPULACAO[linha], passeio_esperado(sorteio, inicio, pai, gene));
    }
    for (std::size_t linha = 138; linha < 1000; ++linha)
        ASSERT_EQ(POPULACAO[linha], passeio_esperado(sorteio, inicio, Cromossomo{})) << linha;
    EXPECT_EQ(sorteio, gerador);  // no other draw, no reseeding

    // What is known of the new rows is what replaying them gives; only the
    // crossover children are left to be replayed.
    for (std::size_t linha = 0; linha < 1000; ++linha) {
        SCOPED_TRACE(linha);
        const Avaliacao a = avaliacoes[linha];
        if (linha >= 100 && linha < 120) {
            EXPECT_EQ(a.aptidao, -1);
            continue;
        }
        const Avaliacao esperada = replay(inicio, POPULACAO[linha]);
        ASSERT_EQ(a.aptidao, esperada.aptidao);
        ASSERT_EQ(a.movimentos, esperada.movimentos);
    }
}

// Records as the search leaves them: the first (4 moves, 470) sorts last; the
// second (5 moves, 440) sorts first and its moves were kept; the third ties
// with it and sorts after it.
std::unique_ptr<Solucoes> registros_de_exemplo() {
    auto s = std::make_unique<Solucoes>();
    const int registros[][4] = {{4, 999, 3, 470}, {5, 17, 0, 440}, {3, 2, 40, 440}};
    for (const auto& [num, ind, gera, apt] : registros) {
        const auto k = static_cast<std::size_t>(s->cont_solucao++);
        s->num_mov[k] = num;
        s->ind_mov[k] = ind;
        s->gera_mov[k] = gera;
        s->apt_mov[k] = apt;
    }
    s->movimentos = comecando_com({0, 0, 0, 0, 2});
    s->melhor = 1;
    return s;
}

TEST(Relatorio, RecordsBestFirstThenTheMovesOfTheFirst) {
    const auto s = registros_de_exemplo();
    const auto antes = std::make_unique<Solucoes>(*s);
    std::ostringstream out;
    imprimir_solucoes(*s, out);
    EXPECT_EQ(s->apt_mov, antes->apt_mov);  // printed in order, not reordered
    EXPECT_EQ(s->num_mov, antes->num_mov);
    EXPECT_EQ(out.str(),
              "\n-------------  resolvido!!! ----------------------- \n"
              "\n-------- solucao [0]---------------- \n"
              "NUMERO DE MOVIMENTOS: 5\nNUMERO DO INDIVIDUO: 17\n"
              "NUMERO DA GERACAO: 0\nVALOR DA APTIDAO: 440\n"
              "\n-------- solucao [1]---------------- \n"
              "NUMERO DE MOVIMENTOS: 3\nNUMERO DO INDIVIDUO: 2\n"
              "NUMERO DA GERACAO: 40\nVALOR DA APTIDAO: 440\n"
              "\n-------- solucao [2]---------------- \n"
              "NUMERO DE MOVIMENTOS: 4\nNUMERO DO INDIVIDUO: 999\n"
              "NUMERO DA GERACAO: 3\nVALOR DA APTIDAO: 470\n"
              "\nMOV: [1] = MOV ->0\n"
              "\nMOV: [2] = MOV ->0\n"
              "\nMOV: [3] = MOV ->0\n"
              "\nMOV: [4] = MOV ->0\n"
              "\nMOV: [5] = MOV ->2\n"
              "\n---------------------------- acabou ---------------------------------------\n");
}

TEST(Relatorio, NoSolution) {
    Solucoes s;
    std::ostringstream out;
    imprimir_solucoes(s, out);
    EXPECT_EQ(out.str(),
              "\nNAO ENCONTREI SOLUCAO\n"
              "\n---------------------------- acabou ---------------------------------------\n");
}

// The loop written out plainly: generation 0 from the walks, then exactly
// 1500 bred generations numbered 1 to 1500, whatever was found, each seen by
// the observer once it is scored. The run must leave the same records and
// its generator in the same state.
TEST(Corrida, ScoresGenerationZeroThenBreeds1500Generations) {
    for (int escolha : {1, 2}) {
        SCOPED_TRACE(escolha);
        const Puzzle& inicio = menu(escolha);
        const auto run = nova_corrida(inicio, SEMENTE);
        std::ostringstream marcas_run;
        std::vector<int> vistas;
        evoluir(*run, marcas_run, [&](const Corrida& c) {
            vistas.push_back(c.geracao);
            ASSERT_EQ(c.PUZZLE, inicio);
        });
        std::vector<int> esperadas(1501);
        std::iota(esperadas.begin(), esperadas.end(), 0);
        EXPECT_EQ(vistas, esperadas);
        EXPECT_EQ(run->geracao, 1500);

        Populacao POPULACAO = nova_populacao();
        Populacao POP_AUX = nova_populacao();
        VetAptidao VET_APTIDAO{};
        auto ref = std::make_unique<Solucoes>();
        std::ostringstream marcas_ref;
        Gerador gerador(SEMENTE);
        populacao_inicial(inicio, POPULACAO, gerador);
        Avaliacoes avaliacoes = nada_avaliado();
        aptidao(POPULACAO, inicio, VET_APTIDAO, 0, *ref, avaliacoes, marcas_ref);
        for (int geracao = 1; geracao <= 1500; ++geracao) {
            operadores(inicio, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes, gerador);
            avaliacoes.fill(DESCONHECIDA);  // every row replayed: nothing taken on trust
            aptidao(POPULACAO, inicio, VET_APTIDAO, geracao, *ref, avaliacoes, marcas_ref);
        }

        EXPECT_EQ(run->gerador, gerador);
        EXPECT_EQ(run->POPULACAO, POPULACAO);
        EXPECT_EQ(run->VET_APTIDAO, VET_APTIDAO);
        EXPECT_EQ(marcas_run.str(), marcas_ref.str());
        const Solucoes& s = run->solucoes;
        ASSERT_EQ(s.cont_solucao, ref->cont_solucao);
        ASSERT_GT(s.cont_solucao, 0);
        const auto n = static_cast<std::ptrdiff_t>(s.cont_solucao);
        EXPECT_TRUE(std::equal(s.gera_mov.begin(), s.gera_mov.begin() + n, ref->gera_mov.begin()));
        EXPECT_TRUE(std::equal(s.ind_mov.begin(), s.ind_mov.begin() + n, ref->ind_mov.begin()));
        EXPECT_TRUE(std::equal(s.apt_mov.begin(), s.apt_mov.begin() + n, ref->apt_mov.begin()));
        if (escolha == 1) {
            // One chromosome in three starts with the solving move.
            EXPECT_EQ(s.gera_mov[0], 0);
            EXPECT_EQ(s.apt_mov[static_cast<std::size_t>(n - 1)], 0);
        } else {
            EXPECT_GT(s.gera_mov[static_cast<std::size_t>(n - 1)], 1);
        }
    }
}

// A run is its seed and its board: two runs of one seed agree generation by
// generation, even when another run's generations are made between theirs.
TEST(Corrida, RunsOfOneSeedAgreeWhateverRunsBesideThem) {
    const auto sozinha = nova_corrida(menu(8), SEMENTE);
    const auto a = nova_corrida(menu(8), SEMENTE);
    const auto b = nova_corrida(menu(2), SEMENTE + 1);
    std::ostringstream marcas_sozinha, marcas_a, marcas_b;
    primeira_geracao(*sozinha, marcas_sozinha);
    primeira_geracao(*a, marcas_a);
    primeira_geracao(*b, marcas_b);
    for (int geracao = 1; geracao <= 40; ++geracao) {
        proxima_geracao(*sozinha, marcas_sozinha);
        proxima_geracao(*b, marcas_b);
        proxima_geracao(*a, marcas_a);
        ASSERT_EQ(a->POPULACAO, sozinha->POPULACAO) << geracao;
        ASSERT_EQ(a->VET_APTIDAO, sozinha->VET_APTIDAO) << geracao;
    }
    EXPECT_EQ(a->gerador, sozinha->gerador);
    EXPECT_EQ(marcas_a.str(), marcas_sozinha.str());
}

std::uint64_t relogio_parado() {
    return 1765800000;
}

std::uint64_t relogio_adiante() {
    return 1765800001;
}

// Without a fixed seed a run's seed is the clock's reading; a fixed seed
// wins over the clock.
TEST(Aleatorio, WithoutAFixedSeedTheClockSeeds) {
    fixar_semente(std::nullopt);
    usar_relogio(relogio_parado);
    const std::uint64_t a = semente_da_corrida();
    usar_relogio(relogio_adiante);
    const std::uint64_t b = semente_da_corrida();
    fixar_semente(7);
    const std::uint64_t c = semente_da_corrida();
    fixar_semente(std::nullopt);
    usar_relogio(relogio_do_sistema);
    EXPECT_EQ(a, relogio_parado());
    EXPECT_EQ(b, relogio_adiante());
    EXPECT_EQ(c, 7u);
}

// The clock is read at its full resolution: runs started a moment apart differ.
TEST(Aleatorio, TheClockTicksWithinASecond) {
    fixar_semente(std::nullopt);
    const std::uint64_t antes = semente_da_corrida();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const std::uint64_t depois = semente_da_corrida();
    EXPECT_GE(depois - antes, 2'000'000u) << "not nanoseconds";
}

// Everything flushed as it happens, so that a person sees the search advance.
class Instantaneos : public std::stringbuf {
  public:
    std::vector<std::string> vistos;  // the whole text at each flush

  protected:
    int sync() override {
        vistos.push_back(str());
        return 0;
    }
};

TEST_F(Evolver, ProgressIsFlushedAsItIsMade) {
    std::istringstream in("6\n");  // several records with this seed
    Instantaneos instantaneos;
    std::ostream out(&instantaneos);
    std::ostringstream err;
    ASSERT_EQ(executar_evolver(in, out, err, -1), 0);
    const auto& vistos = instantaneos.vistos;
    const auto termina_em = [&](const std::string& fim) {
        return std::any_of(vistos.begin(), vistos.end(), [&](const std::string& v) {
            return v.size() >= fim.size() && v.compare(v.size() - fim.size(), fim.size(), fim) == 0;
        });
    };
    EXPECT_TRUE(termina_em("-----------------------------\nresolvendo..."));
    EXPECT_TRUE(termina_em("resolvendo...\nAchei!!!\n1"));
    EXPECT_TRUE(termina_em("resolvendo...\nAchei!!!\n1\t2"));
}

// A stream whose every write fails, as on a full disk.
class SaidaQueFalha : public std::streambuf {
  protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    int sync() override { return -1; }
};

int leituras_do_relogio = 0;

std::uint64_t relogio_contado() {
    ++leituras_do_relogio;
    return 1765800000;
}

TEST_F(Evolver, NoSearchOnceTheOutputHasFailed) {
    // A search would seed itself from the clock first.
    fixar_semente(std::nullopt);
    usar_relogio(relogio_contado);
    leituras_do_relogio = 0;
    std::istringstream in("2\n");
    SaidaQueFalha falha;
    std::ostream out(&falha);
    std::ostringstream err;
    EXPECT_EQ(executar_evolver(in, out, err, -1), 1);
    usar_relogio(relogio_do_sistema);
    EXPECT_EQ(leituras_do_relogio, 0) << "a search was seeded";
}

}  // namespace
