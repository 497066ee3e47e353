#include "board/otimo.h"

#include <algorithm>
#include <limits>
#include <numeric>

#include "board/objetivo.h"

namespace {

// The goal with the blank at `branco` and the tiles 1 to 8 in reading order
// around it: every goal is one of these nine with its tiles renamed.
Puzzle objetivo_canonico(int branco) {
    Puzzle PUZZLE{};
    int peca = 1;
    for (int casa = 0; casa < 9; ++casa)
        PUZZLE[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)] =
            casa == branco ? 0 : peca++;
    return PUZZLE;
}

// The distances to the canonical goal with the blank at `branco`: one table
// per cell of the goal's blank, built on first use by the first caller while
// the others wait for it. A function's static is built again by the next
// caller when building it throws (memory running out, on any thread of a
// batch); an exception out of std::call_once cannot always unwind through the
// C library's once, and aborts instead.
template <int BRANCO>
const std::vector<std::int8_t>& tabela_do_branco() {
    static const std::vector<std::int8_t> tabela = construir_distancias(objetivo_canonico(BRANCO));
    return tabela;
}

template <std::size_t... B>
constexpr auto tabelas_por_branco(std::index_sequence<B...>) {
    return std::array<const std::vector<std::int8_t>& (*)(), sizeof...(B)>{
        &tabela_do_branco<static_cast<int>(B)>...};
}

const std::vector<std::int8_t>& distancias(int branco) {
    static constexpr auto TABELAS = tabelas_por_branco(std::make_index_sequence<9>{});
    return TABELAS[static_cast<std::size_t>(branco)]();
}

// A board and its goal with the tiles renamed so that the goal becomes its
// canonical one: the same moves solve both.
struct Renomeado {
    Puzzle PUZZLE;
    int branco;  // the goal's blank cell
};

Renomeado renomear(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    const CasasDoObjetivo casas = casas_do_objetivo(objetivo);
    const int branco = casas[0];
    const Puzzle canonico = objetivo_canonico(branco);
    Renomeado r{PUZZLE, branco};
    for (auto& linha : r.PUZZLE)
        for (int& valor : linha) {
            const int casa = casas[static_cast<std::size_t>(valor)];
            valor =
                canonico[static_cast<std::size_t>(casa / 3)][static_cast<std::size_t>(casa % 3)];
        }
    return r;
}

int distancia_na_tabela(const Renomeado& r) {
    return distancias(r.branco)[static_cast<std::size_t>(posicao(r.PUZZLE))];
}

// Plays `mov` from the blank at `casa` (the move is legal there).
Puzzle jogado(Puzzle PUZZLE, int casa, int mov) {
    trocar(PUZZLE, mov, casa / 3, casa % 3);
    return PUZZLE;
}

constexpr int diferenca(int a, int b) {
    return a > b ? a - b : b - a;
}

constexpr int distancia_entre(int casa, int outra) {
    return diferenca(casa / 3, outra / 3) + diferenca(casa % 3, outra % 3);
}

// DISTANCIA_DA_PECA[valor][casa]: moves from `casa` to the tile's goal cell;
// nothing for the blank.
using DistanciaDaPeca = std::array<std::array<int, 9>, 9>;

constexpr DistanciaDaPeca distancia_da_peca(const Puzzle& objetivo) {
    const CasasDoObjetivo casas = casas_do_objetivo(objetivo);
    DistanciaDaPeca d{};
    for (std::size_t valor = 1; valor < 9; ++valor)
        for (int casa = 0; casa < 9; ++casa)
            d[valor][static_cast<std::size_t>(casa)] = distancia_entre(casa, casas[valor]);
    return d;
}

// One IDA* search; the board flat, cell by cell.
struct Ida {
    DistanciaDaPeca DISTANCIA_DA_PECA{};
    std::array<int, 9> casas{};
    int branco = 0;
    int limite = 0;
    int excedido = 0;  // the least bound exceeded in this round
    std::vector<int> caminho;
    std::size_t explorados = 0;

    // Searches below the current board, `feitos` moves from the start, with
    // the tiles' Manhattan distance `h`; `anterior` is the move that led here.
    bool procurar(int feitos, int h, int anterior) {
        const int estimativa = feitos + h;
        if (estimativa > limite) {
            excedido = std::min(excedido, estimativa);
            return false;
        }
        if (h == 0) return true;  // every tile home, so the blank is too
        ++explorados;
        const int de = branco;
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            const int para = VIZINHO[static_cast<std::size_t>(de)][static_cast<std::size_t>(mov)];
            if (para == de || (anterior >= 0 && mov == (anterior ^ 1))) continue;
            const auto peca = static_cast<std::size_t>(casas[static_cast<std::size_t>(para)]);
            const int novo_h = h - DISTANCIA_DA_PECA[peca][static_cast<std::size_t>(para)] +
                               DISTANCIA_DA_PECA[peca][static_cast<std::size_t>(de)];
            std::swap(casas[static_cast<std::size_t>(de)], casas[static_cast<std::size_t>(para)]);
            branco = para;
            caminho.push_back(mov);
            if (procurar(feitos + 1, novo_h, mov)) return true;
            caminho.pop_back();
            branco = de;
            std::swap(casas[static_cast<std::size_t>(de)], casas[static_cast<std::size_t>(para)]);
        }
        return false;
    }
};

}  // namespace

int pares_fora_de_ordem(const Puzzle& PUZZLE) {
    std::array<int, 8> pecas{};
    std::size_t n = 0;
    for (const auto& linha : PUZZLE)
        for (int valor : linha)
            if (valor != 0) pecas[n++] = valor;
    int pares = 0;
    for (std::size_t i = 0; i < pecas.size(); ++i)
        for (std::size_t j = i + 1; j < pecas.size(); ++j) pares += pecas[i] > pecas[j];
    return pares;
}

bool resolvivel(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    return pares_fora_de_ordem(PUZZLE) % 2 == pares_fora_de_ordem(objetivo) % 2;
}

std::vector<std::int8_t> construir_distancias(const Puzzle& objetivo) {
    std::vector<std::int8_t> distancia(PERMUTACOES, -1);
    std::vector<Puzzle> fila;
    fila.reserve(TABULEIROS_ALCANCAVEIS);
    fila.push_back(objetivo);
    distancia[static_cast<std::size_t>(posicao(objetivo))] = 0;
    for (std::size_t i = 0; i < fila.size(); ++i) {
        const Puzzle PUZZLE = fila[i];
        const int casa = casa_do_branco(PUZZLE);
        const auto d = distancia[static_cast<std::size_t>(posicao(PUZZLE))];
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            if (casa_seguinte(casa, mov) == casa) continue;
            const Puzzle vizinho = jogado(PUZZLE, casa, mov);
            std::int8_t& dv = distancia[static_cast<std::size_t>(posicao(vizinho))];
            if (dv >= 0) continue;
            dv = static_cast<std::int8_t>(d + 1);
            fila.push_back(vizinho);
        }
    }
    return distancia;
}

int distancia_otima(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    return resolvivel(PUZZLE, objetivo) ? distancia_na_tabela(renomear(PUZZLE, objetivo)) : -1;
}

std::vector<int> caminho_otimo(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    std::vector<int> caminho;
    if (!resolvivel(PUZZLE, objetivo)) return caminho;
    Renomeado atual = renomear(PUZZLE, objetivo);
    for (int d = distancia_na_tabela(atual); d > 0; --d) {
        const int casa = casa_do_branco(atual.PUZZLE);
        for (int mov = CIMA; mov <= DIREITA; ++mov) {
            if (casa_seguinte(casa, mov) == casa) continue;
            const Renomeado vizinho{jogado(atual.PUZZLE, casa, mov), atual.branco};
            if (distancia_na_tabela(vizinho) != d - 1) continue;
            caminho.push_back(mov);
            atual = vizinho;
            break;
        }
    }
    return caminho;
}

ResultadoOtimo otimo_ida(const Puzzle& PUZZLE, const Puzzle& objetivo) {
    if (!resolvivel(PUZZLE, objetivo)) return {};
    Ida ida;
    ida.DISTANCIA_DA_PECA = distancia_da_peca(objetivo);
    int h = 0;
    for (std::size_t casa = 0; casa < 9; ++casa) {
        ida.casas[casa] = PUZZLE[casa / 3][casa % 3];
        if (ida.casas[casa] == 0) ida.branco = static_cast<int>(casa);
        h += ida.DISTANCIA_DA_PECA[static_cast<std::size_t>(ida.casas[casa])][casa];
    }
    // No solvable board needs more than DISTANCIA_MAXIMA moves: a bound
    // beyond it would search forever.
    for (ida.limite = h; ida.limite <= DISTANCIA_MAXIMA; ida.limite = ida.excedido) {
        ida.excedido = std::numeric_limits<int>::max();
        if (ida.procurar(0, h, -1)) return {ida.caminho, ida.explorados};
    }
    return {};
}

std::vector<Puzzle> tabuleiros_resolviveis(const Puzzle& objetivo) {
    std::vector<Puzzle> tabuleiros;
    tabuleiros.reserve(TABULEIROS_ALCANCAVEIS);
    std::array<int, 9> valores{};
    std::iota(valores.begin(), valores.end(), 0);
    do {
        Puzzle PUZZLE{};
        for (std::size_t casa = 0; casa < 9; ++casa) PUZZLE[casa / 3][casa % 3] = valores[casa];
        if (resolvivel(PUZZLE, objetivo)) tabuleiros.push_back(PUZZLE);
    } while (std::next_permutation(valores.begin(), valores.end()));
    return tabuleiros;
}

std::array<int, DISTANCIA_MAXIMA + 1> contagem_por_distancia() {
    std::array<int, DISTANCIA_MAXIMA + 1> contagem{};
    for (const std::int8_t d : distancias(0))
        if (d >= 0) ++contagem[static_cast<std::size_t>(d)];
    return contagem;
}
