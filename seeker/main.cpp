#include "seeker/busca.h"

int main() {
    return executar_seeker();
}
