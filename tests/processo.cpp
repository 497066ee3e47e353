#include "processo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string ler(const std::string& caminho) {
    std::ifstream arquivo(caminho, std::ios::binary);
    std::ostringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

std::string arquivo_temporario() {
    char nome[] = "/tmp/oito-XXXXXX";
    const int fd = mkstemp(nome);
    if (fd >= 0) close(fd);
    return nome;
}

}  // namespace

Execucao executar_shell(const std::string& programa, const std::string& entrada,
                        const std::string& comando) {
    const std::string in = arquivo_temporario();
    const std::string out = arquivo_temporario();
    const std::string err = arquivo_temporario();
    const std::string st = arquivo_temporario();
    std::ofstream(in, std::ios::binary) << entrada;
    const std::string linha = "PROG='" + programa + "' IN='" + in + "' OUT='" + out + "' ERR='" +
                              err + "' ST='" + st + "'; " + comando;
    const int bruto = std::system(linha.c_str());
    Execucao execucao{ler(out), ler(err), WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1};
    if (const std::string status = ler(st); !status.empty()) execucao.status = std::stoi(status);
    for (const std::string& caminho : {in, out, err, st}) std::remove(caminho.c_str());
    return execucao;
}

Execucao executar(const std::string& programa, const std::string& entrada) {
    // The input goes through a pipe, as in `printf ... | program`.
    return executar_shell(programa, entrada, R"(cat "$IN" | "$PROG" > "$OUT" 2> "$ERR")");
}
