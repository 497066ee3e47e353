// One genetic run, generation by generation: the population's fitness and
// the solution records as they were made. What `curva` writes and draws.
#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

// The population right after generation `geracao` was scored.
struct EstadoGeracao {
    int geracao = 0;
    int melhor = 0;  // lowest fitness
    double media = 0;
    int pior = 0;       // highest fitness
    int registros = 0;  // solution records made so far
    // The best record so far (lowest fitness, earliest among equals); both 0
    // while there is no record.
    int movimentos_registro = 0;
    int aptidao_registro = 0;
};

// A solution record, as it was made.
struct RegistroSolucao {
    int geracao = 0;
    int movimentos = 0;
    int aptidao = 0;
};

struct Convergencia {
    std::string tabuleiro;  // "724506831"
    std::uint64_t semente = 0;
    std::vector<EstadoGeracao> geracoes;  // 0 to the last generation
    std::vector<RegistroSolucao> registros;
};

// One line per generation after a header line; the record columns are empty
// while there is no record.
void escrever_csv(const Convergencia& c, std::ostream& out);
