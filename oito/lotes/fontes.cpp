#include "oito/lotes/fontes.h"

#include <algorithm>
#include <numeric>
#include <pcg_random.hpp>
#include <sstream>
#include <string>
#include <unordered_set>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "oito/base/numeros.h"
#include "oito/modelo/tabuleiro.h"
#include "oito/sistema/arquivo.h"

namespace {

OuErro<std::vector<Puzzle>> ler_arquivo_de_tabuleiros(const std::string& nome,
                                                      const Puzzle& objetivo) {
    const OuErro<std::string> texto = ler_arquivo(nome);
    if (!texto) return texto.erro();
    std::vector<Puzzle> tabuleiros;
    std::istringstream linhas(*texto);
    std::string linha;
    for (int n = 1; std::getline(linhas, linha); ++n) {
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        const auto inicio = linha.find_first_not_of(" \t");
        if (inicio == std::string::npos || linha[inicio] == '#') continue;
        const OuErro<Puzzle> p = ler_tabuleiro(linha);
        if (!p) return erro_no_arquivo(nome, p.erro().mensagem, n);
        if (!resolvivel(*p, objetivo)) return erro_no_arquivo(nome, sem_solucao(*p, objetivo), n);
        tabuleiros.push_back(*p);
    }
    if (tabuleiros.empty()) return erro_no_arquivo(nome, "nenhum tabuleiro");
    return tabuleiros;
}

}  // namespace

std::vector<Puzzle> sortear_tabuleiros(std::size_t n, std::uint64_t semente,
                                       const Puzzle& objetivo) {
    // Its own stream, apart from the jobs' seeds.
    pcg32 gerador(misturar(semente ^ 0x7461627579u));
    std::unordered_set<std::uint64_t> vistos;
    std::vector<Puzzle> tabuleiros;
    n = std::min<std::size_t>(n, TABULEIROS_ALCANCAVEIS);
    while (tabuleiros.size() < n) {
        std::array<int, 9> valores;
        std::iota(valores.begin(), valores.end(), 0);
        // Fisher-Yates with pcg32's own unbiased bounded draw: the same boards
        // from the same seed with any compiler and library.
        for (std::uint32_t i = 8; i > 0; --i) std::swap(valores[i], valores[gerador(i + 1)]);
        Puzzle p;
        for (int casa = 0; casa < 9; ++casa) p[casa / 3][casa % 3] = valores[casa];
        if (resolvivel(p, objetivo) && vistos.insert(numero_do_tabuleiro(p)).second)
            tabuleiros.push_back(p);
    }
    return tabuleiros;
}

namespace {
constexpr std::string_view ALEATORIOS = "aleatorios:";
}

bool fonte_e_arquivo(std::string_view fonte) {
    return fonte != "menu" && fonte != "todos" && !fonte.starts_with(ALEATORIOS);
}

OuErro<std::vector<Puzzle>> ler_tabuleiros(std::string_view fonte, std::uint64_t semente,
                                           const Puzzle& objetivo) {
    if (fonte == "menu") {
        // The eight share one parity: toward a goal of the other, none has a solution.
        for (const Puzzle& p : TABULEIROS_MENU)
            if (!resolvivel(p, objetivo))
                return erro_de_uso("menu: " + sem_solucao(p, objetivo) + " (" +
                                   motivo_impossivel(p, objetivo) + ")");
        return std::vector<Puzzle>(TABULEIROS_MENU.begin(), TABULEIROS_MENU.end());
    }
    if (fonte == "todos") return tabuleiros_resolviveis(objetivo);
    if (fonte.starts_with(ALEATORIOS)) {
        const auto n = ler_numero<std::size_t>(fonte.substr(ALEATORIOS.size()));
        if (!n || *n == 0 || *n > static_cast<std::size_t>(TABULEIROS_ALCANCAVEIS))
            return erro_de_uso("aleatorios:N espera N de 1 a " +
                               std::to_string(TABULEIROS_ALCANCAVEIS) + ": " + std::string(fonte));
        return sortear_tabuleiros(*n, semente, objetivo);
    }
    return ler_arquivo_de_tabuleiros(std::string(fonte), objetivo);
}
