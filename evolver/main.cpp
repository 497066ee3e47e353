#include "evolver/evolver.h"

int main() {
    return executar_evolver();
}
