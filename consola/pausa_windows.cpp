#include <io.h>
#include <windows.h>

#include <cstdlib>

#include "consola/pausa.h"

void pausar(std::ostream& out, int fd) {
    // Asking for a console's mode answers at once, whatever the handle is: a
    // pipe is never read, let alone waited on.
    DWORD modo = 0;
    const auto entrada = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (entrada == INVALID_HANDLE_VALUE || GetConsoleMode(entrada, &modo) == 0) {
        out << PROMPT_PAUSA << '\n' << std::flush;
        return;
    }
    // The system's pause prints its own prompt and ends its line after the key.
    out << std::flush;
    std::system("pause");
}
