#include "seeker/seeker.h"

int main() {
    return executar_seeker();
}
