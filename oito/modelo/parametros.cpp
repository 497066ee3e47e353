#include "oito/modelo/parametros.h"

#include <CLI/CLI.hpp>
#include <optional>

#include "oito/base/numeros.h"
#include "oito/modelo/tabuleiro.h"

namespace {

using Json = nlohmann::ordered_json;

// A numeric parameter: where it lives in Parametros, the methods that use
// it, and its bounds in words for the help.
struct Numerico {
    int& (*valor)(Parametros&);
    bool genetico;  // false: the depth-first search's
    std::string_view limites;
};

constexpr std::array<Numerico, NOMES_DOS_PARAMETROS.size()> NUMERICOS{{
    {[](Parametros& p) -> int& { return p.genetico.populacao; }, true,
     "1 a 100000; populacao x cromossomo ate 10000000"},
    {[](Parametros& p) -> int& { return p.genetico.cromossomo; }, true, "2 a 1000"},
    {[](Parametros& p) -> int& { return p.genetico.geracoes; }, true,
     "0 a 100000; populacao x cromossomo x (geracoes + 1) ate 2x10^10"},
    {[](Parametros& p) -> int& { return p.genetico.elite; }, true, "1 a populacao"},
    {[](Parametros& p) -> int& { return p.genetico.pares; }, true,
     "0 a populacao; elite + 2 x pares + mutantes ate populacao"},
    {[](Parametros& p) -> int& { return p.genetico.corte; }, true, "1 a cromossomo - 1"},
    {[](Parametros& p) -> int& { return p.genetico.mutantes; }, true, "0 a populacao"},
    {[](Parametros& p) -> int& { return p.genetico.pesos.trocadas; }, true, "0 a 1000"},
    {[](Parametros& p) -> int& { return p.genetico.pesos.manhattan; }, true, "0 a 1000"},
    {[](Parametros& p) -> int& { return p.genetico.pesos.inversoes; }, true, "0 a 1000"},
    {[](Parametros& p) -> int& { return p.profundidade; }, false, "0 a 3000"},
}};

int valor(const Parametros& p, std::size_t i) {
    return NUMERICOS[i].valor(const_cast<Parametros&>(p));
}

std::string opcao(std::size_t i) {
    std::string nome(NOMES_DOS_PARAMETROS[i]);
    for (char& c : nome)
        if (c == '_') c = '-';
    return "--" + nome;
}

// The values of one option: one, or a comma list in a sweep.
OuErro<std::vector<int>> ler_valores(std::size_t i, const std::string& texto, bool varredura) {
    std::vector<int> valores;
    for (std::size_t de = 0; de <= texto.size();) {
        std::size_t ate = texto.find(',', de);
        if (ate == std::string::npos) ate = texto.size();
        const std::string_view um = std::string_view(texto).substr(de, ate - de);
        const std::optional<int> v = ler_numero<int>(um);
        if (!v)
            return erro_de_uso(opcao(i) + ": \"" + std::string(um) + "\" nao e um numero inteiro" +
                               (varredura ? " (ou uma lista deles, separados por virgulas)" : ""));
        valores.push_back(*v);
        de = ate + 1;
    }
    if (valores.size() > 1 && !varredura)
        return erro_de_uso(opcao(i) + ": um so valor (listas de valores so em oito lote)");
    return valores;
}

}  // namespace

int valor_do_parametro(const Parametros& p, std::size_t i) {
    return valor(p, i);
}

void definir_parametro(Parametros& p, std::size_t i, int v) {
    NUMERICOS[i].valor(p) = v;
}

bool usa_parametro(Metodo metodo, std::size_t i) {
    return NUMERICOS[i].genetico ? metodo == Metodo::genetico : metodo == Metodo::busca;
}

void registrar_parametros(CLI::App& comando, OpcoesParametros& opcoes,
                          AlcanceDosParametros alcance) {
    opcoes.varredura = alcance.varredura;
    const Parametros padrao;
    for (std::size_t i = 0; i < NUMERICOS.size(); ++i) {
        if (NUMERICOS[i].genetico ? !alcance.genetico : !alcance.busca) continue;
        const std::string nome(NOMES_DOS_PARAMETROS[i]);
        std::string ajuda =
            (NUMERICOS[i].genetico ? "Algoritmo genetico: " : "Busca em profundidade: ") +
            std::string(nome) + " (padrao " + std::to_string(valor(padrao, i)) + "; de " +
            std::string(NUMERICOS[i].limites) + ")";
        if (alcance.varredura) ajuda += "; uma lista, 250,500,1000, varre os valores";
        comando.add_option(opcao(i), opcoes.valores[i], ajuda)
            ->type_name(alcance.varredura ? "N[,N...]" : "N");
    }
    comando
        .add_option("--objetivo", opcoes.objetivo,
                    "O tabuleiro objetivo (padrao " + texto_tabuleiro(OBJETIVO) +
                        "): um tabuleiro tem solucao quando sua paridade e a do objetivo, e as "
                        "distancias sao medidas ate ele")
        ->type_name("TABULEIRO");
}

OuErro<std::vector<Parametros>> ler_parametros(const OpcoesParametros& opcoes) {
    Parametros base;
    if (!opcoes.objetivo.empty()) {
        const OuErro<Puzzle> objetivo = ler_tabuleiro(opcoes.objetivo);
        if (!objetivo) return erro_de_uso("--objetivo invalido: " + objetivo.erro().mensagem);
        base.genetico.objetivo = *objetivo;
    }
    std::vector<Parametros> combinacoes{base};
    for (std::size_t i = 0; i < NUMERICOS.size(); ++i) {
        if (opcoes.valores[i].empty()) continue;
        const OuErro<std::vector<int>> valores =
            ler_valores(i, opcoes.valores[i], opcoes.varredura);
        if (!valores) return valores.erro();
        std::vector<Parametros> mais;
        for (const Parametros& c : combinacoes)
            for (int v : *valores) {
                Parametros p = c;
                NUMERICOS[i].valor(p) = v;
                mais.push_back(p);
            }
        combinacoes = std::move(mais);
    }
    for (const Parametros& p : combinacoes) {
        std::optional<std::string> motivo = recusa(p.genetico);
        if (!motivo) motivo = recusa(p.busca());
        if (motivo) {
            const std::string texto = texto_dos_parametros(p);
            return erro_de_uso("parametros recusados" +
                               (texto.empty() ? std::string() : " (" + texto + ")") + ": " +
                               *motivo);
        }
    }
    return combinacoes;
}

Json json_dos_parametros(const Parametros& p, std::optional<Metodo> metodo) {
    const Parametros padrao;
    Json j = Json::object();
    for (std::size_t i = 0; i < NUMERICOS.size(); ++i) {
        const bool usado = !metodo || usa_parametro(*metodo, i);
        if (usado && valor(p, i) != valor(padrao, i))
            j[std::string(NOMES_DOS_PARAMETROS[i])] = valor(p, i);
    }
    if (p.objetivo() != padrao.objetivo()) j["objetivo"] = texto_tabuleiro(p.objetivo());
    return j;
}

bool parametros_do_json(const Json& j, Parametros& p) {
    if (!j.is_object()) return false;
    p = Parametros{};
    for (const auto& [chave, v] : j.items()) {
        if (chave == "objetivo") {
            if (!v.is_string()) return false;
            const OuErro<Puzzle> objetivo = ler_tabuleiro(v.get<std::string>());
            if (!objetivo) return false;
            p.genetico.objetivo = *objetivo;
            continue;
        }
        std::size_t i = 0;
        while (i < NOMES_DOS_PARAMETROS.size() && NOMES_DOS_PARAMETROS[i] != chave) ++i;
        if (i == NOMES_DOS_PARAMETROS.size() || !v.is_number_integer()) return false;
        const auto n = v.get<std::int64_t>();
        if (n < 0 || n > 1'000'000) return false;
        NUMERICOS[i].valor(p) = static_cast<int>(n);
    }
    return true;
}

std::string texto_dos_parametros(const Parametros& p) {
    const Parametros padrao;
    std::string texto;
    for (std::size_t i = 0; i < NUMERICOS.size(); ++i)
        if (valor(p, i) != valor(padrao, i))
            texto += (texto.empty() ? "" : " ") + opcao(i) + " " + std::to_string(valor(p, i));
    if (p.objetivo() != padrao.objetivo())
        texto +=
            (texto.empty() ? "" : " ") + std::string("--objetivo ") + texto_tabuleiro(p.objetivo());
    return texto;
}

std::uint64_t impressao_dos_parametros(const Parametros& p) {
    if (p == Parametros{}) return 0;
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : texto_dos_parametros(p)) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::string chave_dos_parametros(const Parametros& p, Metodo metodo) {
    const Json j = json_dos_parametros(p, metodo);
    return j.empty() ? std::string() : j.dump();
}
