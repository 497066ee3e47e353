#include "oito/modelo/convergencia.h"

#include <cstdio>

void escrever_csv(const Convergencia& c, std::ostream& out) {
    out << "geracao,melhor,media,pior,registros,movimentos_registro,aptidao_registro\n";
    char media[32];
    for (const EstadoGeracao& g : c.geracoes) {
        std::snprintf(media, sizeof media, "%.3f", g.media);
        out << g.geracao << ',' << g.melhor << ',' << media << ',' << g.pior << ',' << g.registros
            << ',';
        if (g.registros > 0)
            out << g.movimentos_registro << ',' << g.aptidao_registro;
        else
            out << ',';
        out << '\n';
    }
}
