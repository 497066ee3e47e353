/*
 * Makes the fingerprint of a board list and describes a batch's key in words.
 */
#include "oito/modelo/chave.h"

#include <cstdio>

#include "oito/base/numeros.h"
#include "oito/modelo/tabuleiro.h"

std::string impressao_dos_tabuleiros(const std::vector<Puzzle>& tabuleiros) {
    // The length starts the hash, and each step mixes in the previous value, which makes the order
    // of the boards count.
    std::uint64_t h = misturar(tabuleiros.size());
    for (const Puzzle& p : tabuleiros) h = misturar(h ^ numero_do_tabuleiro(p));
    // Sixteen digits, padded with zeros, and the terminator.
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(h));
    return texto;
}

std::string descrever_lote(const ChaveDoLote& chave) {
    return std::string(nome_do_metodo(chave.metodo)) + ", semente " +
           std::to_string(chave.semente) + ", tabuleiros " + chave.tabuleiros + ", " +
           std::to_string(chave.execucoes) + " execucoes, " + std::to_string(chave.trabalhos) +
           " trabalhos" + (chave.parametros.empty() ? "" : ", parametros " + chave.parametros);
}
