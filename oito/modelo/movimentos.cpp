/*
 * Reads move codes from free text or from an evolver report, and writes or replays a list of them.
 * ler_movimentos_ou_relatorio decides which form it has: with no move-line marker and no other
 * sign of a report, the text goes to ler_movimentos, which splits it at separators and tries each
 * piece as a word, then letter by letter. Report lines are checked by rebuilding the line expected
 * at each position, and their number is compared with the announced count. The resulting codes
 * index NOMES_MOVIMENTOS and are what jogar plays.
 */
#include "oito/modelo/movimentos.h"

#include <cctype>

#include "evolver/formato_do_relatorio.h"
#include "oito/base/texto.h"

namespace {

// Brackets too, so that a JSON list of codes ("caminho":[2,0]) reads as it
// is.
bool separador(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\n' || c == '\r' || c == '[' ||
           c == ']';
}

// The codes must stay in the order of NOMES_MOVIMENTOS, since palavra returns an index into that
// array for the same moves.
int codigo_da_letra(char c) {
    switch (c) {
        case '0':
        case 'c':
        case 'C':
            return 0;
        case '1':
        case 'b':
        case 'B':
            return 1;
        case '2':
        case 'e':
        case 'E':
            return 2;
        case '3':
        case 'd':
        case 'D':
            return 3;
        default:
            return -1;
    }
}

// Matches the whole piece whatever its case, or gives -1. The cast to unsigned char matters for
// accented text, because std::tolower is undefined for a negative char other than EOF.
int palavra(std::string_view texto) {
    std::string minusculas;
    for (char c : texto)
        minusculas += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t m = 0; m < NOMES_MOVIMENTOS.size(); ++m)
        if (minusculas == NOMES_MOVIMENTOS[m]) return static_cast<int>(m);
    return -1;
}

constexpr std::string_view LEGENDA = "(0 ou c cima, 1 ou b baixo, 2 ou e esquerda, 3 ou d direita)";
// Lines that only the evolver prints, before its MOV lines.
constexpr std::string_view MARCAS_DO_EVOLVER[] = {TITULO_DO_EVOLVER, RESOLVENDO, RESOLVIDO,
                                                  NUMERO_DE_MOVIMENTOS};

// "MOV: [k] = MOV ->c", as messages show the form of a move line.
std::string forma_da_linha(std::string_view k) {
    return linha_de_movimento(k, "c");
}

// The code of a move line (not empty) that reads as move `k`, or -1.
int codigo_da_linha(std::string_view linha, int k) {
    const char c = linha.back();
    if (c < '0' || c > '3') return -1;
    // Rebuilding the line checks the number, the spacing and the code at once, so a line with
    // anything extra or with another k gives -1.
    return linha == linha_de_movimento(k, c - '0') ? c - '0' : -1;
}

// The moves the report announces: its first NUMERO DE MOVIMENTOS line, that
// of the best record, whose moves the MOV lines list. -1 when it has none.
int movimentos_anunciados(std::string_view texto) {
    const std::size_t at = texto.find(NUMERO_DE_MOVIMENTOS);
    if (at == std::string_view::npos) return -1;
    int n = 0;
    bool algum = false;
    for (std::size_t i = at + NUMERO_DE_MOVIMENTOS.size();
         i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
        // Tested before the multiplication, so n never passes 1000009 and cannot overflow an int.
        // A longer number gives -1, which callers treat as no announcement.
        if (n > 100000) return -1;
        n = n * 10 + (texto[i] - '0');
        algum = true;
    }
    return algum ? n : -1;
}

bool do_evolver(std::string_view texto) {
    for (const std::string_view marca : MARCAS_DO_EVOLVER)
        if (texto.find(marca) != std::string_view::npos) return true;
    return false;
}

}  // namespace

OuErro<std::vector<int>> ler_movimentos(std::string_view texto) {
    std::vector<int> movimentos;
    std::size_t i = 0;
    while (i < texto.size()) {
        if (separador(texto[i])) {
            ++i;
            continue;
        }
        std::size_t fim = i;
        while (fim < texto.size() && !separador(texto[fim])) ++fim;
        const std::string_view pedaco = texto.substr(i, fim - i);
        // The whole word goes first, since the letters of "cima" would fail at the i. A piece that
        // is no word is read one character a move: "cbd" gives 0, 1, 3, while "cimabaixo" is
        // refused at its second character.
        if (const int m = palavra(pedaco); m >= 0) {
            movimentos.push_back(m);
        } else {
            for (std::size_t k = 0; k < pedaco.size(); ++k) {
                const char c = pedaco[k];
                const int m = codigo_da_letra(c);
                if (m < 0) {
                    // i + k is the offset in the whole text, not in the piece, so the message
                    // points into what the user typed.
                    const std::string onde =
                        " (posição " + std::to_string(posicao_do_caractere(texto, i + k)) + ")";
                    // A digit from 4 to 9 is reported as a code out of range; anything else is
                    // shown as a character.
                    std::string erro =
                        c >= '4' && c <= '9'
                            ? palavras("o código " + std::string(1, c))
                            : palavras("o caractere ") + caractere_legivel(texto, i + k);
                    erro += palavras(onde + " não é um movimento ");
                    erro += LEGENDA;
                    return erro_de_uso(erro);
                }
                movimentos.push_back(m);
            }
        }
        i = fim;
    }
    return movimentos;
}

OuErro<std::vector<int>> ler_movimentos_ou_relatorio(std::string_view texto) {
    if (texto.find(INICIO_DO_MOVIMENTO) == std::string_view::npos) {
        // Tested before do_evolver, because a report without a solution that also holds one of the
        // evolver's marks would otherwise be called cut.
        if (texto.find(SEM_SOLUCAO) != std::string_view::npos)
            return erro_de_uso(
                palavras("o relatório do evolver não traz movimentos: ele não encontrou solução"));
        if (do_evolver(texto)) {
            const int anunciados = movimentos_anunciados(texto);
            std::string erro =
                "o relatório do evolver não traz nenhuma linha \"" + forma_da_linha("k") + "\"";
            // Without a readable count (-1) the message leaves the number out.
            if (anunciados >= 0) erro += " dos seus " + std::to_string(anunciados) + " movimentos";
            erro += ": está cortado";
            return erro_de_uso(palavras(erro));
        }
        return ler_movimentos(texto);
    }
    std::vector<int> movimentos;
    int numero_linha = 0;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        std::size_t fim = texto.find('\n', inicio);
        if (fim == std::string_view::npos) fim = texto.size();
        // Counts every line, skipped ones too, so that an error gives the line's place in the
        // whole report.
        ++numero_linha;
        std::string_view linha = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        // A report with CRLF line ends keeps a '\r' here, which would hide the final digit that
        // codigo_da_linha reads.
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        if (!linha.starts_with(INICIO_DO_MOVIMENTO)) continue;
        // The number expected next follows from the moves already read, so a missing, repeated or
        // swapped line stops the reading: after one move, only a line numbered 2 is accepted.
        const int k = static_cast<int>(movimentos.size()) + 1;
        const int m = codigo_da_linha(linha, k);
        if (m < 0) {
            const std::string esperado = std::to_string(k);
            return erro_de_uso(
                palavras("a linha " + std::to_string(numero_linha) + " do relatório (\"") +
                std::string(linha) +
                palavras("\") não é o movimento " + esperado + " na forma \"" +
                         forma_da_linha(esperado) + "\", c de 0 a 3"));
        }
        movimentos.push_back(m);
    }
    const int anunciados = movimentos_anunciados(texto);
    if (anunciados >= 0 && movimentos.size() != static_cast<std::size_t>(anunciados)) {
        const std::string anuncio =
            " (" + std::string(NUMERO_DE_MOVIMENTOS) + std::to_string(anunciados) + ")";
        // More lines than announced is no cut report but one that holds some
        // other run's lines too.
        if (movimentos.size() > static_cast<std::size_t>(anunciados))
            return erro_de_uso(palavras("o relatório do evolver traz movimentos a mais: " +
                                        std::to_string(movimentos.size()) +
                                        " linhas \"MOV\" para " +
                                        contar(anunciados, "movimento", "movimentos") + anuncio));
        return erro_de_uso(palavras(
            "o relatório do evolver está cortado: traz " + std::to_string(movimentos.size()) +
            " dos " + std::to_string(anunciados) + " movimentos que anuncia" + anuncio));
    }
    return movimentos;
}

std::string movimentos_em_palavras(const std::vector<int>& movimentos) {
    std::string texto;
    for (std::size_t i = 0; i < movimentos.size(); ++i) {
        if (i > 0) texto += ", ";
        const int m = movimentos[i];
        // A code outside 0 to 3 has no name and is written as its number, so {0, 7} gives "cima,
        // 7".
        texto += m >= 0 && m < 4 ? std::string(NOMES_MOVIMENTOS[static_cast<std::size_t>(m)])
                                 : std::to_string(m);
    }
    return texto;
}

// Gives one step more than there are moves, even for an empty list, so passos.back() always has a
// board to start from.
std::vector<Passo> repetir_movimentos(const Puzzle& partida, const std::vector<int>& movimentos) {
    std::vector<Passo> passos{{std::nullopt, false, partida}};
    for (int mov : movimentos) {
        // Each step starts from a copy of the previous board, which jogar then changes in place;
        // earlier steps keep theirs, and a refused move is still recorded, with the same board.
        Passo passo{mov, false, passos.back().tabuleiro};
        passo.recusado = !jogar(passo.tabuleiro, mov);
        passos.push_back(passo);
    }
    return passos;
}
