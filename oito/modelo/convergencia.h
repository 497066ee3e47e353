// One genetic run, generation by generation: the population's fitness and
// the solution records as they were made. What `curva` writes and draws.
#pragma once

#include <array>
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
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

// A column of the table of a run: its name, its value in a generation (none
// while there is no record, for the record's two) and the decimals it is
// written with.
struct ColunaDaCurva {
    std::string_view nome;
    std::optional<double> (*valor)(const EstadoGeracao&);
    int casas = 0;
};
// geracao, melhor, media, pior, registros, movimentos_registro,
// aptidao_registro: what `curva --csv` writes and the Python module gives.
extern const std::array<ColunaDaCurva, 7> COLUNAS_DA_CURVA;

// One line per generation after a header line of the columns' names; a
// value that is none is left empty.
void escrever_csv(const Convergencia& c, std::ostream& out);
