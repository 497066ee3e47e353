#include "consola/pausa.h"

#ifdef _WIN32
#include <cstdlib>

void pausar(std::ostream& out, int) {
    out << std::flush;
    std::system("pause");
}

#else
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace {

// What the signal handlers need, set before they are installed and only read
// by them.
int fd_pausa = -1;
termios antes{};
termios uma_tecla{};

// Ending signals: put the terminal back, then end as the signal would have.
void ao_terminar(int sinal) {
    const int salvo = errno;
    tcsetattr(fd_pausa, TCSANOW, &antes);
    signal(sinal, SIG_DFL);
    raise(sinal);  // delivered as soon as this handler returns
    errno = salvo;
}

// Ctrl-Z: put the terminal back and stop; on `fg`, one-key mode again. The
// read that the stop interrupted is then simply retried.
void ao_suspender(int) {
    const int salvo = errno;
    tcsetattr(fd_pausa, TCSANOW, &antes);
    signal(SIGTSTP, SIG_DFL);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &tstp, nullptr);
    raise(SIGTSTP);  // stops here until SIGCONT
    struct sigaction de_novo {};
    de_novo.sa_handler = ao_suspender;
    sigemptyset(&de_novo.sa_mask);
    sigaction(SIGTSTP, &de_novo, nullptr);
    tcsetattr(fd_pausa, TCSANOW, &uma_tecla);
    errno = salvo;
}

constexpr std::array<int, 5> SINAIS{SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};

// Installs the handlers for the time of the pause; a signal that the program
// was started ignoring stays ignored.
struct Tratadores {
    std::array<struct sigaction, SINAIS.size()> anteriores{};

    Tratadores() {
        for (std::size_t i = 0; i < SINAIS.size(); ++i) {
            sigaction(SINAIS[i], nullptr, &anteriores[i]);
            if (anteriores[i].sa_handler == SIG_IGN) continue;
            struct sigaction nova {};
            nova.sa_handler = SINAIS[i] == SIGTSTP ? ao_suspender : ao_terminar;
            sigemptyset(&nova.sa_mask);
            for (int s : SINAIS) sigaddset(&nova.sa_mask, s);
            sigaction(SINAIS[i], &nova, nullptr);
        }
    }
    ~Tratadores() {
        for (std::size_t i = 0; i < SINAIS.size(); ++i)
            sigaction(SINAIS[i], &anteriores[i], nullptr);
    }
    Tratadores(const Tratadores&) = delete;
    Tratadores& operator=(const Tratadores&) = delete;
};

}  // namespace

void pausar(std::ostream& out, int fd) {
    out << PROMPT_PAUSA << std::flush;
    termios atuais{};
    if (!isatty(fd) || tcgetattr(fd, &atuais) != 0) return;

    fd_pausa = fd;
    antes = atuais;
    uma_tecla = atuais;
    uma_tecla.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    uma_tecla.c_cc[VMIN] = 1;
    uma_tecla.c_cc[VTIME] = 0;
    {
        const Tratadores tratadores;
        // TCSAFLUSH drops whatever was typed before the prompt appeared.
        if (tcsetattr(fd, TCSAFLUSH, &uma_tecla) == 0) {
            char tecla = 0;
            while (read(fd, &tecla, 1) < 0 && errno == EINTR) {
            }
            // A key such as an arrow sends several bytes: none may reach the shell.
            tcflush(fd, TCIFLUSH);
            tcsetattr(fd, TCSANOW, &antes);
        }
    }
    out << std::endl;
}
#endif
