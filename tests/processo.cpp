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

Execucao executar(const std::string& programa, const std::string& entrada) {
    const std::string in = arquivo_temporario();
    const std::string out = arquivo_temporario();
    const std::string err = arquivo_temporario();
    std::ofstream(in, std::ios::binary) << entrada;
    // The input goes through a pipe, as in `printf ... | program`.
    const std::string comando =
        "cat '" + in + "' | '" + programa + "' > '" + out + "' 2> '" + err + "'";
    const int bruto = std::system(comando.c_str());
    Execucao execucao{ler(out), ler(err), WIFEXITED(bruto) ? WEXITSTATUS(bruto) : -1};
    for (const std::string& caminho : {in, out, err}) std::remove(caminho.c_str());
    return execucao;
}
