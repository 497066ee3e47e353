// The convergence chart of one genetic run as SVG: best and mean fitness
// against generation, each solution record marked where it was made.
#pragma once

#include <iostream>

#include "oito/graficos/eixos.h"
#include "oito/modelo/convergencia.h"

inline constexpr int LARGURA_GRAFICO = 800;
inline constexpr int ALTURA_GRAFICO = 500;

// The chart's two axes: the values they mark and their scales onto the plot.
struct QuadroDaCurva {
    Marcas mx, my;
    Escala x, y;
    bool log = false;
};

// Generations from 0 to the last; fitness from the lowest best or record to
// the highest mean or record, logarithmic when it spans more than a decade.
QuadroDaCurva quadro_da_curva(const Convergencia& c);

// The colours of the best fitness's line, of the mean's, and of the records'
// marks.
struct CoresDaCurva {
    const char* melhor;
    const char* media;
    const char* registro;
};
CoresDaCurva cores_da_curva();

// The whole chart, LARGURA_GRAFICO x ALTURA_GRAFICO: title with the board and
// the seed, legend, axes with ticks and labels, the two lines (ids "melhor"
// and "media") and one mark per record (group "registros").
void desenhar_grafico(const Convergencia& c, std::ostream& out);
