// Waiting for a key before the program goes on.
#pragma once

#include <iostream>
#include <string_view>

inline constexpr std::string_view PROMPT_PAUSA = "Pressione qualquer tecla para continuar. . . ";

// How long the rest of a key that sends several bytes (an escape sequence, a
// character of several bytes) may take to arrive, from one byte to the next,
// before the key is taken as whole.
inline constexpr int RESTO_DA_TECLA_MS = 100;

// Prints the prompt and, when `fd` is a terminal, waits for one key press (no
// Enter, no echo), discarding what was typed ahead and the rest of the key;
// then ends the line. On anything that is not a terminal it ends the line
// at once and reads nothing, so piped runs never hang.
//
// While it waits, every signal whose default action would end the process
// first puts the terminal back as it was and then ends the process by that
// signal; a stop signal puts it back and stops, and one-key mode returns only
// once the program holds the terminal's foreground again; when stopped, the
// program ends at once by any ending signal. Signals that were ignored or
// blocked when it began stay so.
void pausar(std::ostream& out = std::cout, int fd = 0);
