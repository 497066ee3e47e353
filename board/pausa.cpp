#include "board/pausa.h"

#ifdef _WIN32
#include <cstdlib>

void pausar(std::ostream& out, int) {
    out << std::flush;
    std::system("pause");
}

#else
#include <termios.h>
#include <unistd.h>

#include <cerrno>

void pausar(std::ostream& out, int fd) {
    out << PROMPT_PAUSA << std::flush;
    termios antes{};
    if (!isatty(fd) || tcgetattr(fd, &antes) != 0) return;

    termios uma_tecla = antes;
    uma_tecla.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    uma_tecla.c_cc[VMIN] = 1;
    uma_tecla.c_cc[VTIME] = 0;
    // TCSAFLUSH drops whatever was typed before the prompt appeared.
    if (tcsetattr(fd, TCSAFLUSH, &uma_tecla) == 0) {
        char tecla = 0;
        while (read(fd, &tecla, 1) < 0 && errno == EINTR) {
        }
        // A key such as an arrow sends several bytes: none may reach the shell.
        tcflush(fd, TCIFLUSH);
        tcsetattr(fd, TCSANOW, &antes);
    }
    out << std::endl;
}
#endif
