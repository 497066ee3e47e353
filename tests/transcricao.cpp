/*
 * Runs a genetic search for move sequences that bring a 3x3 board to the goal. Each row of the
 * population is a list of move codes replayed from the start board; aptidao scores the rows and
 * records solutions, and operadores breeds the next rows from the sorted ones. nova_busca comes
 * first, then geracao_inicial, then geracao_seguinte as often as wanted, while relatorio only
 * reads the records. The steps share one Busca: its board is walked in place and put back after
 * each row, and its single generator makes the order of draws part of the result.
 */
#include "transcricao.h"

#include <cstdlib>

namespace transcricao {

namespace {

void copiar_puzzle(const Puzzle& de, Puzzle& para) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) para[i][j] = de[i][j];
}

bool eh_objetivo(const Busca& b, const Puzzle& PUZZLE) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (PUZZLE[i][j] != b.P.objetivo[i][j]) return false;
    return true;
}

// Where `valor` stands on the goal board, as row * 3 + column.
int casa_no_objetivo(const Busca& b, int valor) {
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (b.P.objetivo[i][j] == valor) return 3 * i + j;
    // Reached only for a value the goal board does not hold; a board with the goal's nine values
    // never gets here.
    return -1;
}

int trocadas(const Busca& b, const Puzzle& PUZZLE) {
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (PUZZLE[i][j] != b.P.objetivo[i][j]) cont = cont + 1;
    return cont;
}

// The blank counts like a tile. With the default goal, a board with only 0 and 1 swapped in the
// top row gives 2: each stands one column from its cell.
int manhattan(const Busca& b, const Puzzle& PUZZLE) {
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const int casa = casa_no_objetivo(b, PUZZLE[i][j]);
            cont = cont + std::abs(i - casa / 3) + std::abs(j - casa % 3);
        }
    return cont;
}

// Neighbours in a row standing in reverse goal order: the left one's goal
// cell comes right after the right one's.
int invertidas(const Busca& b, const Puzzle& PUZZLE) {
    // Cells are compared by number across the whole goal board, so with the default goal the pair
    // 3 2 counts just as 2 1 does. The goal board itself gives 0.
    int cont = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            if (casa_no_objetivo(b, PUZZLE[i][j]) == casa_no_objetivo(b, PUZZLE[i][j + 1]) + 1)
                cont = cont + 1;
    return cont;
}

// Each call takes exactly one draw, even when `quantidade` is 1, so an added or dropped call
// shifts every later choice of the run. `quantidade` is the divisor and must be above 0.
int sortear(Busca& b, int quantidade) {
    return static_cast<int>(b.gerador() % static_cast<std::uint32_t>(quantidade));
}

}  // namespace

std::unique_ptr<Busca> nova_busca(const Puzzle& inicio, std::uint64_t semente,
                                  const Parametros& P) {
    auto b = std::make_unique<Busca>();
    b->P = P;
    const int QTD_INDIVIDUOS = P.individuos;
    const int QTD_GENES = P.genes;
    copiar_puzzle(inicio, b->PUZZLE);
    // The row pointers set below point into this block, so it must not be resized afterwards, and
    // a copied Busca would still point at the original's rows. By default it holds 2 * 1000 * 90 =
    // 180000 genes, with POP_AUX starting at 90000.
    b->LINHAS.assign(static_cast<std::size_t>(2 * QTD_INDIVIDUOS * QTD_GENES), 0);
    b->POPULACAO.resize(static_cast<std::size_t>(QTD_INDIVIDUOS));
    b->POP_AUX.resize(static_cast<std::size_t>(QTD_INDIVIDUOS));
    b->VET_APTIDAO.resize(static_cast<std::size_t>(QTD_INDIVIDUOS));
    b->movimentos.resize(static_cast<std::size_t>(QTD_GENES));
    for (int i = 0; i < QTD_INDIVIDUOS; ++i) {
        b->POPULACAO[i] = &b->LINHAS[static_cast<std::size_t>(i * QTD_GENES)];
        b->POP_AUX[i] = &b->LINHAS[static_cast<std::size_t>((QTD_INDIVIDUOS + i) * QTD_GENES)];
    }
    b->cont_solucao = 0;
    b->geracao = 0;
    b->gerador.seed(semente);
    return b;
}

int sortear_movimento(Busca& b, Puzzle& PUZZLE) {
    int linha = 0;
    int coluna = 0;
    posicao_zero(PUZZLE, linha, coluna);
    // A blank at row 0, column 0 leaves MOV = {1, 3} and cont = 2, so an even draw gives 1 and an
    // odd one 3. At least two moves fit any blank position, so the draw never divides by 0.
    int MOV[4];
    int cont = 0;
    if (linha != 0) MOV[cont++] = 0;
    if (linha != 2) MOV[cont++] = 1;
    if (coluna != 0) MOV[cont++] = 2;
    if (coluna != 2) MOV[cont++] = 3;
    const int aux1 = sortear(b, cont);
    trocar(PUZZLE, MOV[aux1], linha, coluna);
    return MOV[aux1];
}

void populacao_inicial(Busca& b) {
    const int QTD_INDIVIDUOS = b.P.individuos;
    const int QTD_GENES = b.P.genes;
    Puzzle PUZZLE_AUX;
    copiar_puzzle(b.PUZZLE, PUZZLE_AUX);
    for (int i = 0; i < QTD_INDIVIDUOS; ++i) {
        for (int j = 0; j < QTD_GENES; ++j) b.POPULACAO[i][j] = sortear_movimento(b, b.PUZZLE);
        // Without this the next row would start its walk where this one ended.
        copiar_puzzle(PUZZLE_AUX, b.PUZZLE);
    }
}

// A row's fitness adds up the weighted distances after each gene, not just those of its last
// board. Once the goal is met the board stays there and the remaining genes add 0, so rows that
// get there early score low.
void aptidao(Busca& b, std::ostream& out) {
    const int QTD_INDIVIDUOS = b.P.individuos;
    const int QTD_GENES = b.P.genes;
    Puzzle PUZZLE_AUX;
    copiar_puzzle(b.PUZZLE, PUZZLE_AUX);
    for (int i = 0; i < QTD_INDIVIDUOS; ++i) {
        bool achei = false;
        int mov_achei = 0;
        int cont = 0;
        for (int j = 0; j < QTD_GENES; ++j) {
            if (!achei) {
                const int mov = b.POPULACAO[i][j];
                int linha = 0;
                int coluna = 0;
                posicao_zero(b.PUZZLE, linha, coluna);
                trocar(b.PUZZLE, mov, linha, coluna);
                achei = eh_objetivo(b, b.PUZZLE);
                if (achei) mov_achei = j;
            }
            // With the default weights and goal, a board with only 0 and 1 swapped in the top row
            // adds 36 * 2 + 18 * 2 + 2 * 1 = 110.
            const int aux1 = b.P.peso_trocadas * trocadas(b, b.PUZZLE);
            const int aux2 = b.P.peso_manhattan * manhattan(b, b.PUZZLE);
            const int aux3 = b.P.peso_inversoes * invertidas(b, b.PUZZLE);
            cont = cont + aux1 + aux2 + aux3;
        }
        b.VET_APTIDAO[i] = cont;
        if (achei) {
            const int n = mov_achei + 1;
            const int k = b.cont_solucao;
            // The comparison is with the latest record, not the best, and either a lower fitness
            // or fewer moves is enough: after a record of 5000 in 40 moves, a row of 6000 in 30 is
            // recorded too. Testing k == 0 first keeps k - 1 from going below the arrays.
            const bool registra = k == 0 || cont < b.apt_mov[k - 1] || n < b.num_mov[k - 1];
            // Room for 10000 records: none is made beyond them.
            if (registra && k < QTD_REGISTROS) {
                for (int w = 0; w < n; ++w) b.movimentos[w] = b.POPULACAO[i][w];
                b.num_mov[k] = n;
                b.ind_mov[k] = i;
                b.gera_mov[k] = b.geracao;
                b.apt_mov[k] = cont;
                // The next record overwrites movimentos, so these n moves are copied out, landing
                // at the same index k as the four arrays.
                b.MOVIMENTOS_REGISTRO.emplace_back(b.movimentos.begin(), b.movimentos.begin() + n);
                b.cont_solucao = k + 1;
                if (b.cont_solucao == 1) {
                    out << "\nAchei!!!\n" << b.cont_solucao;
                } else {
                    out << "\t" << b.cont_solucao;
                }
            }
        }
        copiar_puzzle(PUZZLE_AUX, b.PUZZLE);
    }
}

// Moving a row moves its row pointer, not its genes: each row ends up
// holding the same genes as if they had been copied, at a fraction of the
// cost (a whole population can take half a million moves).
void ordena(Busca& b) {
    const int QTD_INDIVIDUOS = b.P.individuos;
    for (int i = 1; i < QTD_INDIVIDUOS; ++i) {
        const int aux = b.VET_APTIDAO[i];
        const apontador VET_AUX = b.POPULACAO[i];
        int j = i - 1;
        // The strict > keeps rows of equal fitness in their earlier order, which can decide who
        // falls inside the elite.
        while (j >= 0 && b.VET_APTIDAO[j] > aux) {
            b.VET_APTIDAO[j + 1] = b.VET_APTIDAO[j];
            b.POPULACAO[j + 1] = b.POPULACAO[j];
            j = j - 1;
        }
        b.VET_APTIDAO[j + 1] = aux;
        b.POPULACAO[j + 1] = VET_AUX;
    }
}

// Ranks by VET_APTIDAO, so aptidao must have scored the present rows first. qtd_crom + 2 *
// qtd_cross + mutacao must not exceed individuos, or the builds run past the last row; the
// defaults take 100 + 20 + 18 = 138 of 1000.
void operadores(Busca& b) {
    const int QTD_INDIVIDUOS = b.P.individuos;
    const int QTD_GENES = b.P.genes;
    const int qtd_crom = b.P.qtd_crom;
    const int cross = b.P.cross;
    const int qtd_cross = b.P.qtd_cross;
    const int qtd_mut = 1;
    const int mutacao = b.P.mutacao;

    // 1. Ranking.
    ordena(b);

    // 2. Elite.
    for (int i = 0; i < qtd_crom; ++i)
        for (int j = 0; j < QTD_GENES; ++j) b.POP_AUX[i][j] = b.POPULACAO[i][j];
    int inicio = qtd_crom;

    // 3. Crossover.
    for (int h = 0; h < qtd_cross; ++h) {
        const int pai1 = 0;
        // Row 0, the best after ranking, is a parent in every pair. The draw can give 0 as well,
        // and then both children are copies of that row.
        const int pai2 = sortear(b, qtd_crom);
        std::vector<int> VET_AUX1(static_cast<std::size_t>(QTD_GENES));
        std::vector<int> VET_AUX2(static_cast<std::size_t>(QTD_GENES));
        for (int j = 0; j < cross; ++j) {
            VET_AUX1[j] = b.POP_AUX[pai1][j];
            VET_AUX2[j] = b.POP_AUX[pai2][j];
        }
        // By default the first child has genes 0 to 35 from pai1 and 36 to 89 from pai2, the
        // second the reverse.
        for (int j = cross; j < QTD_GENES; ++j) {
            VET_AUX1[j] = b.POP_AUX[pai2][j];
            VET_AUX2[j] = b.POP_AUX[pai1][j];
        }
        for (int j = 0; j < QTD_GENES; ++j) {
            b.POP_AUX[inicio][j] = VET_AUX1[j];
            b.POP_AUX[inicio + 1][j] = VET_AUX2[j];
        }
        inicio = inicio + 2;
    }

    // 4. Mutation: every build gets a row of its own.
    Puzzle PUZZLE_AUX;
    copiar_puzzle(b.PUZZLE, PUZZLE_AUX);
    for (int passe = 0; passe < qtd_mut; ++passe) {
        for (int m = 0; m < mutacao; ++m) {
            const int crom = sortear(b, qtd_crom);
            for (int j = 0; j < QTD_GENES; ++j) b.POP_AUX[inicio][j] = b.POP_AUX[crom][j];
            const int gene = sortear(b, QTD_GENES);
            // Replaying the kept genes gives the board on which the drawn gene is played, so the
            // new tail is drawn legal from there. With gene = 0 the whole row is redrawn; with 89
            // of 90, only its last gene.
            for (int k = 0; k < gene; ++k) {
                const int mov = b.POP_AUX[inicio][k];
                int linha = 0;
                int coluna = 0;
                posicao_zero(b.PUZZLE, linha, coluna);
                trocar(b.PUZZLE, mov, linha, coluna);
            }
            for (int k = gene; k < QTD_GENES; ++k)
                b.POP_AUX[inicio][k] = sortear_movimento(b, b.PUZZLE);
            copiar_puzzle(PUZZLE_AUX, b.PUZZLE);
            inicio = inicio + 1;
        }
    }

    // 5. Refill.
    copiar_puzzle(b.PUZZLE, PUZZLE_AUX);
    // When the builds already fill the population, inicio equals QTD_INDIVIDUOS and nothing is
    // drawn.
    for (int r = inicio; r < QTD_INDIVIDUOS; ++r) {
        for (int j = 0; j < QTD_GENES; ++j) b.POP_AUX[r][j] = sortear_movimento(b, b.PUZZLE);
        copiar_puzzle(PUZZLE_AUX, b.PUZZLE);
    }

    // 6. Copy.
    for (int r = 0; r < QTD_INDIVIDUOS; ++r)
        for (int j = 0; j < QTD_GENES; ++j) b.POPULACAO[r][j] = b.POP_AUX[r][j];
}

void geracao_inicial(Busca& b, std::ostream& out) {
    b.geracao = 0;
    populacao_inicial(b);
    aptidao(b, out);
}

// The counter goes up first because aptidao stamps it on new records. After operadores,
// VET_APTIDAO still describes the old rows until aptidao scores the new ones.
void geracao_seguinte(Busca& b, std::ostream& out) {
    b.geracao = b.geracao + 1;
    operadores(b);
    aptidao(b, out);
}

// Fitness values 500, 300, 300 give the order 1, 2, 0.
std::vector<int> ordem_dos_registros(const Busca& b) {
    // A copy of the fitness values sorted by insertion, each carrying its
    // record's index as the report's sort carries the record's fields.
    std::vector<int> apt(b.apt_mov, b.apt_mov + b.cont_solucao);
    std::vector<int> qual(static_cast<std::size_t>(b.cont_solucao));
    for (int k = 0; k < b.cont_solucao; ++k) qual[k] = k;
    for (int i = 1; i < b.cont_solucao; ++i) {
        const int d = apt[i], e = qual[i];
        int j = i - 1;
        while (j >= 0 && apt[j] > d) {
            apt[j + 1] = apt[j];
            qual[j + 1] = qual[j];
            j = j - 1;
        }
        apt[j + 1] = d;
        qual[j + 1] = e;
    }
    return qual;
}

void relatorio(const Busca& b, std::ostream& out) {
    if (b.cont_solucao == 0) {
        out << "\nNAO ENCONTREI SOLUCAO\n";
    } else {
        const std::vector<int> ordem = ordem_dos_registros(b);
        out << "\n-------------  resolvido!!! ----------------------- \n";
        for (int i = 0; i < b.cont_solucao; ++i) {
            // The heading shows the rank i; the fields are looked up by the record's own index k.
            const int k = ordem[i];
            out << "\n-------- solucao [" << i << "]---------------- \n";
            out << "NUMERO DE MOVIMENTOS: " << b.num_mov[k];
            out << "\nNUMERO DO INDIVIDUO: " << b.ind_mov[k];
            out << "\nNUMERO DA GERACAO: " << b.gera_mov[k];
            out << "\nVALOR DA APTIDAO: " << b.apt_mov[k];
            out << "\n";
        }
        // The move list: that of the record that sorts first, as long as it.
        const int primeiro = ordem[0];
        // aptidao stored this list with exactly num_mov entries, so the loop below stays inside
        // it.
        const std::vector<int>& lista = b.MOVIMENTOS_REGISTRO[static_cast<std::size_t>(primeiro)];
        for (int w = 0; w < b.num_mov[primeiro]; ++w)
            out << "\nMOV: [" << w + 1 << "] = MOV ->" << lista[static_cast<std::size_t>(w)]
                << "\n";
    }
    out << "\n---------------------------- acabou ---------------------------------------\n";
}

}  // namespace transcricao
