/*
 * Validates a parameter set from the simple to the combined: each number against its own range,
 * then the rows the breeding reserves, the total work, and the goal board. The first failure ends
 * the check and its message is returned, so the user sees one reason at a time.
 */
#include "evolver/parametros.h"

#include "board/objetivo.h"

namespace {

// Both ends are accepted: a 90-gene chromosome allows cuts 1 to 89.
std::optional<std::string> fora(const char* nome, int valor, int menor, int maior) {
    if (valor >= menor && valor <= maior) return std::nullopt;
    return std::string(nome) + " deve estar entre " + std::to_string(menor) + " e " +
           std::to_string(maior) + " (recebido: " + std::to_string(valor) + ")";
}

}  // namespace

std::optional<std::string> recusa(const ParametrosGeneticos& p) {
    const std::optional<std::string> limites[] = {
        fora("a população", p.populacao, POPULACAO_MINIMA, POPULACAO_MAXIMA),
        fora("o cromossomo", p.cromossomo, CROMOSSOMO_MINIMO, CROMOSSOMO_MAXIMO),
        fora("o número de gerações", p.geracoes, GERACOES_MINIMAS, GERACOES_MAXIMAS),
        fora("a elite", p.elite, ELITE_MINIMA, p.populacao),
        fora("o número de pares de cruzamento", p.pares, PARES_MINIMOS, p.populacao),
        fora("o número de mutantes", p.mutantes, MUTANTES_MINIMOS, p.populacao),
        fora("o corte do cruzamento", p.corte, CORTE_MINIMO, p.cromossomo - 1),
        fora("o peso das peças trocadas", p.pesos.trocadas, PESO_MINIMO, PESO_MAXIMO),
        fora("o peso da distância de manhattan", p.pesos.manhattan, PESO_MINIMO, PESO_MAXIMO),
        fora("o peso das inversões", p.pesos.inversoes, PESO_MINIMO, PESO_MAXIMO),
    };
    // Array order decides which message wins. With a population of 0 the elite's range becomes 1
    // to 0 and fails too, but the population, listed first, is what gets reported.
    for (const auto& motivo : limites)
        if (motivo) return motivo;
    // Each pair fills two rows. An exact fit passes and leaves no room for fresh walks.
    const std::int64_t ocupadas = std::int64_t{p.elite} + 2 * std::int64_t{p.pares} + p.mutantes;
    if (ocupadas > p.populacao)
        return "a elite, os filhos do cruzamento e os mutantes (" + std::to_string(ocupadas) +
               ") não cabem na população (" + std::to_string(p.populacao) + ")";
    // Needed besides the single limits: 100000 rows of 1000 genes pass those, yet make 100 million
    // genes.
    const std::int64_t genes = std::int64_t{p.populacao} * p.cromossomo;
    if (genes > GENES_MAXIMOS)
        return "população x cromossomo (" + std::to_string(genes) + ") passa de " +
               std::to_string(GENES_MAXIMOS) + " genes";
    // The extra 1 counts generation 0; the defaults give 90,000 x 1501 = 135,090,000 genes.
    if (genes * (std::int64_t{p.geracoes} + 1) > GENES_POR_CORRIDA)
        return "população x cromossomo x (gerações + 1) passa de " +
               std::to_string(GENES_POR_CORRIDA) + " genes";
    if (auto motivo = recusa_do_tabuleiro(p.objetivo)) return "objetivo inválido: " + *motivo;
    return std::nullopt;
}
