/*
 * Hands executar_seeker to executar_programa, whose result becomes the exit status.
 */
#include "consola/consola.h"
#include "seeker/seeker.h"

int main() {
    return executar_programa(executar_seeker);
}
