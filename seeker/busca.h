// Depth-first search to a fixed depth, pruned by the closed list: one
// searcher owns the memory of a search and runs one search after another.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "board/board.h"
#include "seeker/estado.h"
#include "seeker/fechado.h"
#include "seeker/nos.h"

// What a depth-first search is asked: how deep it may go and which board it
// looks for. The defaults are the seeker's.
struct ParametrosBusca {
    int profundidade = 100;  // boards at this depth are tested, never expanded
    Puzzle objetivo = OBJETIVO;
};

// The deepest limit accepted. The search recurses once per level, some 180
// bytes a level in an optimised build: about 0.5 MiB at this depth, within
// the 1 MiB stack of a Windows thread. No path of the search is longer than
// the boards it can close anyway.
inline constexpr int PROFUNDIDADE_LIMITE = 3000;
// The shallowest: at 0 the start alone is tested.
inline constexpr int PROFUNDIDADE_MINIMA = 0;

// Why the search cannot run with `parametros`, in words for the user
// (accented Portuguese, numbers the only values quoted); none when it can.
std::optional<std::string> recusa(const ParametrosBusca& parametros);

struct ResultadoBusca {
    bool resolvido = false;
    int profundidade = 0;      // depth at which the goal was met (when resolvido)
    int fechados = 0;          // boards closed (cont_fechado at the end)
    std::size_t nos = 0;       // nodes made, the root included
    std::vector<int> caminho;  // move codes root -> goal, read back through `pai`
};

// Everything one search needs: the nodes and the closed list. The next
// search reuses their memory. Searchers share nothing, so several may run at
// once on different threads (one each).
class Buscador {
  public:
    // Searches with `parametros`, which recusa() accepts.
    explicit Buscador(const ParametrosBusca& parametros = {});

    // Searches from a board that holds each value 0 to 8 once; a board that
    // cannot reach the goal is searched until nothing new is left within
    // the depth limit.
    ResultadoBusca buscar(const Puzzle& inicio);

    // Searches from a root the caller holds (a board, null `prox` and
    // `pai`); the nodes it makes stay until the next search.
    ResultadoBusca buscar(ESTADO* raiz);

    // The last search's closed list.
    const Fechado& fechado() const { return fechado_; }

  private:
    // `indice` is the posicao of `estado`'s board, worked out by its parent.
    int busca(ESTADO* estado, int profundidade, int indice);

    int limite_;
    int indice_objetivo_;  // the goal's posicao: the goal test is one comparison
    Nos nos_;
    Fechado fechado_;
    ESTADO raiz_{};
    const ESTADO* achado_ = nullptr;  // the goal node, once met
    int profundidade_achado_ = 0;
};
