// The closed list: every board the search has entered, in the order entered,
// with an index so that a lookup costs the same however long the list is.
#pragma once

#include <array>

#include "seeker/estado.h"

inline constexpr int CAPACIDADE_FECHADO = 500000;

// Entries 0 to cont_fechado - 1 are the closed nodes; the rest are null.
extern std::array<ESTADO*, CAPACIDADE_FECHADO> FECHADO;

// 1 when a closed node holds a board equal to `estado`'s, else 0.
int verifica_fechado(const ESTADO* estado);

// Appends `estado` at entry cont_fechado and advances the count; a full list
// takes nothing more.
void fechar(ESTADO* estado, int& cont_fechado);

// Empties the list.
void limpar_fechado();
