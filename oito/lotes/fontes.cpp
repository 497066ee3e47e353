#include "oito/lotes/fontes.h"

#include <algorithm>
#include <array>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <pcg_random.hpp>
#include <sstream>
#include <string>
#include <unordered_set>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "oito/base/numeros.h"
#include "oito/base/texto.h"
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
constexpr std::string_view DISTANCIA = "distancia:";
constexpr std::string_view RETICENCIAS = "...";

std::vector<std::string_view> separados(std::string_view texto, char separador) {
    std::vector<std::string_view> partes;
    for (std::size_t inicio = 0;;) {
        const std::size_t fim = texto.find(separador, inicio);
        partes.push_back(texto.substr(inicio, fim - inicio));
        if (fim == std::string_view::npos) return partes;
        inicio = fim + 1;
    }
}

std::optional<int> ler_distancia(std::string_view texto) {
    const std::optional<int> d = ler_numero<int>(texto);
    if (!d || *d < 0 || *d > DISTANCIA_MAXIMA) return std::nullopt;
    return d;
}

Erro distancia_invalida(std::string_view texto) {
    return erro_de_uso(palavras("distancia:LISTA:N espera distâncias de 0 a ") +
                       std::to_string(DISTANCIA_MAXIMA) +
                       palavras(" separadas por vírgulas (como 3,5,8 ou 2,4,...,24), não \"") +
                       std::string(texto) + "\"");
}

// "A,B,...,C": A, then on by B - A for as long as it takes to land on C.
OuErro<std::vector<int>> progressao(const std::vector<std::string_view>& termos,
                                    std::string_view lista) {
    std::array<int, 3> extremos{};  // A, B and C
    for (std::size_t i = 0; i < extremos.size(); ++i) {
        const std::string_view termo = termos[i < 2 ? i : 3];
        const std::optional<int> d = ler_distancia(termo);
        if (!d) return distancia_invalida(termo);
        extremos[i] = *d;
    }
    const auto [primeira, segunda, ultima] = extremos;
    const int passo = segunda - primeira;
    if (passo == 0 || (ultima - primeira) % passo != 0 || (ultima - primeira) / passo < 1)
        return erro_de_uso(palavras("a progressão ") + std::string(lista) +
                           palavras(" não chega a ") + std::to_string(ultima));
    std::vector<int> distancias;
    for (int d = primeira; d != ultima + passo; d += passo) distancias.push_back(d);
    return distancias;
}

OuErro<std::vector<int>> enumeradas(const std::vector<std::string_view>& termos) {
    std::vector<int> distancias;
    for (const std::string_view termo : termos) {
        const std::optional<int> d = ler_distancia(termo);
        if (!d) return distancia_invalida(termo);
        if (std::find(distancias.begin(), distancias.end(), *d) != distancias.end())
            return erro_de_uso(palavras("a distância ") + std::to_string(*d) +
                               palavras(" vem duas vezes"));
        distancias.push_back(*d);
    }
    return distancias;
}

// The solvable boards at each distance from the goal, each distance's in
// increasing rank: the order the draw picks from.
using PorDistancia = std::array<std::vector<Puzzle>, DISTANCIA_MAXIMA + 1>;

PorDistancia por_distancia(const Puzzle& objetivo) {
    PorDistancia tabuleiros;
    for (const Puzzle& p : tabuleiros_resolviveis(objetivo))
        tabuleiros[static_cast<std::size_t>(distancia_otima(p, objetivo))].push_back(p);
    return tabuleiros;
}

// The boards by distance of the last goal drawn toward, kept: building them
// goes over every solvable board, and draws toward one goal come one after
// another (a seed after another). One goal's only, so that a process that
// changes its goal holds a single table. Draws from several threads at once
// are safe; one toward a new goal waits while its table is built.
class UltimoPorDistancia {
  public:
    std::shared_ptr<const PorDistancia> de(const Puzzle& objetivo) {
        const std::lock_guard<std::mutex> travada(trava_);
        if (!tabela_ || objetivo_ != objetivo) {
            tabela_ = std::make_shared<const PorDistancia>(por_distancia(objetivo));
            objetivo_ = objetivo;
        }
        return tabela_;
    }

  private:
    std::mutex trava_;
    Puzzle objetivo_{};
    std::shared_ptr<const PorDistancia> tabela_;
};

std::shared_ptr<const PorDistancia> por_distancia_guardado(const Puzzle& objetivo) {
    static UltimoPorDistancia ultimo;
    return ultimo.de(objetivo);
}

// The first `n` of a Fisher-Yates shuffle: the same boards from the same
// seed with any compiler and library, and fewer boards the first of more.
std::vector<Puzzle> amostra(std::vector<Puzzle> candidatos, std::size_t n, pcg32& gerador) {
    for (std::size_t i = 0; i < n; ++i) {
        const auto restantes = static_cast<std::uint32_t>(candidatos.size() - i);
        std::swap(candidatos[i], candidatos[i + gerador(restantes)]);
    }
    candidatos.resize(n);
    return candidatos;
}

Erro nenhum_a_distancia(int distancia) {
    return erro_de_uso(palavras("à distância ") + std::to_string(distancia) +
                       palavras(" do objetivo não há nenhum tabuleiro"));
}

// "distancia:LISTA:N", the prefix taken off.
OuErro<std::vector<Puzzle>> ler_por_distancia(std::string_view pedido, std::uint64_t semente,
                                              const Puzzle& objetivo) {
    const std::size_t dois_pontos = pedido.rfind(':');
    const auto n = dois_pontos == std::string_view::npos
                       ? std::nullopt
                       : ler_numero<std::size_t>(pedido.substr(dois_pontos + 1));
    if (!n || *n == 0) return erro_de_uso("distancia:LISTA:N espera N a partir de 1");
    const OuErro<std::vector<int>> distancias =
        ler_lista_de_distancias(pedido.substr(0, dois_pontos));
    if (!distancias) return distancias.erro();
    return sortear_por_distancia(*distancias, *n, semente, objetivo);
}

}  // namespace

OuErro<std::vector<int>> ler_lista_de_distancias(std::string_view lista) {
    const std::vector<std::string_view> termos = separados(lista, ',');
    if (termos.size() == 4 && termos[2] == RETICENCIAS) return progressao(termos, lista);
    return enumeradas(termos);
}

OuErro<std::vector<Puzzle>> sortear_por_distancia(const std::vector<int>& distancias, std::size_t n,
                                                  std::uint64_t semente, const Puzzle& objetivo) {
    const std::shared_ptr<const PorDistancia> candidatos = por_distancia_guardado(objetivo);
    std::vector<Puzzle> tabuleiros;
    for (const int d : distancias) {
        const std::vector<Puzzle>& aqui = (*candidatos)[static_cast<std::size_t>(d)];
        // A distance near the goal holds few boards (4 at 2 moves): all of
        // them then, each once, rather than some twice.
        if (aqui.empty()) return nenhum_a_distancia(d);
        // Each distance its own stream, apart from the jobs' seeds and from
        // aleatorios:N, so that the others in the list change none of its boards.
        pcg32 gerador(
            misturar(misturar(semente ^ 0x64697374616e6369u) ^ static_cast<std::uint64_t>(d)));
        const std::vector<Puzzle> sorteados = amostra(aqui, std::min(n, aqui.size()), gerador);
        tabuleiros.insert(tabuleiros.end(), sorteados.begin(), sorteados.end());
    }
    return tabuleiros;
}

bool fonte_e_arquivo(std::string_view fonte) {
    return fonte != "menu" && fonte != "todos" && !fonte.starts_with(ALEATORIOS) &&
           !fonte.starts_with(DISTANCIA);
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
    if (fonte.starts_with(DISTANCIA)) {
        OuErro<std::vector<Puzzle>> tabuleiros =
            ler_por_distancia(fonte.substr(DISTANCIA.size()), semente, objetivo);
        if (!tabuleiros)
            return Erro{tabuleiros.erro().status,
                        tabuleiros.erro().mensagem + ": " + std::string(fonte)};
        return tabuleiros;
    }
    return ler_arquivo_de_tabuleiros(std::string(fonte), objetivo);
}
