#include "evolver/evolver.h"

#include <memory>

#include "board/heuristics.h"
#include "consola/estados.h"
#include "consola/menu.h"
#include "consola/pausa.h"
#include "evolver/aleatorio.h"
#include "evolver/corrida.h"
#include "evolver/formato_do_relatorio.h"
#include "evolver/relatorio.h"

namespace {

// The hints in brackets are the menu's words as its users know them, printed
// unchanged; they are not the boards' distances, which are 1, 26, 31, 2, 3,
// 22, 24 and 20 moves at the shortest.
constexpr TextosMenu TEXTOS_EVOLVER{
    "\ndigite 1- exemplo(1 mov)",    "\ndigite 2- exemplo(~94 mov)",
    "\ndigite 3- exemplo(~137)",     "\ndigite 4- exemplo(~2 mov)",
    "\ndigite 5- exemplo(~3 mov)",   "\ndigite 6- exemplo(~84 mov)",
    "\ndigite 7- exemplo(~300 mov)", "\ndigite 8- exemplo(~316 mov)",
};

}  // namespace

int executar_evolver(std::istream& in, std::ostream& out, std::ostream& err, int fd_teclado) {
    // The run's storage comes before the menu: should memory run out, it
    // ends the program before anything is asked.
    const auto corrida = std::make_unique<Corrida>();
    Puzzle& PUZZLE = corrida->PUZZLE;
    if (!criar_puzzle(PUZZLE, TEXTOS_EVOLVER, in, out, err)) return STATUS_FALHA_ES;
    out << "\npecas trocadas: " << pecas_trocadas(PUZZLE)
        << "\ndistancia de manhatan: " << distancia_man(PUZZLE)
        << "\ninversoes: " << inversoes(PUZZLE) << "\n";
    pausar(out, fd_teclado);
    out << "\n------------------------ " << TITULO_DO_EVOLVER << " -----------------------------\n"
        << RESOLVENDO << std::flush;
    // Nobody would see the results of a search whose output has failed.
    if (!out) return STATUS_FALHA_ES;

    // One seeding for the whole run, when the search starts.
    corrida->gerador.seed(semente_da_corrida());
    evoluir(*corrida, marcas_em(out));
    imprimir_solucoes(corrida->solucoes, out);
    if (!out.flush()) return STATUS_FALHA_ES;
    pausar(out, fd_teclado);
    return STATUS_FEITO;
}
