// The searches between the blind and the genetic one, each against a plain
// transcription of its rule (maps and sets keyed by the board, a deque, a
// frontier ordered by a set), the optimum of a plain breadth-first table over
// every board, and hand-worked figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "board/posicao.h"
#include "oito/buscas/aprofundamento.h"
#include "oito/buscas/heuristicas.h"
#include "oito/buscas/largura.h"
#include "oito/buscas/melhor_primeiro.h"
#include "oito/buscas/procura.h"
#include "oito/buscas/ramificacao.h"

// Found by the printer of the assertions, next to Procura.
void PrintTo(const Procura& r, std::ostream* os) {
    *os << "{resolvido " << r.resolvido << ", esgotado " << r.orcamento_esgotado << ", caminho "
        << testing::PrintToString(r.caminho) << ", gerados " << r.gerados << ", expandidos "
        << r.expandidos << ", mantidos " << r.mantidos << "}";
}

namespace {

// The tests that run many boards use fewer under the sanitizers, where every
// step costs some ten times as much.
#ifdef OITO_SANITIZE
constexpr int ESCALA = 4;
#else
constexpr int ESCALA = 1;
#endif

const Puzzle OUTRO_OBJETIVO{{{1, 2, 3}, {4, 5, 6}, {7, 8, 0}}};
const PesosDoPasso OUTROS_PESOS{5, 3, 11};

int valor(const Puzzle& PUZZLE, int casa) {
    return PUZZLE[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)];
}

Puzzle ler(const char* digitos) {
    Puzzle PUZZLE{};
    for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = digitos[casa] - '0';
    return PUZZLE;
}

// ---- The estimates, from their definitions -------------------------------

struct Medidas {
    int trocadas = 0;              // the nine values
    int trocadas_sem_branco = 0;   // the tiles 1 to 8
    int manhattan = 0;             // the nine values
    int manhattan_sem_branco = 0;  // the tiles 1 to 8
    int inversoes = 0;             // the blank among the values
};

Medidas medir(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    std::array<int, 9> casa_no_objetivo{};
    for (int casa = 0; casa < 9; ++casa)
        casa_no_objetivo[static_cast<std::size_t>(valor(objetivo, casa))] = casa;
    const auto alvo = [&](int casa) {
        return casa_no_objetivo[static_cast<std::size_t>(valor(PUZZLE, casa))];
    };
    Medidas m;
    for (int casa = 0; casa < 9; ++casa) {
        const bool peca = valor(PUZZLE, casa) != 0;
        const int fora = alvo(casa) != casa;
        const int distancia =
            std::abs(alvo(casa) / 3 - casa / 3) + std::abs(alvo(casa) % 3 - casa % 3);
        m.trocadas += fora;
        m.manhattan += distancia;
        m.trocadas_sem_branco += peca ? fora : 0;
        m.manhattan_sem_branco += peca ? distancia : 0;
        // The left value's goal cell right after the right value's.
        m.inversoes += casa % 3 < 2 && alvo(casa) == alvo(casa + 1) + 1;
    }
    return m;
}

int estimativa_esperada(Heuristica h, const Puzzle& PUZZLE, const Puzzle& objetivo,
                        const PesosDoPasso& pesos) {
    const Medidas m = medir(PUZZLE, objetivo);
    switch (h) {
        case Heuristica::pecas_trocadas:
            return m.trocadas;
        case Heuristica::distancia_man:
            return m.manhattan;
        case Heuristica::inversoes:
            return m.inversoes;
        case Heuristica::trocadas_sem_branco:
            return m.trocadas_sem_branco;
        case Heuristica::manhattan_sem_branco:
            return m.manhattan_sem_branco;
        case Heuristica::passo:
            return pesos.trocadas * m.trocadas + pesos.manhattan * m.manhattan +
                   pesos.inversoes * m.inversoes;
    }
    return -1;
}

// ---- The searches, transcribed -------------------------------------------

// The boards the legal moves make, in move-code order.
std::vector<std::pair<int, Puzzle>> filhos(const Puzzle& PUZZLE) {
    std::vector<std::pair<int, Puzzle>> f;
    for (int mov = CIMA; mov <= DIREITA; ++mov) {
        Puzzle filho = PUZZLE;
        if (jogar(filho, mov)) f.emplace_back(mov, filho);
    }
    return f;
}

// For each board, the board it was reached from and the move; -1 for the start.
using Vindas = std::map<Puzzle, std::pair<Puzzle, int>>;

std::vector<int> caminho_ate(const Vindas& vindas, Puzzle PUZZLE) {
    std::vector<int> caminho;
    for (auto v = vindas.at(PUZZLE); v.second >= 0; v = vindas.at(PUZZLE)) {
        caminho.push_back(v.second);
        PUZZLE = v.first;
    }
    std::reverse(caminho.begin(), caminho.end());
    return caminho;
}

Procura largura_transcrita(const Puzzle& partida, const Puzzle& objetivo) {
    Procura r;
    Vindas vistos{{partida, {partida, -1}}};
    std::deque<Puzzle> fila{partida};
    while (!fila.empty()) {
        const Puzzle PUZZLE = fila.front();
        fila.pop_front();
        if (PUZZLE == objetivo) {
            r.resolvido = true;
            r.caminho = caminho_ate(vistos, PUZZLE);
            break;
        }
        ++r.expandidos;
        for (const auto& [mov, filho] : filhos(PUZZLE)) {
            ++r.gerados;
            if (vistos.count(filho) != 0) continue;
            vistos[filho] = {PUZZLE, mov};
            fila.push_back(filho);
        }
    }
    r.mantidos = vistos.size();
    return r;
}

struct NaFronteira {
    int g = 0;
    int h = 0;
    std::uint64_t gerado = 0;  // when it was generated (or took the entry over)
    Puzzle pai{};
    int mov = -1;
};

Procura melhor_primeiro_transcrito(const Puzzle& partida, Ordem ordem, Heuristica heuristica,
                                   const Puzzle& objetivo, const PesosDoPasso& pesos) {
    const auto f = [ordem](const NaFronteira& e) {
        return ordem == Ordem::a_estrela ? e.g + e.h : e.h;
    };
    // Least f, then least h, then the first generated.
    using Chave = std::tuple<int, int, std::uint64_t, Puzzle>;
    const auto chave = [&f](const NaFronteira& e, const Puzzle& PUZZLE) {
        return Chave{f(e), e.h, e.gerado, PUZZLE};
    };
    std::set<Chave> ordenada;
    std::map<Puzzle, NaFronteira> fronteira;
    Vindas fechados;
    const auto entrar = [&](const Puzzle& PUZZLE, const NaFronteira& e) {
        fronteira[PUZZLE] = e;
        ordenada.insert(chave(e, PUZZLE));
    };
    entrar(partida, {0, estimativa_esperada(heuristica, partida, objetivo, pesos), 0, partida, -1});
    Procura r;
    while (!ordenada.empty()) {
        const Puzzle PUZZLE = std::get<3>(*ordenada.begin());
        ordenada.erase(ordenada.begin());
        const NaFronteira e = fronteira.at(PUZZLE);
        fronteira.erase(PUZZLE);
        fechados[PUZZLE] = {e.pai, e.mov};
        if (PUZZLE == objetivo) {
            r.resolvido = true;
            r.caminho = caminho_ate(fechados, PUZZLE);
            break;
        }
        ++r.expandidos;
        for (const auto& [mov, filho] : filhos(PUZZLE)) {
            ++r.gerados;
            if (fechados.count(filho) != 0) continue;
            const NaFronteira novo{e.g + 1, estimativa_esperada(heuristica, filho, objetivo, pesos),
                                   r.gerados, PUZZLE, mov};
            const auto antigo = fronteira.find(filho);
            if (antigo != fronteira.end()) {
                if (ordem == Ordem::guloso || novo.g >= antigo->second.g) continue;
                ordenada.erase(chave(antigo->second, filho));
            }
            entrar(filho, novo);
        }
    }
    r.mantidos = fechados.size() + fronteira.size();
    return r;
}

// One depth-limited round after another, the path kept as a list of boards.
struct AprofundamentoTranscrito {
    std::uint64_t orcamento;
    Puzzle objetivo;
    Procura r;
    std::vector<Puzzle> trilha;  // from the start to the board visited
    std::vector<int> movimentos;
    bool cortado = false;  // the round's limit stopped a board short

    // True when the search ends here: the goal, or the budget spent.
    bool visitar(const Puzzle& PUZZLE, std::size_t limite) {
        trilha.push_back(PUZZLE);
        r.mantidos = std::max<std::uint64_t>(r.mantidos, trilha.size());
        if (PUZZLE == objetivo) {
            r.resolvido = true;
            r.caminho = movimentos;
            return true;
        }
        if (trilha.size() - 1 == limite) {
            cortado = true;
        } else {
            ++r.expandidos;
            for (const auto& [mov, filho] : filhos(PUZZLE)) {
                if (r.gerados == orcamento) {
                    r.orcamento_esgotado = true;
                    return true;
                }
                ++r.gerados;
                if (std::find(trilha.begin(), trilha.end(), filho) != trilha.end()) continue;
                movimentos.push_back(mov);
                if (visitar(filho, limite)) return true;
                movimentos.pop_back();
            }
        }
        trilha.pop_back();
        return false;
    }
};

Procura aprofundamento_transcrito(const Puzzle& partida, std::uint64_t orcamento,
                                  const Puzzle& objetivo) {
    AprofundamentoTranscrito busca{orcamento, objetivo, {}, {}, {}};
    for (std::size_t limite = 0;; ++limite) {
        busca.cortado = false;
        if (busca.visitar(partida, limite) || !busca.cortado) break;
    }
    return busca.r;
}

// ---- Boards ---------------------------------------------------------------

// Every board solvable toward a goal by its distance, from a plain
// breadth-first search out of the goal (moves are reversible), with the
// distances kept by the board's rank.
struct Tabela {
    std::vector<int> distancia = std::vector<int>(PERMUTACOES, -1);
    std::vector<std::vector<Puzzle>> por_distancia;

    int de(const Puzzle& PUZZLE) const {
        return distancia[static_cast<std::size_t>(posicao(PUZZLE))];
    }
};

Tabela por_largura(const Puzzle& objetivo) {
    Tabela t;
    t.distancia[static_cast<std::size_t>(posicao(objetivo))] = 0;
    std::deque<Puzzle> fila{objetivo};
    while (!fila.empty()) {
        const Puzzle PUZZLE = fila.front();
        fila.pop_front();
        const int d = t.de(PUZZLE);
        if (t.por_distancia.size() == static_cast<std::size_t>(d)) t.por_distancia.emplace_back();
        t.por_distancia[static_cast<std::size_t>(d)].push_back(PUZZLE);
        for (const auto& [mov, filho] : filhos(PUZZLE)) {
            int& dele = t.distancia[static_cast<std::size_t>(posicao(filho))];
            if (dele >= 0) continue;
            dele = d + 1;
            fila.push_back(filho);
        }
    }
    return t;
}

const Tabela& tabela(const Puzzle& objetivo) {
    static std::map<Puzzle, Tabela> tabelas;
    auto achada = tabelas.find(objetivo);
    if (achada == tabelas.end()) achada = tabelas.emplace(objetivo, por_largura(objetivo)).first;
    return achada->second;
}

// Boards drawn with a fixed seed: first a distance from 0 to `maxima`, then a
// board at that distance, so that shallow and deep boards come alike.
std::vector<Puzzle> sorteados(const Puzzle& objetivo, int quantos, int maxima, unsigned semente) {
    const Tabela& t = tabela(objetivo);
    std::mt19937 gerador(semente);
    std::vector<Puzzle> tabuleiros;
    for (int i = 0; i < quantos; ++i) {
        const auto& ali = t.por_distancia[std::uniform_int_distribution<std::size_t>(
            0, static_cast<std::size_t>(maxima))(gerador)];
        tabuleiros.push_back(
            ali[std::uniform_int_distribution<std::size_t>(0, ali.size() - 1)(gerador)]);
    }
    return tabuleiros;
}

// Boards drawn uniformly among all the solvable ones: most lie 20 to 26 moves away.
std::vector<Puzzle> uniformes(const Puzzle& objetivo, int quantos, unsigned semente) {
    const Tabela& t = tabela(objetivo);
    std::vector<Puzzle> todos;
    for (const auto& ali : t.por_distancia) todos.insert(todos.end(), ali.begin(), ali.end());
    std::mt19937 gerador(semente);
    std::uniform_int_distribution<std::size_t> sorteio(0, todos.size() - 1);
    std::vector<Puzzle> tabuleiros;
    for (int i = 0; i < quantos; ++i) tabuleiros.push_back(todos[sorteio(gerador)]);
    return tabuleiros;
}

bool leva_ao(Puzzle PUZZLE, const std::vector<int>& caminho, const Puzzle& objetivo) {
    for (int mov : caminho)
        if (!jogar(PUZZLE, mov)) return false;
    return PUZZLE == objetivo;
}

// Two tiles exchanged (both goals hold tiles in the first two cells of the
// last row): the other half of the boards.
Puzzle sem_solucao(Puzzle PUZZLE) {
    std::swap(PUZZLE[2][0], PUZZLE[2][1]);
    return PUZZLE;
}

// ---- The estimates ------------------------------------------------------

TEST(Heuristicas, NamesReadBackAndOnlyTheTwoWithoutTheBlankAreAdmissible) {
    for (std::size_t i = 0; i < HEURISTICAS.size(); ++i) {
        EXPECT_EQ(nome_da_heuristica(HEURISTICAS[i]), NOMES_HEURISTICAS[i]);
        EXPECT_EQ(ler_heuristica(NOMES_HEURISTICAS[i]), HEURISTICAS[i]);
    }
    EXPECT_EQ(NOMES_HEURISTICAS, (std::array<std::string_view, 6>{
                                     "pecas_trocadas", "distancia_man", "inversoes",
                                     "trocadas_sem_branco", "manhattan_sem_branco", "passo"}));
    for (const char* nome : {"", "manhattan", "Passo", "passo ", "distancia_man2"})
        EXPECT_EQ(ler_heuristica(nome), std::nullopt) << nome;
    std::vector<Heuristica> admissiveis;
    std::copy_if(HEURISTICAS.begin(), HEURISTICAS.end(), std::back_inserter(admissiveis),
                 admissivel);
    EXPECT_EQ(admissiveis, (std::vector<Heuristica>{Heuristica::trocadas_sem_branco,
                                                    Heuristica::manhattan_sem_branco}));
}

TEST(Heuristicas, HandWorkedBoards) {
    struct Caso {
        const char* tabuleiro;
        Puzzle objetivo;
        PesosDoPasso pesos;
        std::array<int, 6> esperado;  // in the order of HEURISTICAS
    };
    const std::vector<Caso> casos{
        {"012345678", OBJETIVO, {}, {0, 0, 0, 0, 0, 0}},
        {"123456780", OBJETIVO, {}, {9, 16, 0, 8, 12, 612}},
        // The blank's pair "1 0" is in reverse goal order.
        {"102345678", OBJETIVO, {}, {2, 2, 1, 1, 1, 110}},
        // "3 2": 3's goal cell comes right after 2's, across the goal's rows.
        {"032145678", OBJETIVO, {}, {2, 4, 1, 2, 4, 146}},
        {"210543876", OBJETIVO, {}, {6, 12, 6, 5, 10, 444}},
        {"210543876", OBJETIVO, OUTROS_PESOS, {6, 12, 6, 5, 10, 132}},
        {"123456780", OUTRO_OBJETIVO, {}, {0, 0, 0, 0, 0, 0}},
        {"123456708", OUTRO_OBJETIVO, {}, {2, 2, 1, 1, 1, 110}},
        {"012345678", OUTRO_OBJETIVO, {}, {9, 16, 0, 8, 12, 612}},
    };
    for (const Caso& c : casos)
        for (std::size_t i = 0; i < HEURISTICAS.size(); ++i)
            EXPECT_EQ(estimativa(HEURISTICAS[i], ler(c.tabuleiro), c.objetivo, c.pesos),
                      c.esperado[i])
                << c.tabuleiro << " " << NOMES_HEURISTICAS[i];
}

// Any arrangement of the nine values, solvable or not.
TEST(Heuristicas, EachAsDefinedOnRandomBoards) {
    std::mt19937 gerador(7);
    std::array<int, 9> valores{0, 1, 2, 3, 4, 5, 6, 7, 8};
    int errados = 0;
    for (int i = 0; i < 1000; ++i) {
        std::shuffle(valores.begin(), valores.end(), gerador);
        Puzzle PUZZLE{};
        for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
        for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO})
            for (const PesosDoPasso& pesos : {PesosDoPasso{}, OUTROS_PESOS})
                for (Heuristica h : HEURISTICAS)
                    errados += estimativa(h, PUZZLE, objetivo, pesos) !=
                               estimativa_esperada(h, PUZZLE, objetivo, pesos);
    }
    EXPECT_EQ(errados, 0);
}

// ---- The effective branching factor ---------------------------------------

TEST(Ramificacao, HandWorkedCases) {
    struct Caso {
        std::uint64_t gerados;
        int profundidade;
        std::optional<double> esperado;
    };
    const std::vector<Caso> casos{
        // 1 + b + b^2 = N + 1: b = (-1 + sqrt(4N + 1)) / 2.
        {5, 2, 1.791},
        {6, 2, 2.0},
        {7, 2, 2.193},
        {10, 2, 2.702},
        // One move deep, b* is N itself; N = d, a path alone, b* is 1.
        {1, 1, 1.0},
        {4, 1, 4.0},
        {181440, 1, 181440.0},
        {2, 2, 1.0},
        {12, 12, 1.0},
        {31, 31, 1.0},
        // Solved by bisection to a millionth: 1.916729, 1.422015, 3.422079,
        // 1.482691, 1.470310, 1.905001.
        {52, 5, 1.917},
        {227, 12, 1.422},
        {3644035, 12, 3.422},
        {39135, 24, 1.483},
        {483840, 31, 1.470},
        {1000000000, 31, 1.905},
        // No tree to measure, or no path of d moves among the nodes.
        {0, 0, std::nullopt},
        {10, 0, std::nullopt},
        {0, 1, std::nullopt},
        {1, 2, std::nullopt},
        {11, 12, std::nullopt},
        {30, 31, std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "N " << c.gerados << ", d " << c.profundidade);
        const std::optional<double> b = ramificacao_efetiva(c.gerados, c.profundidade);
        ASSERT_EQ(b.has_value(), c.esperado.has_value());
        if (b) {
            EXPECT_DOUBLE_EQ(*b, *c.esperado);
        }
    }
}

// ---- Counts by hand -------------------------------------------------------

TEST(Procuras, TheGoalItselfIsNeitherExpandedNorCounted) {
    const Procura na_partida{true, false, {}, 0, 0, 1};
    for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO}) {
        EXPECT_EQ(busca_em_largura(objetivo, objetivo), na_partida);
        EXPECT_EQ(aprofundamento_iterativo(objetivo, 0, objetivo), na_partida);
        EXPECT_EQ(aprofundamento_iterativo(objetivo, ORCAMENTO_PADRAO, objetivo), na_partida);
        for (Ordem ordem : {Ordem::guloso, Ordem::a_estrela})
            for (Heuristica h : HEURISTICAS)
                EXPECT_EQ(melhor_primeiro(objetivo, ordem, h, objetivo), na_partida);
    }
}

// "1 0 2 / 3 4 5 / 6 7 8": the blank's children down (cell 4), left (the
// goal) and right (cell 2), generated 1, 2 and 3.
TEST(Procuras, OneMoveAwayCountedByHand) {
    const Puzzle PUZZLE = ler("102345678");
    const std::vector<int> esquerda{ESQUERDA};
    // Breadth first expands the start and the board below it (4 children, its
    // parent dropped) before it takes the goal off the queue.
    EXPECT_EQ(busca_em_largura(PUZZLE), (Procura{true, false, esquerda, 7, 2, 7}));
    // Round 0 expands nothing; round 1 the start, visiting the board below
    // (at the limit) and then the goal.
    EXPECT_EQ(aprofundamento_iterativo(PUZZLE, ORCAMENTO_PADRAO),
              (Procura{true, false, esquerda, 2, 1, 2}));
    // Every estimate but inversoes is above 0 away from the goal: the goal
    // goes first. inversoes is 0 on the board below too, which ties with the
    // goal on f and on h and was generated first: it is expanded first, and
    // the goal next.
    const Procura primeiro_o_objetivo{true, false, esquerda, 3, 1, 4};
    const Procura primeiro_o_de_baixo{true, false, esquerda, 7, 2, 7};
    for (Ordem ordem : {Ordem::guloso, Ordem::a_estrela})
        for (Heuristica h : HEURISTICAS)
            EXPECT_EQ(melhor_primeiro(PUZZLE, ordem, h),
                      h == Heuristica::inversoes ? primeiro_o_de_baixo : primeiro_o_objetivo)
                << NOMES_HEURISTICAS[static_cast<std::size_t>(h)];
}

TEST(Procuras, UnsolvableBoardsExpandTheirWholeComponent) {
    // 20,160 boards of the component with the blank in each cell: 2 moves
    // from a corner, 3 from an edge, 4 from the centre.
    const Procura componente{false, false, {}, 20160 * (4 * 2 + 4 * 3 + 4), 181440, 181440};
    const Puzzle PUZZLE = sem_solucao(OBJETIVO);
    EXPECT_EQ(busca_em_largura(PUZZLE), componente);
    EXPECT_EQ(busca_em_largura(sem_solucao(OUTRO_OBJETIVO), OUTRO_OBJETIVO), componente);
    for (Heuristica h : {Heuristica::manhattan_sem_branco, Heuristica::inversoes})
        for (Ordem ordem : {Ordem::guloso, Ordem::a_estrela})
            EXPECT_EQ(melhor_primeiro(PUZZLE, ordem, h), componente);
    // Iterative deepening never ends a round uncut: its budget stops it.
    for (std::uint64_t orcamento : {0, 1, 2, 1000, 12345}) {
        SCOPED_TRACE(orcamento);
        const Procura r = aprofundamento_iterativo(PUZZLE, orcamento);
        EXPECT_EQ(r, aprofundamento_transcrito(PUZZLE, orcamento, OBJETIVO));
        EXPECT_TRUE(r.orcamento_esgotado);
        EXPECT_FALSE(r.resolvido);
        EXPECT_EQ(r.gerados, orcamento);
    }
}

// ---- Against the transcriptions -------------------------------------------

// Every field of the search under test against its transcription, and the
// path played to the goal no shorter than the optimum.
void confere(const Procura& obtido, const Procura& esperado, const Puzzle& PUZZLE,
             const Puzzle& objetivo, int& errados) {
    errados += obtido != esperado;
    EXPECT_EQ(obtido, esperado) << texto_tabuleiro(PUZZLE);
    EXPECT_TRUE(obtido.resolvido && leva_ao(PUZZLE, obtido.caminho, objetivo) &&
                obtido.caminho.size() >= static_cast<std::size_t>(tabela(objetivo).de(PUZZLE)))
        << texto_tabuleiro(PUZZLE);
}

struct Amostra {
    Puzzle objetivo;
    std::vector<Puzzle> tabuleiros;
};

// Boards for the searches whose cost grows with the whole ball around the
// goal: as many deep as shallow, up to `maxima` moves.
std::vector<Amostra> amostras(int quantos, int maxima) {
    return {{OBJETIVO, sorteados(OBJETIVO, quantos, maxima, 28)},
            {OUTRO_OBJETIVO, sorteados(OUTRO_OBJETIVO, quantos / 4, maxima, 82)}};
}

TEST(Procuras, BreadthFirstAsTranscribed) {
    int errados = 0;
    for (const auto& [objetivo, tabuleiros] : amostras(200 / ESCALA, 16))
        for (const Puzzle& PUZZLE : tabuleiros)
            confere(busca_em_largura(PUZZLE, objetivo), largura_transcrita(PUZZLE, objetivo),
                    PUZZLE, objetivo, errados);
    EXPECT_EQ(errados, 0);
}

// How many boards each search is checked on, and how deep: what one
// transcription costs. Greedy by inversoes, 0 on a large plateau of boards,
// wanders over some 100,000 of them from any start.
struct Caso {
    Ordem ordem;
    Heuristica heuristica;
    PesosDoPasso pesos;
    int quantos;
    int maxima;
};

void melhor_primeiro_como_transcrito(const Caso& c) {
    SCOPED_TRACE(NOMES_HEURISTICAS[static_cast<std::size_t>(c.heuristica)]);
    int errados = 0;
    for (const auto& [objetivo, tabuleiros] : amostras(c.quantos / ESCALA, c.maxima))
        for (const Puzzle& PUZZLE : tabuleiros)
            confere(melhor_primeiro(PUZZLE, c.ordem, c.heuristica, objetivo, c.pesos),
                    melhor_primeiro_transcrito(PUZZLE, c.ordem, c.heuristica, objetivo, c.pesos),
                    PUZZLE, objetivo, errados);
    EXPECT_EQ(errados, 0);
}

TEST(Procuras, GreedyAsTranscribed) {
    const Ordem g = Ordem::guloso;
    for (const Caso& c : std::vector<Caso>{{g, Heuristica::pecas_trocadas, {}, 200, 31},
                                           {g, Heuristica::distancia_man, {}, 200, 31},
                                           {g, Heuristica::inversoes, {}, 8, 12},
                                           {g, Heuristica::trocadas_sem_branco, {}, 200, 31},
                                           {g, Heuristica::manhattan_sem_branco, {}, 200, 31},
                                           {g, Heuristica::passo, {}, 200, 31},
                                           {g, Heuristica::passo, OUTROS_PESOS, 200, 31}})
        melhor_primeiro_como_transcrito(c);
}

TEST(Procuras, AStarAsTranscribed) {
    const Ordem a = Ordem::a_estrela;
    for (const Caso& c : std::vector<Caso>{{a, Heuristica::pecas_trocadas, {}, 200, 20},
                                           {a, Heuristica::distancia_man, {}, 200, 24},
                                           {a, Heuristica::inversoes, {}, 100, 12},
                                           {a, Heuristica::trocadas_sem_branco, {}, 200, 20},
                                           {a, Heuristica::manhattan_sem_branco, {}, 200, 28},
                                           {a, Heuristica::passo, {}, 200, 31},
                                           {a, Heuristica::passo, OUTROS_PESOS, 200, 31}})
        melhor_primeiro_como_transcrito(c);
}

TEST(Procuras, IterativeDeepeningAsTranscribed) {
    int errados = 0;
    for (const auto& [objetivo, tabuleiros] : amostras(120 / ESCALA, 16))
        for (const Puzzle& PUZZLE : tabuleiros)
            confere(aprofundamento_iterativo(PUZZLE, ORCAMENTO_PADRAO, objetivo),
                    aprofundamento_transcrito(PUZZLE, ORCAMENTO_PADRAO, objetivo), PUZZLE, objetivo,
                    errados);
    EXPECT_EQ(errados, 0);
}

// A budget of exactly the nodes a solved run generates still solves it; one
// less stops it just before the goal would be generated.
TEST(Procuras, IterativeDeepeningStopsAtItsBudgetExactly) {
    for (const auto& [objetivo, tabuleiros] : amostras(24, 12)) {
        for (const Puzzle& PUZZLE : tabuleiros) {
            SCOPED_TRACE(texto_tabuleiro(PUZZLE));
            const Procura resolvido = aprofundamento_iterativo(PUZZLE, ORCAMENTO_PADRAO, objetivo);
            ASSERT_TRUE(resolvido.resolvido);
            const std::uint64_t n = resolvido.gerados;
            EXPECT_EQ(aprofundamento_iterativo(PUZZLE, n, objetivo), resolvido);
            if (n == 0) continue;
            const Procura cortado = aprofundamento_iterativo(PUZZLE, n - 1, objetivo);
            EXPECT_EQ(cortado, aprofundamento_transcrito(PUZZLE, n - 1, objetivo));
            EXPECT_FALSE(cortado.resolvido);
            EXPECT_TRUE(cortado.orcamento_esgotado);
            EXPECT_EQ(cortado.caminho, std::vector<int>{});
            EXPECT_EQ(cortado.gerados, n - 1);
            // The goal's parent was expanded before the goal was to be generated.
            EXPECT_EQ(cortado.expandidos, resolvido.expandidos);
            for (std::uint64_t orcamento : {std::uint64_t{0}, n / 2})
                EXPECT_EQ(aprofundamento_iterativo(PUZZLE, orcamento, objetivo),
                          aprofundamento_transcrito(PUZZLE, orcamento, objetivo));
        }
    }
}

// ---- Shortest paths, against the breadth-first table ----------------------

// Whether the path is one of the fewest moves and plays to the goal.
bool otimo(const Procura& r, const Puzzle& PUZZLE, const Puzzle& objetivo) {
    return r.resolvido && !r.orcamento_esgotado &&
           r.caminho.size() == static_cast<std::size_t>(tabela(objetivo).de(PUZZLE)) &&
           leva_ao(PUZZLE, r.caminho, objetivo);
}

// Every board at each distance listed.
std::vector<Puzzle> todos_a(const Puzzle& objetivo, std::initializer_list<int> distancias) {
    std::vector<Puzzle> tabuleiros;
    for (int d : distancias) {
        const auto& ali = tabela(objetivo).por_distancia[static_cast<std::size_t>(d)];
        tabuleiros.insert(tabuleiros.end(), ali.begin(), ali.end());
    }
    return tabuleiros;
}

// The table the optimum is read from: both goals reach half of the 9!
// arrangements, the farthest 31 moves away, two of them.
TEST(ShortestPaths, TheTableHoldsEveryBoardOnce) {
    for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO}) {
        const Tabela& t = tabela(objetivo);
        ASSERT_EQ(t.por_distancia.size(), 32u);
        EXPECT_EQ(t.por_distancia[31].size(), 2u);
        std::size_t todos = 0;
        for (const auto& ali : t.por_distancia) todos += ali.size();
        EXPECT_EQ(todos, 181440u);
        EXPECT_EQ(std::count(t.distancia.begin(), t.distancia.end(), -1), 181440);
    }
}

TEST(ShortestPaths, AStarWithManhattanDistanceFindsShortestPaths) {
    int errados = 0;
    for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO}) {
        std::vector<Puzzle> tabuleiros =
            uniformes(objetivo, (objetivo == OBJETIVO ? 2000 : 500) / ESCALA, 31);
        const std::vector<Puzzle> todos =
            todos_a(objetivo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 30, 31});
        tabuleiros.insert(tabuleiros.end(), todos.begin(), todos.end());
        for (const Puzzle& PUZZLE : tabuleiros)
            errados += !otimo(melhor_primeiro(PUZZLE, Ordem::a_estrela,
                                              Heuristica::manhattan_sem_branco, objetivo),
                              PUZZLE, objetivo);
    }
    EXPECT_EQ(errados, 0);
}

TEST(ShortestPaths, AStarWithMisplacedTilesAndBreadthFirstFindShortestPaths) {
    int errados = 0;
    for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO}) {
        std::vector<Puzzle> tabuleiros =
            uniformes(objetivo, (objetivo == OBJETIVO ? 100 : 25) / ESCALA, 13);
        const std::vector<Puzzle> todos =
            todos_a(objetivo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        tabuleiros.insert(tabuleiros.end(), todos.begin(), todos.end());
        for (const Puzzle& PUZZLE : tabuleiros) {
            errados += !otimo(melhor_primeiro(PUZZLE, Ordem::a_estrela,
                                              Heuristica::trocadas_sem_branco, objetivo),
                              PUZZLE, objetivo);
            errados += !otimo(busca_em_largura(PUZZLE, objetivo), PUZZLE, objetivo);
        }
    }
    EXPECT_EQ(errados, 0);
}

TEST(ShortestPaths, IterativeDeepeningFindsShortestPathsAtSmallDepths) {
    int errados = 0;
    for (const Puzzle& objetivo : {OBJETIVO, OUTRO_OBJETIVO}) {
        std::vector<Puzzle> tabuleiros = todos_a(objetivo, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const std::vector<Puzzle> mais_fundos = sorteados(objetivo, 40 / ESCALA, 20, 5);
        tabuleiros.insert(tabuleiros.end(), mais_fundos.begin(), mais_fundos.end());
        for (const Puzzle& PUZZLE : tabuleiros)
            errados += !otimo(aprofundamento_iterativo(PUZZLE, ORCAMENTO_PADRAO, objetivo), PUZZLE,
                              objetivo);
    }
    EXPECT_EQ(errados, 0);
}

}  // namespace
