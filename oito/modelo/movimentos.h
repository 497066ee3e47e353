// Move lists as people write them, and as the evolver's report prints them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/board.h"
#include "oito/base/erro.h"

// The move codes' names, by code: where the blank goes.
inline constexpr std::array<std::string_view, 4> NOMES_MOVIMENTOS{"cima", "baixo", "esquerda",
                                                                  "direita"};

// Reads a move list: codes 0 to 3 or the letters c, b, e, d (either case),
// one a move, with or without separators (blanks, commas, semicolons, line
// ends, brackets), or whole words (cima, baixo, esquerda, direita) between
// separators: "0 1 3", "013", "cbd", "cima, baixo, direita", "[2,0]" (the
// `caminho` of `resolver --json`). A text of separators alone is no move at
// all, the solution of the goal itself ("", "[]"). Otherwise an error
// (status 2) that names the offending character or code.
OuErro<std::vector<int>> ler_movimentos(std::string_view texto);

// Reads the moves from a text that may be the evolver's report: when it holds
// lines "MOV: [k] = MOV ->c", the moves are those lines' codes (k counting
// from 1, in order), the rest of the text ignored, and there must be as many
// as its first "NUMERO DE MOVIMENTOS: N" line (the best record's) says, so
// that a cut report is refused; a report with no MOV line, or one that found
// no solution, is refused too, saying so (status 2); otherwise the whole text
// is a move list as ler_movimentos reads it.
OuErro<std::vector<int>> ler_movimentos_ou_relatorio(std::string_view texto);

// "cima, baixo, esquerda"
std::string movimentos_em_palavras(const std::vector<int>& movimentos);

// One step of a move list replayed (`oito passos`): the move, none for the
// start; whether the board refused it; the board after it.
struct Passo {
    std::optional<int> movimento;
    bool recusado = false;
    Puzzle tabuleiro{};
};

// The moves played one after another from `partida`, step 0 the start: a
// move the board refuses (the blank at an edge) leaves it as it was.
std::vector<Passo> repetir_movimentos(const Puzzle& partida, const std::vector<int>& movimentos);
