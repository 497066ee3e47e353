/*
 * Runs a job on a pseudo-terminal of its own, with a forked leader process playing the shell. The
 * constructor opens the terminal and two pipes and forks the leader, which forks the job and sends
 * back its pid. After that an order goes down one pipe as three ints, and the leader answers on
 * the other with the result in the first int. Typing and screen reading use the master end
 * directly, while settings and pending lines come from the slave end, which the test keeps open.
 */
#include "terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

namespace {

enum Ordem { SINAL, PRIMEIRO_PLANO, CONTINUAR, RETOMAR, ESPERAR, FIM };

// Three ints fit well within a pipe's atomic write, so the other side's single read gets a whole
// message or none.
void escrever_int(int fd, const std::array<int, 3>& valores) {
    if (write(fd, valores.data(), sizeof valores) != sizeof valores) _exit(3);
}

// The job's process: a group of its own, the foreground if asked, the
// terminal on 0, 1 and 2, default dispositions but those ignored, the mask
// asked for.
[[noreturn]] void iniciar_job(const Job& job, int escravo) {
    setpgid(0, 0);
    if (!job.no_fundo) {
        // Calling tcsetpgrp from a background group raises SIGTTOU, which by default stops the
        // caller; blocked, the call goes through. The mask set further down replaces this one.
        sigset_t ttou;
        sigemptyset(&ttou);
        sigaddset(&ttou, SIGTTOU);
        sigprocmask(SIG_BLOCK, &ttou, nullptr);
        tcsetpgrp(escravo, getpgrp());
    }
    for (int fd = 0; fd < 3; ++fd) dup2(escravo, fd);
    if (escravo > 2) close(escravo);
    // Dispositions survive fork, so this also undoes the leader's ignoring of SIGTTOU.
    for (int sinal = 1; sinal < NSIG; ++sinal) signal(sinal, SIG_DFL);
    for (int sinal : job.ignorados) signal(sinal, SIG_IGN);
    sigset_t mascara;
    sigemptyset(&mascara);
    for (int sinal : job.bloqueados) sigaddset(&mascara, sinal);
    sigprocmask(SIG_SETMASK, &mascara, nullptr);
    // Reached past only when the body returns, as after a failed exec; _exit then skips the exit
    // handlers and stdio buffers copied from the test.
    job.corpo();
    _exit(127);
}

// The session's leader: it holds the terminal and serves the test's orders
// until told to end, killing the job then.
[[noreturn]] void liderar(const Job& job, int escravo, int ordens, int respostas) {
    // Only a session leader without a controlling terminal can acquire one, so this must precede
    // TIOCSCTTY.
    setsid();
    if (ioctl(escravo, TIOCSCTTY, 0) != 0) _exit(2);
    signal(SIGTTOU, SIG_IGN);  // it hands the terminal back and forth
    const pid_t filho = fork();
    if (filho == 0) {
        close(ordens);
        close(respostas);
        iniciar_job(job, escravo);
    }
    // Parent and child both set the group, so it exists whichever runs first.
    setpgid(filho, filho);
    if (!job.no_fundo) tcsetpgrp(escravo, filho);
    escrever_int(respostas, {filho, 0, 0});
    std::array<int, 3> ordem{};
    // When the test's end of the pipe closes, read returns 0 and the job is killed below.
    while (read(ordens, ordem.data(), sizeof ordem) == sizeof ordem) {
        int resposta = 0;
        switch (ordem[0]) {
            case SINAL:
                resposta = kill(filho, ordem[1]);
                break;
            case PRIMEIRO_PLANO:
                resposta = tcsetpgrp(escravo, filho);
                // Sent after the handover: a job woken while still in the background would be
                // stopped again on reading the terminal.
                kill(filho, SIGCONT);
                break;
            case CONTINUAR:
                resposta = kill(filho, SIGCONT);
                break;
            case RETOMAR:
                resposta = tcsetpgrp(escravo, getpgrp());
                break;
            case ESPERAR: {
                resposta = -1;
                // Checks every 5 ms without blocking: 12 ms gives three checks, at 0, 5 and 10. An
                // end is reaped when reported, so asking again yields -1.
                for (int ms = 0; ms < ordem[2]; ms += 5) {
                    int status = 0;
                    if (waitpid(filho, &status, ordem[1] | WNOHANG) == filho) {
                        resposta = status;
                        break;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                break;
            }
            case FIM:
                kill(filho, SIGKILL);
                kill(filho, SIGCONT);
                waitpid(filho, nullptr, 0);
                _exit(0);
        }
        escrever_int(respostas, {resposta, 0, 0});
    }
    kill(filho, SIGKILL);
    _exit(0);
}

}  // namespace

Sessao::Sessao(const Job& job) {
    if (openpty(&mestre_, &escravo_, nullptr, nullptr, nullptr) != 0) return;
    // Taken before any fork, so the job cannot have changed them yet.
    tcgetattr(escravo_, &iniciais_);
    int ida[2];
    int volta[2];
    if (pipe(ida) != 0 || pipe(volta) != 0) return;
    const pid_t lider = fork();
    if (lider == 0) {
        close(mestre_);
        close(ida[1]);
        close(volta[0]);
        liderar(job, escravo_, ida[0], volta[1]);
    }
    close(ida[0]);
    close(volta[1]);
    ordens_ = ida[1];
    respostas_ = volta[0];
    lider_ = lider;
    // Blocks until the job is forked; if the leader exits first, the read gets end of file and
    // job_ stays -1.
    std::array<int, 3> pid{-1, 0, 0};
    if (read(respostas_, pid.data(), sizeof pid) == sizeof pid) job_ = pid[0];
}

Sessao::~Sessao() {
    if (lider_ > 0) {
        // FIM gets no answer, so it bypasses pedir, which would wait for one.
        escrever_int(ordens_, {FIM, 0, 0});
        waitpid(lider_, nullptr, 0);
    }
    for (int fd : {ordens_, respostas_, mestre_, escravo_})
        if (fd >= 0) close(fd);
}

int Sessao::pedir(int ordem, int argumento, int argumento2) const {
    escrever_int(ordens_, {ordem, argumento, argumento2});
    std::array<int, 3> resposta{-1, 0, 0};
    if (read(respostas_, resposta.data(), sizeof resposta) != sizeof resposta) return -1;
    return resposta[0];
}

termios Sessao::atuais() const {
    termios t{};
    tcgetattr(escravo_, &t);
    return t;
}

bool Sessao::como_antes() const {
    const termios t = atuais();
    return t.c_lflag == iniciais_.c_lflag && t.c_iflag == iniciais_.c_iflag &&
           t.c_oflag == iniciais_.c_oflag && t.c_cc[VMIN] == iniciais_.c_cc[VMIN] &&
           t.c_cc[VTIME] == iniciais_.c_cc[VTIME];
}

void Sessao::digitar(std::string_view teclas) const {
    if (write(mestre_, teclas.data(), teclas.size()) != static_cast<ssize_t>(teclas.size())) return;
}

// Output accumulates in tela_, so text split across two reads is still found. The search comes
// before the deadline check, so even `ms` of 0 finds text already gathered.
bool Sessao::mostrou(std::string_view texto, int ms, std::size_t desde) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (tela_.find(texto, desde) != std::string::npos) return true;
        const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               limite - std::chrono::steady_clock::now())
                               .count();
        if (falta <= 0) return false;
        pollfd p{mestre_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(falta)) <= 0) continue;
        char bloco[4096];
        const ssize_t n = read(mestre_, bloco, sizeof bloco);
        if (n <= 0) return tela_.find(texto, desde) != std::string::npos;
        tela_.append(bloco, static_cast<std::size_t>(n));
    }
}

bool Sessao::agora_em_uma_tecla() const {
    return (atuais().c_lflag & ICANON) == 0;
}

bool Sessao::em_uma_tecla() const {
    for (int ms = 0; ms < PRAZO_MS; ms += 5) {
        if (agora_em_uma_tecla()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

long Sessao::lidos() const {
    std::ifstream io("/proc/" + std::to_string(job_) + "/io");
    std::string campo;
    long valor = 0;
    while (io >> campo >> valor)
        if (campo == "rchar:") return valor;
    return -1;
}

void Sessao::sinal(int s) const {
    pedir(SINAL, s);
}
void Sessao::primeiro_plano() const {
    pedir(PRIMEIRO_PLANO);
}
void Sessao::continuar_no_fundo() const {
    pedir(CONTINUAR);
}
void Sessao::retomar_terminal() const {
    pedir(RETOMAR);
}
int Sessao::esperar(bool paradas, int ms) const {
    return pedir(ESPERAR, paradas ? WUNTRACED : 0, ms);
}

std::string Sessao::linha_pendente() const {
    pollfd p{escravo_, POLLIN, 0};
    if (poll(&p, 1, PRAZO_MS) <= 0) return "";
    char bloco[4096];
    const ssize_t n = read(escravo_, bloco, sizeof bloco);
    return n > 0 ? std::string(bloco, static_cast<std::size_t>(n)) : "";
}
