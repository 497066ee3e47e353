#include "oito/lotes/trabalhos.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numeric>
#include <pcg_random.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "board/otimo.h"
#include "board/tabuleiros.h"
#include "oito/base/numeros.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/tabuleiro.h"
#include "oito/sistema/arquivo.h"

namespace {

// The board read as a nine-digit number.
std::uint64_t codigo(const Puzzle& p) {
    return std::stoull(texto_tabuleiro(p));
}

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

std::uint64_t misturar(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

std::uint64_t semente_do_trabalho(std::uint64_t semente, const Puzzle& tabuleiro, int execucao) {
    return misturar(misturar(misturar(semente) ^ codigo(tabuleiro)) ^
                    static_cast<std::uint64_t>(execucao));
}

Trabalho trabalho(const Lote& lote, std::size_t indice) {
    const auto execucoes = static_cast<std::size_t>(lote.execucoes);
    Trabalho t;
    t.indice = indice;
    t.tabuleiro = lote.tabuleiros[indice / execucoes];
    t.execucao = static_cast<int>(indice % execucoes);
    const int antes = lote.vezes.empty() ? 0 : lote.vezes[indice / execucoes];
    t.semente = semente_do_trabalho(lote.semente, t.tabuleiro, antes * lote.execucoes + t.execucao);
    return t;
}

std::vector<int> vezes_antes(const std::vector<Puzzle>& tabuleiros) {
    std::unordered_map<std::uint64_t, int> vistos;
    std::vector<int> vezes;
    vezes.reserve(tabuleiros.size());
    for (const Puzzle& p : tabuleiros) vezes.push_back(vistos[codigo(p)]++);
    return vezes;
}

std::string impressao_dos_tabuleiros(const std::vector<Puzzle>& tabuleiros) {
    std::uint64_t h = misturar(tabuleiros.size());
    for (const Puzzle& p : tabuleiros) h = misturar(h ^ codigo(p));
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(h));
    return texto;
}

OuErro<Parte> ler_parte(std::string_view texto) {
    const auto barra = texto.find('/');
    const Erro erro = erro_de_uso("--parte espera K/N, com 0 <= K < N: " + std::string(texto));
    if (barra == std::string_view::npos) return erro;
    const auto k = ler_numero<std::size_t>(texto.substr(0, barra));
    const auto n = ler_numero<std::size_t>(texto.substr(barra + 1));
    if (!k || !n || *k >= *n) return erro;
    return Parte{*k, *n};
}

std::vector<std::size_t> indices_da_parte(std::size_t total, Parte parte) {
    std::vector<std::size_t> indices;
    for (std::size_t i = parte.k; i < total; i += parte.n) indices.push_back(i);
    return indices;
}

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
        if (resolvivel(p, objetivo) && vistos.insert(codigo(p)).second) tabuleiros.push_back(p);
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

std::string descrever_lote(const ChaveDoLote& chave) {
    return std::string(nome_do_metodo(chave.metodo)) + ", semente " +
           std::to_string(chave.semente) + ", tabuleiros " + chave.tabuleiros + ", " +
           std::to_string(chave.execucoes) + " execucoes, " + std::to_string(chave.trabalhos) +
           " trabalhos" + (chave.parametros.empty() ? "" : ", parametros " + chave.parametros);
}
