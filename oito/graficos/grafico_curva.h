// The convergence chart of one genetic run as SVG: best and mean fitness
// against generation, each solution record marked where it was made.
#pragma once

#include <iostream>
#include <optional>

#include "oito/graficos/eixos.h"
#include "oito/modelo/convergencia.h"

// The chart's width in SVG units: LARGURA_GRAFICO unless asked, from
// LARGURA_MINIMA_GRAFICO (a phone's) to LARGURA_MAXIMA_GRAFICO.
inline constexpr int LARGURA_GRAFICO = 800;
inline constexpr int LARGURA_MINIMA_GRAFICO = 280;
inline constexpr int LARGURA_MAXIMA_GRAFICO = 1600;

// The chart's two axes: the values they mark and their scales onto the plot.
struct QuadroDaCurva {
    Marcas mx, my;
    Escala x, y;
    bool log = false;
};

// Generations from 0 to `ultima_geracao` when given (a run still going: the
// last it will make, so that its chart so far is drawn on the finished one's
// axis), else to the last of c, with as many ticks as their labels leave
// room for on a chart `largura` wide; fitness from the lowest best or record
// to the highest mean or record, logarithmic when it spans more than a
// decade.
QuadroDaCurva quadro_da_curva(const Convergencia& c,
                              std::optional<int> ultima_geracao = std::nullopt,
                              int largura = LARGURA_GRAFICO);

// The colours of the best fitness's line, of the mean's, and of the records'
// marks.
struct CoresDaCurva {
    const char* melhor;
    const char* media;
    const char* registro;
};
CoresDaCurva cores_da_curva();

// The whole chart, `largura` wide (the nearest of LARGURA_MINIMA_GRAFICO and
// LARGURA_MAXIMA_GRAFICO outside them): title with the board and the seed,
// legend, axes with ticks and labels, the two lines (ids "melhor" and
// "media") and one mark per record (group "registros"); its generation axis
// that of quadro_da_curva(c, ultima_geracao, largura). 500 high at
// LARGURA_GRAFICO; on a narrower chart the title takes two lines and the
// legend more rows where one will not hold them, and the chart grows by as
// much. No text smaller than 11.
void desenhar_grafico(const Convergencia& c, std::ostream& out,
                      std::optional<int> ultima_geracao = std::nullopt,
                      int largura = LARGURA_GRAFICO);
