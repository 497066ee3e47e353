/*
 * Solves one board with the chosen methods and prints their results side by side, as text or as
 * one JSON object. executar_resolver checks the board, the method names and the seed before any
 * search, then sends impossible boards to a branch of their own. For the others the optimum is
 * computed first, because each result's excess is measured against it. The results gather in one
 * vector, which the table, the written-out paths and the JSON all read in the same order.
 * registrar_resolver ties this to the command line and leaves the exit status in the context.
 */
#include "oito/resolver.h"

#include <CLI/CLI.hpp>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <vector>

#include "board/heuristics.h"
#include "board/otimo.h"
#include "oito/json.h"
#include "oito/metodos.h"
#include "oito/movimentos.h"
#include "oito/numeros.h"
#include "oito/tabuleiro.h"
#include "seeker/busca.h"

namespace {

// The order here is the order of running and of printing. `pedido` in executar_resolver is indexed
// in step with it, so a new name also needs its branch in trabalho() and in the loop that runs the
// methods, where the last `else` stands for otimo.
constexpr std::string_view METODOS[] = {"busca", "genetico", "otimo"};

void imprimir_cabecalho(const Puzzle& PUZZLE, std::ostream& out) {
    imprimir_puzzle(PUZZLE, out);
    out << "\npecas trocadas: " << pecas_trocadas(PUZZLE)
        << "\ndistancia de manhatan: " << distancia_man(PUZZLE)
        << "\ninversoes: " << inversoes(PUZZLE) << "\n";
}

// Each method measures its effort in its own unit, so the text names the unit. The generation and
// row exist only for a solved genetic run, while the number of records is given either way.
std::string trabalho(const ResultadoMetodo& r) {
    std::ostringstream texto;
    if (r.metodo == "busca") {
        texto << r.fechados << " fechados, " << r.nos << " nos";
    } else if (r.metodo == "genetico") {
        if (r.resolvido) texto << "geracao " << r.geracao << ", linha " << r.linha << ", ";
        texto << r.registros << (r.registros == 1 ? " registro" : " registros");
    } else {
        texto << r.explorados << " explorados";
    }
    return texto.str();
}

// The excess is taken from `movimentos`, not from the clean path: 26 moves with a clean path of 24
// and an optimum of 22 show 26, 24 and 4. Unsolved runs get dashes, as their figures would mean
// nothing.
void imprimir_tabela(const std::vector<ResultadoMetodo>& resultados, int otimo, std::ostream& out) {
    out << '\n'
        << std::left << std::setw(10) << "metodo" << std::right << std::setw(11) << "movimentos"
        << std::setw(8) << "limpos" << std::setw(9) << "excesso" << std::setw(14) << "tempo de CPU"
        << "  trabalho\n";
    for (const ResultadoMetodo& r : resultados) {
        out << std::left << std::setw(10) << r.metodo << std::right;
        if (r.resolvido) {
            out << std::setw(11) << r.movimentos << std::setw(8) << r.caminho.size() << std::setw(9)
                << r.movimentos - otimo;
        } else {
            out << std::setw(11) << "-" << std::setw(8) << "-" << std::setw(9) << "-";
        }
        // Twelve columns for the number and two for " s" fill the 14 of the heading.
        out << std::setw(12) << std::fixed << std::setprecision(3) << r.tempo_cpu << " s"
            << "  " << trabalho(r) << '\n';
    }
}

// A genetic run gets two lines, the genes as they were found and the clean path, since the two may
// differ in length. Its seed is shown even when it failed, so that the run can be repeated.
void imprimir_caminhos(const std::vector<ResultadoMetodo>& resultados, std::ostream& out) {
    out << '\n';
    for (const ResultadoMetodo& r : resultados) {
        const std::string nome = r.metodo == "genetico"
                                     ? "genetico, semente " + std::to_string(r.semente.value_or(0))
                                     : r.metodo;
        if (!r.resolvido) {
            out << nome << ": Nao encontrou solucao\n";
        } else if (r.metodo == "genetico") {
            out << nome << ", " << r.genes.size() << " genes: " << movimentos_em_palavras(r.genes)
                << '\n'
                << "genetico, caminho limpo, " << r.caminho.size()
                << " movimentos: " << movimentos_em_palavras(r.caminho) << '\n';
        } else {
            out << nome << ", " << r.caminho.size()
                << " movimentos: " << movimentos_em_palavras(r.caminho) << '\n';
        }
    }
}

nlohmann::ordered_json json_distancias(const Puzzle& PUZZLE, std::optional<int> otimo) {
    nlohmann::ordered_json j;
    j["pecas_trocadas"] = pecas_trocadas(PUZZLE);
    j["distancia_man"] = distancia_man(PUZZLE);
    j["inversoes"] = inversoes(PUZZLE);
    // An impossible board has no optimum: the key stays, holding null, so readers find the same
    // keys in both cases.
    j["otimo"] = otimo ? nlohmann::ordered_json(*otimo) : nullptr;
    return j;
}

}  // namespace

int executar_resolver(const OpcoesResolver& opcoes, Contexto& contexto) {
    std::string erro;
    const auto lido = ler_tabuleiro(opcoes.tabuleiro, erro);
    if (!lido) return erro_de_uso(contexto, "resolver", "TABULEIRO invalido: " + erro);
    const Puzzle& PUZZLE = *lido;
    // Several methods may be named, separated by commas; they run in the
    // fixed order busca, genetico, otimo.
    std::vector<bool> pedido(std::size(METODOS), false);
    // The `<=` lets an empty last name through to be refused. "busca,otimo" (11 characters) gives
    // 0 to 5, then 6 to 11, and ends with `de` at 12; "busca," gives "busca" and then "", which is
    // unknown. An empty option is refused the same way.
    for (std::size_t de = 0; de <= opcoes.metodo.size();) {
        std::size_t ate = opcoes.metodo.find(',', de);
        if (ate == std::string::npos) ate = opcoes.metodo.size();
        const std::string nome = opcoes.metodo.substr(de, ate - de);
        bool conhecido = nome == "todos";
        for (std::size_t i = 0; i < std::size(METODOS); ++i) {
            if (nome == METODOS[i] || nome == "todos") pedido[i] = true;
            conhecido = conhecido || nome == METODOS[i];
        }
        if (!conhecido)
            return erro_de_uso(contexto, "resolver",
                               "metodo desconhecido: \"" + nome + "\"" +
                                   " (busca, genetico, otimo ou todos; ou varios, separados por "
                                   "virgulas)");
        de = ate + 1;
    }
    std::vector<std::string_view> metodos;
    for (std::size_t i = 0; i < std::size(METODOS); ++i)
        if (pedido[i]) metodos.push_back(METODOS[i]);
    std::optional<std::uint64_t> semente;
    // Checked whatever the methods, so a bad seed is refused even when genetico was not asked for.
    if (!opcoes.semente.empty()) {
        semente = ler_semente(opcoes.semente);
        if (!semente) return erro_de_uso(contexto, "resolver", semente_invalida(opcoes.semente));
    }

    std::ostream& out = contexto.out;
    // Has to come before executar_otimo, whose result is used below as a solution without looking
    // at `resolvido`.
    if (!resolvivel(PUZZLE)) {
        if (opcoes.json) {
            nlohmann::ordered_json j;
            j["tabuleiro"] = texto_tabuleiro(PUZZLE);
            j["resolvivel"] = false;
            j["motivo"] = motivo_impossivel(PUZZLE);
            j["distancias"] = json_distancias(PUZZLE, std::nullopt);
            j["metodos"] = nlohmann::ordered_json::array();
            out << j.dump() << '\n';
        } else {
            imprimir_cabecalho(PUZZLE, out);
            out << "\nImpossivel resolver: " << motivo_impossivel(PUZZLE) << ".\n";
        }
        return out.flush() ? STATUS_IMPOSSIVEL : STATUS_FALHA_ES;
    }

    // IDA* takes well under a millisecond on any board, where the table of
    // every board's distance takes some 15: the optimum comes from it, and
    // the method `otimo` is that same result.
    const ResultadoMetodo resultado_otimo = executar_otimo(PUZZLE);
    const int otimo = resultado_otimo.movimentos;
    // The text heading goes out before the searches, so the reader has it while they run. JSON
    // waits for the end, being a single object.
    if (!opcoes.json) {
        imprimir_cabecalho(PUZZLE, out);
        out << "distancia otima: " << otimo << '\n';
        // Nobody would see the results of searches whose output has failed.
        if (!out.flush()) return STATUS_FALHA_ES;
    }
    std::vector<ResultadoMetodo> resultados;
    for (std::string_view m : metodos) {
        if (m == "busca") {
            const auto buscador = std::make_unique<Buscador>();
            resultados.push_back(executar_busca(PUZZLE, *buscador));
        } else if (m == "genetico") {
            // The clock is read only when no seed was given; being optional, a seed of zero still
            // counts as given.
            resultados.push_back(
                executar_genetico(PUZZLE, semente ? *semente : contexto.relogio()));
        } else {
            resultados.push_back(resultado_otimo);
        }
    }

    if (opcoes.json) {
        nlohmann::ordered_json j;
        j["tabuleiro"] = texto_tabuleiro(PUZZLE);
        j["resolvivel"] = true;
        j["distancias"] = json_distancias(PUZZLE, otimo);
        j["metodos"] = nlohmann::ordered_json::array();
        for (const ResultadoMetodo& r : resultados)
            j["metodos"].push_back(json_do_metodo(r, otimo));
        out << j.dump() << '\n';
    } else {
        imprimir_tabela(resultados, otimo, out);
        imprimir_caminhos(resultados, out);
    }
    // The flush forces out what is still buffered, so a failed write shows in the exit status.
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

// The options are shared with the callback because it runs during parsing, after this function has
// returned. `contexto` is held by reference and must outlive the parsing.
void registrar_resolver(CLI::App& app, Contexto& contexto) {
    auto opcoes = std::make_shared<OpcoesResolver>();
    CLI::App* comando = app.add_subcommand(
        "resolver",
        "Resolve um tabuleiro com cada metodo e os mostra lado a lado: movimentos, excesso sobre o "
        "otimo, trabalho e tempo de CPU, e depois os movimentos de cada um por extenso.");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro a resolver");
    comando
        ->add_option("--metodo", opcoes->metodo,
                     "busca (em profundidade, limite 100), genetico, otimo ou todos "
                     "(o padrao); ou varios, separados por virgulas: busca,otimo")
        ->type_name("METODO");
    comando
        ->add_option("--semente", opcoes->semente,
                     "Semente do gerador do algoritmo genetico; sem ela, o relogio, e a "
                     "semente usada e mostrada")
        ->type_name("N");
    comando->add_flag("--json", opcoes->json, "Um objeto JSON em vez do texto");
    // TABULEIRO is not marked as required in CLI11, so its absence is reported here, in the same
    // way as the other usage errors.
    comando->callback([opcoes, &contexto] {
        contexto.status = opcoes->tabuleiro.empty()
                              ? erro_de_uso(contexto, "resolver", "falta o TABULEIRO")
                              : executar_resolver(*opcoes, contexto);
    });
}
