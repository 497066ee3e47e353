#include "evolver/evolver.h"

#include <memory>

#include "board/heuristics.h"
#include "consola/menu.h"
#include "consola/pausa.h"
#include "evolver/aleatorio.h"
#include "evolver/operadores.h"
#include "evolver/relatorio.h"

namespace {

constexpr TextosMenu TEXTOS_EVOLVER{
    "\ndigite 1- exemplo(1 mov)",    "\ndigite 2- exemplo(~94 mov)",
    "\ndigite 3- exemplo(~137)",     "\ndigite 4- exemplo(~2 mov)",
    "\ndigite 5- exemplo(~3 mov)",   "\ndigite 6- exemplo(~84 mov)",
    "\ndigite 7- exemplo(~300 mov)", "\ndigite 8- exemplo(~316 mov)",
};

}  // namespace

void evoluir(const Puzzle& PUZZLE, Populacao& POPULACAO, Populacao& POP_AUX,
             VetAptidao& VET_APTIDAO, Solucoes& solucoes, std::ostream& out) {
    // One seeding for the whole run: reseeding from a clock that reads the
    // same value would repeat the same draws.
    semear();
    int geracao = 0;
    Avaliacoes avaliacoes;
    avaliacoes.fill(DESCONHECIDA);
    populacao_inicial(PUZZLE, POPULACAO);
    aptidao(POPULACAO, PUZZLE, VET_APTIDAO, geracao, solucoes, avaliacoes, out);
    while (geracao < GERACOES) {
        ++geracao;
        operadores(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, avaliacoes);
        aptidao(POPULACAO, PUZZLE, VET_APTIDAO, geracao, solucoes, avaliacoes, out);
    }
}

int executar_evolver(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado) {
    Populacao POPULACAO = nova_populacao();
    Populacao POP_AUX = nova_populacao();
    VetAptidao VET_APTIDAO{};
    const auto solucoes = std::make_unique<Solucoes>();

    Puzzle PUZZLE{};
    if (!criar_puzzle(PUZZLE, TEXTOS_EVOLVER, in, out, err)) return 1;
    out << "\npecas trocadas: " << pecas_trocadas(PUZZLE)
        << "\ndistancia de manhatan: " << distancia_man(PUZZLE)
        << "\ninversoes: " << inversoes(PUZZLE) << "\n";
    pausar(out, fd_teclado);
    out << "\n------------------------ algoritmos geneticos -----------------------------\n"
        << "resolvendo..." << std::flush;
    // Nobody would see the results of a search whose output has failed.
    if (!out) return 1;

    evoluir(PUZZLE, POPULACAO, POP_AUX, VET_APTIDAO, *solucoes, out);
    imprimir_solucoes(*solucoes, out);
    if (!out.flush()) return 1;
    pausar(out, fd_teclado);
    return 0;
}
