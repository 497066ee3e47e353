/*
 * Searches this system's signal table; an unlisted number gets a general phrase, never null.
 */
#include "oito/sistema/parada.h"

const char* PedidoDeParada::nome(int sinal) {
    for (const SinalDeParada& s : SINAIS_DE_PARADA)
        if (s.numero == sinal) return s.nome;
    return "um sinal";
}
