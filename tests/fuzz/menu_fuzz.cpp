// Fuzz target of the menu reader. For any bytes, the reader must give the
// choice of the first line that holds one (by the rule written out again
// below, independently of the reader), refuse every line before it that is
// neither blank nor a choice, or report the end of the input; and never crash,
// read past its input or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "consola/menu.h"

namespace {

enum class Linha { vazia, escolha, recusada };

// The rule: strip one carriage return at the end, then blanks (spaces, tabs)
// at both ends; nothing left is a blank line; an optional sign and digits
// whose value is 1 to 8 is a choice; anything else is refused.
Linha classificar(std::string_view linha, int& op) {
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    while (!linha.empty() && (linha.front() == ' ' || linha.front() == '\t'))
        linha.remove_prefix(1);
    while (!linha.empty() && (linha.back() == ' ' || linha.back() == '\t')) linha.remove_suffix(1);
    if (linha.empty()) return Linha::vazia;
    bool negativo = false;
    if (linha.front() == '+' || linha.front() == '-') {
        negativo = linha.front() == '-';
        linha.remove_prefix(1);
    }
    if (linha.empty()) return Linha::recusada;
    for (char c : linha)
        if (c < '0' || c > '9') return Linha::recusada;
    while (linha.size() > 1 && linha.front() == '0') linha.remove_prefix(1);
    if (negativo || linha.size() != 1 || linha[0] < '1' || linha[0] > '8') return Linha::recusada;
    op = linha[0] - '0';
    return Linha::escolha;
}

constexpr TextosMenu TEXTOS{"", "", "", "", "", "", "", ""};
const std::string RECUSA = std::string(ESCOLHA_INVALIDA) + "\n\n----> ";

void exigir(bool condicao) {
    if (!condicao) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string entrada(reinterpret_cast<const char*>(dados), tamanho);

    int esperada = 0;
    int recusas = 0;
    for (std::size_t inicio = 0; inicio < entrada.size() && esperada == 0;) {
        const std::size_t fim = std::min(entrada.find('\n', inicio), entrada.size());
        int op = 0;
        switch (classificar(std::string_view(entrada).substr(inicio, fim - inicio), op)) {
            case Linha::escolha:
                esperada = op;
                break;
            case Linha::recusada:
                ++recusas;
                break;
            case Linha::vazia:
                break;
        }
        inicio = fim + 1;
    }

    std::istringstream in(entrada);
    std::ostringstream out;
    const Escolha escolha = ler_escolha(TEXTOS, in, out);
    exigir(escolha.op == esperada);
    exigir(escolha.erro.empty());
    std::string mostrado = "\n----> ";
    for (int i = 0; i < recusas; ++i) mostrado += RECUSA;
    exigir(out.str() == mostrado);
    return 0;
}
