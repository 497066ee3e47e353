// Waiting for a key before the program goes on.
#pragma once

#include <iostream>
#include <string_view>

inline constexpr std::string_view PROMPT_PAUSA = "Pressione qualquer tecla para continuar. . . ";

// Prints the prompt and, when `fd` is a terminal, waits for one key press
// (no Enter, no echo), discarding what was typed ahead. On anything that is
// not a terminal it returns at once and reads nothing, so piped runs never
// hang.
void pausar(std::ostream& out = std::cout, int fd = 0);
