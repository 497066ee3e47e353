#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "consola/pausa.h"

namespace {

// The signals caught while the pause waits. A handler sees nothing else, so
// this is where it leaves what it saw; all the work is done by the pause
// itself, between waits, with every signal blocked.
std::array<volatile std::sig_atomic_t, NSIG> chegou{};

void anotar(int sinal) {
    chegou[static_cast<std::size_t>(sinal)] = 1;
}

enum class Efeito { nenhum, termina, para, continua };

// What the default action of `sinal` does.
Efeito efeito_padrao(int sinal) {
    switch (sinal) {
        case SIGTSTP:
        case SIGTTIN:
        case SIGTTOU:
            return Efeito::para;
        case SIGCONT:
            return Efeito::continua;
        case SIGCHLD:
        case SIGURG:
        case SIGWINCH:
        case SIGKILL:
        case SIGSTOP:
            return Efeito::nenhum;
        default:
            return Efeito::termina;
    }
}

// Whether `n` bytes read so far are only the start of a key: an escape
// sequence (ESC, then '[' and parameters up to a final byte, or 'O' and one
// byte), an 8-bit CSI, or a UTF-8 character of several bytes.
bool tecla_incompleta(const std::array<unsigned char, 16>& b, std::size_t n) {
    if (n == 0) return true;
    if (n == b.size()) return false;
    const auto final_csi = [](unsigned char c) { return c >= 0x40 && c <= 0x7e; };
    std::size_t i = 0;
    while (i + 1 < n && b[i] == 0x1b && b[i + 1] == 0x1b) ++i;  // Alt with a sequence
    const unsigned char c = b[i];
    const std::size_t resto = n - i;
    if (c == 0x1b) {
        if (resto == 1) return true;
        if (b[i + 1] == '[') return resto < 3 || !final_csi(b[n - 1]);
        if (b[i + 1] == 'O') return resto < 3;
        return false;
    }
    if (c == 0x9b) return resto < 2 || !final_csi(b[n - 1]);
    std::size_t tamanho = 1;
    if (c >= 0xc2 && c <= 0xdf) tamanho = 2;
    if (c >= 0xe0 && c <= 0xef) tamanho = 3;
    if (c >= 0xf0 && c <= 0xf4) tamanho = 4;
    for (std::size_t k = i + 1; k < n; ++k)
        if ((b[k] & 0xc0) != 0x80) return false;  // not a character after all
    return resto < tamanho;
}

// One pause on a terminal: the terminal's settings, the dispositions and the
// signal mask it found, and whether the terminal is in one-key mode now.
class Espera {
  public:
    Espera(int fd, const termios& antes) : fd_(fd), antes_(antes), uma_tecla_(antes) {
        uma_tecla_.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        uma_tecla_.c_cc[VMIN] = 1;
        uma_tecla_.c_cc[VTIME] = 0;
        sigset_t todos;
        sigfillset(&todos);
        pthread_sigmask(SIG_SETMASK, &todos, &mascara_);
        for (int sinal = 1; sinal < NSIG; ++sinal) {
            chegou[static_cast<std::size_t>(sinal)] = 0;
            struct sigaction atual {};
            if (efeito_padrao(sinal) == Efeito::nenhum || sigaction(sinal, nullptr, &atual) != 0)
                continue;
            // Ignored, or handled by someone else: theirs.
            nosso_[static_cast<std::size_t>(sinal)] = atual.sa_handler == SIG_DFL;
        }
        instalar();
    }

    // The terminal first, then the dispositions, then the mask: a signal
    // that came meanwhile is delivered only now, as it would have been
    // without the pause, and nothing is left to undo the restore.
    ~Espera() {
        restaurar_terminal();
        desinstalar();
        pthread_sigmask(SIG_SETMASK, &mascara_, nullptr);
    }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

    void aguardar_tecla() {
        for (;;) {
            tratar_sinais();
            if (!uma_tecla_ativa_) {
                if (!primeiro_plano()) {
                    // As any program that reads a terminal it does not hold.
                    if (nosso_[SIGTTIN] && !sigismember(&mascara_, SIGTTIN)) parar(SIGTTIN);
                    if (!primeiro_plano()) aguardar_sinal();
                    continue;
                }
                if (tcsetattr(fd_, TCSAFLUSH, &uma_tecla_) != 0) return;
                uma_tecla_ativa_ = true;
            }
            pollfd p{fd_, POLLIN, 0};
            if (ppoll(&p, 1, nullptr, &mascara_) <= 0) continue;
            unsigned char tecla = 0;
            const auto lido = read(fd_, &tecla, 1);
            if (lido == 1) {
                descartar_resto(tecla);
                return;
            }
            // A hung-up terminal leaves nobody to press a key.
            if (lido == 0 || (errno != EINTR && errno != EAGAIN)) return;
        }
    }

  private:
    bool primeiro_plano() const {
        const pid_t grupo = tcgetpgrp(fd_);
        return grupo < 0 || grupo == getpgrp();  // not our controlling terminal: no jobs
    }

    void instalar() {
        struct sigaction nossa {};
        nossa.sa_handler = anotar;
        sigfillset(&nossa.sa_mask);
        for (int sinal = 1; sinal < NSIG; ++sinal)
            if (nosso_[static_cast<std::size_t>(sinal)]) sigaction(sinal, &nossa, nullptr);
    }

    void desinstalar() {
        struct sigaction padrao {};
        padrao.sa_handler = SIG_DFL;
        sigemptyset(&padrao.sa_mask);
        for (int sinal = 1; sinal < NSIG; ++sinal)
            if (nosso_[static_cast<std::size_t>(sinal)]) sigaction(sinal, &padrao, nullptr);
    }

    // SIGTTOU is blocked, so this works from the background too.
    void restaurar_terminal() {
        if (!uma_tecla_ativa_) return;
        tcsetattr(fd_, TCSANOW, &antes_);
        uma_tecla_ativa_ = false;
    }

    void tratar_sinais() {
        for (int sinal = 1; sinal < NSIG; ++sinal) {
            if (!chegou[static_cast<std::size_t>(sinal)]) continue;
            chegou[static_cast<std::size_t>(sinal)] = 0;
            switch (efeito_padrao(sinal)) {
                case Efeito::termina:
                    terminar(sinal);
                case Efeito::para:
                    parar(sinal);
                    break;
                case Efeito::continua:
                    // Back in the foreground after a stop that was not ours.
                    if (uma_tecla_ativa_ && primeiro_plano()) tcsetattr(fd_, TCSANOW, &uma_tecla_);
                    break;
                case Efeito::nenhum:
                    break;
            }
        }
    }

    [[noreturn]] void terminar(int sinal) {
        restaurar_terminal();
        desinstalar();
        raise(sinal);
        sigset_t so_ele;
        sigemptyset(&so_ele);
        sigaddset(&so_ele, sinal);
        pthread_sigmask(SIG_UNBLOCK, &so_ele, nullptr);  // ends here
        std::_Exit(128 + sinal);
    }

    // Stops by `sinal` with the terminal as it was and every disposition at
    // its default, so that an ending signal ends the stopped process at once;
    // on the continue, the pause takes up its signals again (and one-key
    // mode only once it holds the foreground).
    void parar(int sinal) {
        restaurar_terminal();
        desinstalar();
        raise(sinal);
        sigset_t todos;
        pthread_sigmask(SIG_SETMASK, &mascara_, &todos);  // stops here
        pthread_sigmask(SIG_SETMASK, &todos, nullptr);
        instalar();
    }

    // In the background: waits for a signal, or a while, and looks again.
    void aguardar_sinal() {
        const timespec intervalo{0, 250'000'000};
        ppoll(nullptr, 0, &intervalo, &mascara_);
    }

    // After the first byte of a key, the rest of it as it arrives, then
    // whatever else is pending: none of it may reach the program's parent.
    void descartar_resto(unsigned char primeiro) {
        std::array<unsigned char, 16> tecla{primeiro};
        std::size_t lidos = 1;
        while (tecla_incompleta(tecla, lidos)) {
            pollfd p{fd_, POLLIN, 0};
            if (poll(&p, 1, RESTO_DA_TECLA_MS) <= 0) break;
            if (read(fd_, &tecla[lidos], 1) != 1) break;
            ++lidos;
        }
        tcflush(fd_, TCIFLUSH);
    }

    int fd_;
    termios antes_;
    termios uma_tecla_;
    bool uma_tecla_ativa_ = false;
    sigset_t mascara_{};
    std::array<bool, NSIG> nosso_{};
};

}  // namespace

void pausar(std::ostream& out, int fd) {
    out << PROMPT_PAUSA << std::flush;
    termios antes{};
    if (isatty(fd) && tcgetattr(fd, &antes) == 0) {
        Espera espera(fd, antes);
        espera.aguardar_tecla();
    }
    // After the key, with the terminal as it was, as the system's pause does.
    out << '\n' << std::flush;
}
