/*
 * Starts programs for the tests in two ways. The shell way sends input and output through
 * temporary files and returns once the command is over. The other forks the program onto three
 * pipes and hands their far ends to the test, which then writes, reads up to a deadline and at
 * last collects the wait status. Descriptors and the child belong to the caller in that second
 * way.
 */
#include "processo.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

// mkstemp creates the file as well as choosing its name, so a path the command leaves alone reads
// back as empty. The descriptor is closed at once because later users open the file by name.
std::string arquivo_temporario() {
    char nome[] = "/tmp/oito-XXXXXX";
    const int fd = mkstemp(nome);
    if (fd >= 0) close(fd);
    return nome;
}

// Advances by what each write accepted, so partial writes are carried on from where they stopped.
// Errors other than EINTR and EAGAIN, such as EPIPE once the reader has gone, end the loop with
// the rest unsent.
void escrever_sem_sigpipe(int fd, const std::string& texto) {
    std::size_t feito = 0;
    while (feito < texto.size()) {
        const ssize_t n = write(fd, texto.data() + feito, texto.size() - feito);
        if (n > 0) {
            feito += static_cast<std::size_t>(n);
        } else if (errno != EINTR && errno != EAGAIN) {
            return;
        } else {
            pollfd p{fd, POLLOUT, 0};
            poll(&p, 1, 100);
        }
    }
}

}  // namespace

std::string ler_arquivo(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

Execucao executar_shell(const std::string& programa, const std::string& entrada,
                        const std::string& comando) {
    const std::string in = arquivo_temporario();
    const std::string out = arquivo_temporario();
    const std::string err = arquivo_temporario();
    const std::string st = arquivo_temporario();
    std::ofstream(in, std::ios::binary) << entrada;
    const std::string linha = "PROG='" + programa + "' IN='" + in + "' OUT='" + out + "' ERR='" +
                              err + "' ST='" + st + "'; " + comando;
    // std::system returns a wait status, not an exit code; a shell ended by a signal is reported
    // as -1.
    const int bruto = std::system(linha.c_str());
    Execucao execucao{ler_arquivo(out), ler_arquivo(err),
                      WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1};
    // A pipeline's own status is that of its last command, so ST lets a command line report
    // another one. The text must start with a number, or std::stoi throws.
    if (const std::string status = ler_arquivo(st); !status.empty())
        execucao.status = std::stoi(status);
    for (const std::string& caminho : {in, out, err, st}) std::remove(caminho.c_str());
    return execucao;
}

Execucao executar(const std::string& programa, const std::string& entrada) {
    // The input goes through a pipe, as in `printf ... | program`.
    return executar_shell(programa, entrada, R"(cat "$IN" | "$PROG" > "$OUT" 2> "$ERR")");
}

Filho iniciar(const std::string& programa, const Preparo& preparo) {
    int entrada[2], saida[2], erros[2];
    if (pipe(entrada) != 0 || pipe(saida) != 0 || pipe(erros) != 0) return {};
    if (preparo.tamanho_do_cano != 0) fcntl(saida[1], F_SETPIPE_SZ, preparo.tamanho_do_cano);
    if (preparo.nao_bloqueante) {
        // O_NONBLOCK belongs to the open pipe, shared by both ends' holders.
        for (int fd : {entrada[0], entrada[1], saida[0], saida[1], erros[0], erros[1]})
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(entrada[0], 0);
        dup2(saida[1], 1);
        dup2(erros[1], 2);
        // The originals must go once copied: a child still holding the write end of its own input
        // would not see end of file when the test closes its end.
        for (int fd : {entrada[0], entrada[1], saida[0], saida[1], erros[0], erros[1]}) close(fd);
        // An ignored signal stays ignored across exec, so the disposition set here is the one the
        // program starts with.
        signal(SIGPIPE, preparo.sigpipe_ignorado ? SIG_IGN : SIG_DFL);
        if (preparo.limite_kb != 0) {
            const rlim_t bytes = static_cast<rlim_t>(preparo.limite_kb) * 1024;
            const rlimit limite{bytes, bytes};
            setrlimit(RLIMIT_AS, &limite);
        }
        execl(programa.c_str(), programa.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the flush of stdio buffers copied from the
        // test process, which would otherwise print their contents twice.
        _exit(127);
    }
    // With the parent's copies of the write ends closed, reading the output reaches end of file
    // when the program's side closes.
    close(entrada[0]);
    close(saida[1]);
    close(erros[1]);
    // The test's own ends block, whatever the program's do.
    for (int fd : {entrada[1], saida[0], erros[0]})
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {pid, entrada[1], saida[0], erros[0]};
}

void escrever_tudo_em(int fd, const std::string& texto) {
    // A program that has ended is no reason for the test to end: the write
    // fails instead (SIGPIPE ignored only meanwhile, so that the shells the
    // tests start inherit it as usual).
    struct sigaction ignorar {};
    struct sigaction antes {};
    ignorar.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignorar, &antes);
    escrever_sem_sigpipe(fd, texto);
    sigaction(SIGPIPE, &antes, nullptr);
}

// Text already in `lido` counts, so a match left from an earlier call returns true without
// reading. The wait is recomputed from a fixed deadline, so output that trickles in does not
// extend it.
bool ler_ate(int fd, std::string& lido, const std::string& texto, int ms) {
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (lido.find(texto) == std::string::npos) {
        const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               limite - std::chrono::steady_clock::now())
                               .count();
        pollfd p{fd, POLLIN, 0};
        if (falta <= 0 || poll(&p, 1, static_cast<int>(falta)) <= 0) return false;
        char bloco[4096];
        const ssize_t n = read(fd, bloco, sizeof bloco);
        if (n <= 0) return lido.find(texto) != std::string::npos;
        lido.append(bloco, static_cast<std::size_t>(n));
    }
    return true;
}

std::string ler_tudo(int fd, int ms) {
    std::string lido;
    // The leading zero byte makes a text that ordinary printed output does not contain, so reading
    // goes on to end of file or the deadline.
    ler_ate(fd, lido, std::string(1, '\0') + "never printed", ms);
    return lido;
}

int esperar_fim(int pid, int ms) {
    for (int passado = 0; passado < ms; passado += 5) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    kill(pid, SIGKILL);
    // Reaps the killed child, so that no zombie outlives the call.
    waitpid(pid, nullptr, 0);
    return -1;
}
