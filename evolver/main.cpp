/*
 * Hands the evolver to executar_programa and returns its status.
 */
#include "consola/consola.h"
#include "evolver/evolver.h"

int main() {
    return executar_programa(executar_evolver);
}
