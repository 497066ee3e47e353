// A pseudo-terminal with a session of its own, as a shell with job control
// gives it to a program: the session's leader holds it as its controlling
// terminal and plays the shell on the test's orders; the job runs in a
// process group of its own, in the terminal's foreground unless asked.
#pragma once

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "prazo.h"

struct Job {
    // Runs in the job's process, a fork of the test, with the terminal as its
    // standard input, output and error: the pause itself, or an exec.
    std::function<void()> corpo;
    std::vector<int> ignorados;   // signals the job starts ignoring
    std::vector<int> bloqueados;  // signals the job starts with blocked
    bool no_fundo = false;        // started in the background (`job &`)
};

class Sessao {
  public:
    explicit Sessao(const Job& job);
    ~Sessao();
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    bool aberta() const { return lider_ > 0; }
    int mestre() const { return mestre_; }
    // The terminal's settings as it was opened, and now.
    const termios& iniciais() const { return iniciais_; }
    termios atuais() const;
    // True when the settings are back as they were opened (echo, line
    // editing, VMIN, VTIME, input flags).
    bool como_antes() const;

    // Typed at the keyboard.
    void digitar(std::string_view teclas) const;
    // What the terminal has shown so far, waiting up to `ms` for `texto` to
    // appear (at `desde` or after); true when it did.
    bool mostrou(std::string_view texto, int ms = PRAZO_MS, std::size_t desde = 0);
    const std::string& tela() const { return tela_; }
    // What a reader of the terminal (the shell, once the job has ended)
    // gets now: one line, in its line-editing mode; "" when none comes.
    std::string linha_pendente() const;
    // Whether the terminal is in one-key mode (no line editing) now, that
    // is whether the pause waits.
    bool agora_em_uma_tecla() const;
    // Waits until it is; false when it never is.
    bool em_uma_tecla() const;
    // How many bytes the job has read so far, as the system counts them (it
    // reads nothing but the terminal); -1 when the system does not say.
    long lidos() const;

    // What a shell does: a signal to the job (`kill`), the terminal handed
    // to the job and SIGCONT (`fg`), SIGCONT alone (`bg`), the terminal taken
    // back (as after a job stops).
    void sinal(int sinal) const;
    void primeiro_plano() const;
    void continuar_no_fundo() const;
    void retomar_terminal() const;
    // The job's wait status once it ends (or stops, with `paradas`); -1 when
    // nothing happened in about `ms` milliseconds.
    int esperar(bool paradas = false, int ms = PRAZO_MS) const;

  private:
    int pedir(int ordem, int argumento = 0, int argumento2 = 0) const;
    int mestre_ = -1;
    int escravo_ = -1;
    int ordens_ = -1;
    int respostas_ = -1;
    pid_t lider_ = -1;
    pid_t job_ = -1;
    termios iniciais_{};
    std::string tela_;
};
