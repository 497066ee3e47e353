#include "oito/modelo/parametros.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <climits>
#include <cmath>

#include "oito/base/numeros.h"
#include "oito/base/texto.h"
#include "oito/modelo/tabuleiro.h"

namespace {

using Json = nlohmann::ordered_json;

// Past ten zeros a bound reads better as a power of ten: 2x10^10.
std::string numero_curto(std::int64_t n) {
    int zeros = 0;
    std::int64_t resto = n;
    while (resto != 0 && resto % 10 == 0) {
        resto /= 10;
        ++zeros;
    }
    if (zeros < 10) return std::to_string(n);
    return std::to_string(resto) + "x10^" + std::to_string(zeros);
}

std::string texto_da_cota(const Cota& cota) {
    if (cota.parametro.empty()) return numero_curto(cota.numero);
    return std::string(cota.parametro) +
           (cota.menos == 0 ? std::string() : " - " + std::to_string(cota.menos));
}

// The bound's value for `p`.
std::int64_t valor_da_cota(const Cota& cota, const Parametros& p) {
    if (cota.parametro.empty()) return cota.numero;
    const Parametro& outro = PARAMETROS[indice_do_parametro(cota.parametro)];
    return std::get<int>(outro.lugar.ler(p)) - std::int64_t{cota.menos};
}

// "de 1 a 100000; populacao x cromossomo ate 10000000"
std::string limites(const Parametro& parametro) {
    std::string texto =
        "de " + texto_da_cota(parametro.minimo) + " a " + texto_da_cota(parametro.maximo);
    const Restricao& r = parametro.restricao;
    if (!r.soma.empty()) texto += "; " + std::string(r.soma) + " ate " + texto_da_cota(r.ate);
    return texto;
}

bool difere_do_padrao(const Parametro& parametro, const Parametros& p) {
    return parametro.lugar.ler(p) != padrao_do_parametro(parametro);
}

// The rows whose values in `p` differ from the defaults, those that `metodo`
// reads when given, in order.
std::vector<const Parametro*> alterados(const Parametros& p, std::optional<Metodo> metodo) {
    std::vector<const Parametro*> lista;
    for (const Parametro& parametro : PARAMETROS)
        if ((!metodo || parametro.metodos.le(*metodo)) && difere_do_padrao(parametro, p))
            lista.push_back(&parametro);
    return lista;
}

std::string texto_das_opcoes(const Parametros& p, std::optional<Metodo> metodo) {
    std::string texto;
    for (const Parametro* parametro : alterados(p, metodo))
        texto += (texto.empty() ? "" : " ") + std::string(parametro->opcao) + " " +
                 texto_do_valor(parametro->lugar.ler(p));
    return texto;
}

Json json_do_valor(const ValorDoParametro& valor) {
    if (const int* n = std::get_if<int>(&valor)) return *n;
    return texto_do_valor(valor);
}

// "pecas_trocadas, distancia_man, ... ou passo"
std::string nomes_das_heuristicas() {
    return em_lista({NOMES_HEURISTICAS.begin(), NOMES_HEURISTICAS.end()}, " ou ");
}

// ---------- reading ----------

// A value that is not what its parameter takes, said of the value alone:
// "\"abc\" não é um número inteiro", and why, when there is more to say.
Erro nao_e(const Json& valor, std::string_view o_que, const std::string& porque = {}) {
    return erro_de_uso(cortado(valor.dump()) + palavras(" não é ") + palavras(o_que) +
                       (porque.empty() ? "" : ": " + porque));
}

// The value of `parametro` that `valor` holds, or why it holds none, without
// the parameter's name.
OuErro<ValorDoParametro> ler_valor(const Parametro& parametro, const Json& valor) {
    if (e_numero(parametro)) {
        const std::optional<Json> inteiro = inteiro_do_json(valor);
        if (!inteiro) return nao_e(valor, "um número inteiro");
        // Past an int, as on the command line, no number the lab reads.
        const bool cabe = inteiro->is_number_unsigned()
                              ? inteiro->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                              : inteiro->get<std::int64_t>() >= INT_MIN &&
                                    inteiro->get<std::int64_t>() <= INT_MAX;
        if (!cabe) return nao_e(valor, "um número inteiro");
        return ValorDoParametro(inteiro->get<int>());
    }
    if (std::holds_alternative<Heuristica>(padrao_do_parametro(parametro))) {
        const std::optional<Heuristica> h =
            valor.is_string() ? ler_heuristica(valor.get_ref<const std::string&>()) : std::nullopt;
        if (!h) return nao_e(valor, "uma heurística", nomes_das_heuristicas());
        return ValorDoParametro(*h);
    }
    if (!valor.is_string()) return nao_e(valor, "um tabuleiro");
    const OuErro<Puzzle> tabuleiro = ler_tabuleiro(valor.get_ref<const std::string&>());
    if (!tabuleiro) return nao_e(valor, "um tabuleiro", tabuleiro.erro().mensagem);
    return ValorDoParametro(*tabuleiro);
}

// The same, the reason after the parameter's name: "populacao: \"abc\" não é
// um número inteiro".
OuErro<ValorDoParametro> valor_do_json(const Parametro& parametro, const Json& valor) {
    OuErro<ValorDoParametro> lido = ler_valor(parametro, valor);
    if (!lido) return erro_de_uso(std::string(parametro.nome) + ": " + lido.erro().mensagem);
    return lido;
}

// The values of `objeto`, not yet checked against each other and their bounds.
OuErro<Parametros> valores_do_json(const Json& objeto) {
    if (!objeto.is_object()) return erro_de_uso(palavras("os parâmetros não são um objeto JSON"));
    Parametros p;
    for (const auto& [chave, valor] : objeto.items()) {
        const OuErro<const Parametro*> parametro = parametro_da_chave(chave);
        if (!parametro) return parametro.erro();
        const OuErro<ValorDoParametro> lido = valor_do_json(**parametro, valor);
        if (!lido) return lido.erro();
        (*parametro)->lugar.definir(p, *lido);
    }
    return p;
}

// Why the engines cannot run with `p`, in their words (which quote no
// value but numbers); none when they can.
std::optional<std::string> recusa_dos_parametros(const Parametros& p) {
    std::optional<std::string> motivo = recusa(p.genetico);
    if (!motivo) motivo = recusa(p.busca());
    // The search counts its nodes in 64 bits: any budget an int holds will do.
    if (!motivo && p.orcamento < 1)
        motivo = "o orçamento de nós deve estar entre 1 e " + std::to_string(INT_MAX) +
                 " (recebido: " + std::to_string(p.orcamento) + ")";
    if (motivo) return palavras(*motivo);
    return std::nullopt;
}

// ---------- the command line ----------

// The names of the methods that `le` holds for.
template <typename Le>
std::vector<std::string> nomes_onde(Le le) {
    std::vector<std::string> nomes;
    for (Metodo m : METODOS)
        if (le(m)) nomes.emplace_back(nome_do_metodo(m));
    return nomes;
}

// An option given that none of the methods asked for reads: it would change
// nothing, so that the user has mistaken the method or the option.
std::optional<Erro> opcao_sem_metodo(const OpcoesParametros& opcoes,
                                     const MetodosPedidos& metodos) {
    const auto pedido = [&](Metodo m) { return metodos[static_cast<std::size_t>(m)]; };
    for (std::size_t i = 0; i < PARAMETROS.size(); ++i) {
        const Parametro& parametro = PARAMETROS[i];
        if (opcoes.valores[i].empty()) continue;
        const std::vector<std::string> leem =
            nomes_onde([&](Metodo m) { return parametro.metodos.le(m) && pedido(m); });
        if (!leem.empty()) continue;
        const std::vector<std::string> pedidos = nomes_onde(pedido);
        return erro_de_uso(
            "a opcao " + std::string(parametro.opcao) + " so vale para " +
            em_lista(nomes_onde([&](Metodo m) { return parametro.metodos.le(m); }), " e ") +
            ", e " + (pedidos.size() == 1 ? "o metodo pedido e " : "os metodos pedidos sao ") +
            em_lista(pedidos, " e "));
    }
    return std::nullopt;
}

// How many boards `texto` lists, separated by commas, when it is such a
// list; 0 when it is not ("1,2" is two boards of the menu).
std::size_t tabuleiros_na_lista(const std::string& texto) {
    std::size_t quantos = 0;
    for (std::size_t de = 0; de <= texto.size(); ++quantos) {
        std::size_t ate = texto.find(',', de);
        if (ate == std::string::npos) ate = texto.size();
        if (!ler_tabuleiro(std::string_view(texto).substr(de, ate - de))) return 0;
        de = ate + 1;
    }
    return quantos > 1 ? quantos : 0;
}

// The board of an option that takes one.
OuErro<Puzzle> ler_um_tabuleiro(const Parametro& parametro, const std::string& texto) {
    const OuErro<Puzzle> tabuleiro = ler_tabuleiro(texto);
    if (tabuleiro) return tabuleiro;
    const std::string invalido = std::string(parametro.opcao) + " invalido: ";
    if (const std::size_t n = tabuleiros_na_lista(texto))
        return erro_de_uso(invalido + "o " + std::string(parametro.nome) +
                           " e um tabuleiro so, e nao uma lista (" + std::to_string(n) +
                           " tabuleiros)");
    return erro_de_uso(invalido + tabuleiro.erro().mensagem);
}

bool fora_dos_limites(const Parametro& parametro, const Parametros& p) {
    const int valor = std::get<int>(parametro.lugar.ler(p));
    return valor < valor_da_cota(parametro.minimo, p) || valor > valor_da_cota(parametro.maximo, p);
}

// The rows that the line left at their defaults (not in `dada`) whose
// values in `p` lie out of their bounds, which the values given set; none
// when a value given is out of its own.
std::vector<const Parametro*> padroes_fora_dos_limites(const Json& dada, const Parametros& p) {
    std::vector<const Parametro*> fora;
    for (const Parametro& parametro : PARAMETROS) {
        if (!e_numero(parametro) || !fora_dos_limites(parametro, p)) continue;
        if (dada.contains(std::string(parametro.nome))) return {};
        fora.push_back(&parametro);
    }
    return fora;
}

// "--populacao 1, com --elite no padrao 100": what the line gave, and the
// defaults that it leaves out of their bounds.
std::string combinacao_recusada(const Json& dada, const Parametros& p) {
    std::string texto = texto_dos_parametros(p);
    std::vector<std::string> padroes;
    for (const Parametro* parametro : padroes_fora_dos_limites(dada, p))
        padroes.push_back(std::string(parametro->opcao) + " no padrao " +
                          texto_do_valor(parametro->lugar.ler(p)));
    if (!padroes.empty()) texto += (texto.empty() ? "com " : ", com ") + em_lista(padroes, " e ");
    return texto;
}

// Whether a command of `alcance` takes the row's option.
bool no_alcance(const Parametro& parametro, AlcanceDosParametros alcance) {
    const auto le_informada = [&] {
        for (Metodo m : METODOS)
            if (e_procura(m) && parametro.metodos.le(m)) return true;
        return false;
    };
    return parametro.metodos.todos() ||
           (alcance.genetico && parametro.metodos.le(Metodo::genetico)) ||
           (alcance.busca && parametro.metodos.le(Metodo::busca)) ||
           (alcance.informadas && le_informada());
}

// One value of an option as JSON: a number, or a heuristic's name.
OuErro<Json> valor_da_opcao(const Parametro& parametro, std::string_view um, bool varredura) {
    const std::string opcao(parametro.opcao);
    if (e_numero(parametro)) {
        const std::optional<int> v = ler_numero<int>(um);
        if (!v)
            return erro_de_uso(opcao + ": \"" + std::string(um) + "\" nao e um numero inteiro" +
                               (varredura ? " (ou uma lista deles, separados por virgulas)" : ""));
        return Json(*v);
    }
    // The words of the JSON reader's refusal, so that the page and the command line say one thing.
    const OuErro<ValorDoParametro> lido = ler_valor(parametro, Json(std::string(um)));
    if (!lido)
        return erro_de_uso(opcao + ": " + lido.erro().mensagem +
                           (varredura ? " (ou uma lista delas, separadas por virgulas)" : ""));
    return Json(std::string(um));
}

// The values of one option: one, or a comma list in a sweep.
OuErro<std::vector<Json>> ler_valores(const Parametro& parametro, const std::string& texto,
                                      bool varredura) {
    const std::string opcao(parametro.opcao);
    std::vector<Json> valores;
    for (std::size_t de = 0; de <= texto.size();) {
        std::size_t ate = texto.find(',', de);
        if (ate == std::string::npos) ate = texto.size();
        const std::string_view um = std::string_view(texto).substr(de, ate - de);
        const OuErro<Json> v = valor_da_opcao(parametro, um, varredura);
        if (!v) return v.erro();
        // A value twice would run its batch twice under one identity.
        if (std::find(valores.begin(), valores.end(), *v) != valores.end())
            return erro_de_uso(opcao + ": \"" + std::string(um) + "\" repete o valor " +
                               (v->is_string() ? v->get<std::string>() : v->dump()));
        valores.push_back(*v);
        de = ate + 1;
    }
    if (valores.size() > 1 && !varredura)
        return erro_de_uso(opcao + ": um so valor (listas de valores so em oito lote)");
    return valores;
}

// The combinations, each as the JSON object that parametros_do_json() reads.
// The board, one value, is read first and shared by every combination; each
// number given multiplies them by its values.
OuErro<std::vector<Json>> combinacoes_dadas(const OpcoesParametros& opcoes) {
    Json base = Json::object();
    for (std::size_t i = 0; i < PARAMETROS.size(); ++i) {
        const Parametro& parametro = PARAMETROS[i];
        if (!e_tabuleiro(parametro) || opcoes.valores[i].empty()) continue;
        const OuErro<Puzzle> tabuleiro = ler_um_tabuleiro(parametro, opcoes.valores[i]);
        if (!tabuleiro) return tabuleiro.erro();
        base[std::string(parametro.nome)] = texto_tabuleiro(*tabuleiro);
    }
    std::vector<Json> combinacoes{base};
    for (std::size_t i = 0; i < PARAMETROS.size(); ++i) {
        const Parametro& parametro = PARAMETROS[i];
        if (e_tabuleiro(parametro) || opcoes.valores[i].empty()) continue;
        const OuErro<std::vector<Json>> valores =
            ler_valores(parametro, opcoes.valores[i], opcoes.varredura);
        if (!valores) return valores.erro();
        std::vector<Json> mais;
        for (const Json& c : combinacoes)
            for (const Json& v : *valores) {
                Json j = c;
                j[std::string(parametro.nome)] = v;
                mais.push_back(std::move(j));
            }
        combinacoes = std::move(mais);
    }
    return combinacoes;
}

}  // namespace

std::optional<Json> inteiro_do_json(const Json& valor) {
    if (valor.is_number_integer()) return valor;
    if (!valor.is_number_float()) return std::nullopt;
    const double d = valor.get<double>();
    if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
    // 2^64 and -2^63 exactly, as doubles hold them.
    if (d >= 0 && d < 18446744073709551616.0) return Json(static_cast<std::uint64_t>(d));
    if (d < 0 && d >= -9223372036854775808.0) return Json(static_cast<std::int64_t>(d));
    return std::nullopt;
}

ValorDoParametro padrao_do_parametro(const Parametro& parametro) {
    return parametro.lugar.ler(Parametros{});
}

bool e_numero(const Parametro& parametro) {
    return std::holds_alternative<int>(padrao_do_parametro(parametro));
}

bool e_tabuleiro(const Parametro& parametro) {
    return std::holds_alternative<Puzzle>(padrao_do_parametro(parametro));
}

std::string texto_do_valor(const ValorDoParametro& valor) {
    if (const int* n = std::get_if<int>(&valor)) return std::to_string(*n);
    if (const Heuristica* h = std::get_if<Heuristica>(&valor))
        return std::string(nome_da_heuristica(*h));
    return texto_tabuleiro(std::get<Puzzle>(valor));
}

std::string ajuda_do_parametro(const Parametro& parametro) {
    const std::string padrao = texto_do_valor(padrao_do_parametro(parametro));
    const std::string cotas = e_numero(parametro)      ? "; " + limites(parametro)
                              : e_tabuleiro(parametro) ? ""
                                                       : "; " + nomes_das_heuristicas();
    return std::string(parametro.ajuda) + " (padrao " + padrao + cotas + ")" +
           std::string(parametro.nota);
}

void registrar_parametros(CLI::App& comando, OpcoesParametros& opcoes,
                          AlcanceDosParametros alcance) {
    opcoes.varredura = alcance.varredura;
    for (std::size_t i = 0; i < PARAMETROS.size(); ++i) {
        const Parametro& parametro = PARAMETROS[i];
        if (!no_alcance(parametro, alcance)) continue;
        const bool numero = e_numero(parametro);
        std::string ajuda = ajuda_do_parametro(parametro);
        if (!e_tabuleiro(parametro) && alcance.varredura)
            ajuda += numero ? "; uma lista, 250,500,1000, varre os valores"
                            : "; uma lista, separada por virgulas, varre as heuristicas";
        comando.add_option(std::string(parametro.opcao), opcoes.valores[i], ajuda)
            ->type_name(e_tabuleiro(parametro) ? "TABULEIRO"
                        : !numero              ? (alcance.varredura ? "NOME[,NOME...]" : "NOME")
                        : alcance.varredura    ? "N[,N...]"
                                               : "N");
    }
}

OuErro<std::vector<Parametros>> ler_parametros(const OpcoesParametros& opcoes,
                                               const MetodosPedidos& metodos) {
    if (const std::optional<Erro> erro = opcao_sem_metodo(opcoes, metodos)) return *erro;
    const OuErro<std::vector<Json>> dadas = combinacoes_dadas(opcoes);
    if (!dadas) return dadas.erro();
    std::vector<Parametros> combinacoes;
    for (const Json& c : *dadas) {
        OuErro<Parametros> p = parametros_do_json(c);
        if (!p) {
            // The command line gave every value its kind: only the checks refuse.
            const std::string texto = combinacao_recusada(c, *valores_do_json(c));
            return erro_de_uso("parametros recusados" +
                               (texto.empty() ? std::string() : " (" + texto + ")") + ": " +
                               p.erro().mensagem);
        }
        combinacoes.push_back(*p);
    }
    return combinacoes;
}

OuErro<const Parametro*> parametro_da_chave(const std::string& chave) {
    const std::size_t i = indice_do_parametro(chave);
    if (i == PARAMETROS.size())
        return erro_de_uso(palavras("parâmetro desconhecido: \"") + chave + "\"");
    return &PARAMETROS[i];
}

OuErro<Parametros> parametros_do_json(const Json& objeto) {
    OuErro<Parametros> p = valores_do_json(objeto);
    if (!p) return p;
    if (std::optional<std::string> motivo = recusa_dos_parametros(*p)) return erro_de_uso(*motivo);
    return p;
}

std::optional<std::string> recusa_do_valor(const std::string& nome, const Json& valor) {
    const OuErro<const Parametro*> parametro = parametro_da_chave(nome);
    if (!parametro) return parametro.erro().mensagem;
    const OuErro<ValorDoParametro> lido = ler_valor(**parametro, valor);
    if (!lido) return lido.erro().mensagem;
    Parametros p;
    (*parametro)->lugar.definir(p, *lido);
    return recusa_dos_parametros(p);
}

Json json_dos_parametros(const Parametros& p, std::optional<Metodo> metodo) {
    Json j = Json::object();
    for (const Parametro* parametro : alterados(p, metodo))
        j[std::string(parametro->nome)] = json_do_valor(parametro->lugar.ler(p));
    return j;
}

std::string chave_dos_parametros(const Parametros& p, Metodo metodo) {
    const Json j = json_dos_parametros(p, metodo);
    return j.empty() ? std::string() : j.dump();
}

std::string texto_dos_parametros(const Parametros& p) {
    return texto_das_opcoes(p, std::nullopt);
}

std::uint64_t impressao_dos_parametros(const Parametros& p, Metodo metodo) {
    const std::string texto = texto_das_opcoes(p, metodo);
    if (texto.empty()) return 0;
    return impressao_fnv1a(texto);
}

Json tabela_dos_parametros() {
    Json tabela = Json::array();
    for (const Parametro& parametro : PARAMETROS) {
        Json linha{{"nome", std::string(parametro.nome)},
                   {"opcao", std::string(parametro.opcao)},
                   {"rotulo", std::string(parametro.rotulo)},
                   {"ajuda", ajuda_do_parametro(parametro)},
                   {"padrao", json_do_valor(padrao_do_parametro(parametro))}};
        if (e_numero(parametro)) {
            linha["minimo"] = parametro.minimo.numero;
            linha["maximo"] = parametro.maximo.numero;
        } else if (!e_tabuleiro(parametro)) {
            linha["escolhas"] =
                Json(std::vector<std::string>(NOMES_HEURISTICAS.begin(), NOMES_HEURISTICAS.end()));
        }
        linha["metodos"] = Json::array();
        for (Metodo m : METODOS)
            if (parametro.metodos.le(m)) linha["metodos"].push_back(std::string(nome_do_metodo(m)));
        tabela.push_back(std::move(linha));
    }
    return tabela;
}
