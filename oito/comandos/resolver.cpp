/*
 * Solves one board with each method asked for and prints the results together. The options first
 * become a checked request. A board that cannot reach its goal leaves early through its own
 * printer; otherwise the optimal search runs once, ahead of the rest, and its answer is copied
 * into each method's result as the yardstick for the excess. Text output goes out in two parts,
 * the header and the optimum before the methods run, the table and the move lists after, while
 * JSON is written once at the end. A stream that fails at a flush decides the exit status.
 */
#include "oito/comandos/resolver.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <iomanip>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "board/heuristics.h"
#include "oito/base/texto.h"
#include "oito/comandos/preambulo.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/execucao.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/tabuleiro.h"
#include "seeker/busca.h"

namespace {

// What the command line asks for.
struct Pedido {
    Preambulo preambulo;
    MetodosPedidos metodos{};  // by Metodo, run in that order
    bool json = false;
};

OuErro<Pedido> ler_pedido(const OpcoesResolver& opcoes) {
    // Catches an argument given as an empty string, and options filled in by a caller without a
    // command line.
    if (opcoes.tabuleiro.empty()) return erro_de_uso("falta o TABULEIRO");
    const auto metodos = ler_metodos(opcoes.metodo);
    OuErro<Preambulo> preambulo = ler_preambulo(opcoes.tabuleiro, opcoes.semente, opcoes.parametros,
                                                metodos ? *metodos : TODOS_OS_METODOS_PEDIDOS);
    if (!preambulo) return preambulo.erro();
    if (!metodos) return metodos.erro();
    return Pedido{*preambulo, *metodos, opcoes.json};
}

// With another goal, the goal and the parameters are said first.
void imprimir_cabecalho(const Puzzle& partida, const Parametros& parametros, std::ostream& out) {
    const std::string dados = texto_dos_parametros(parametros);
    // With an empty text neither the label nor the blank line is printed, and the board comes
    // first.
    if (!dados.empty()) out << "parametros: " << dados << "\n\n";
    const Puzzle& objetivo = parametros.objetivo();
    imprimir_puzzle(partida, out);
    out << "\npecas trocadas: " << pecas_trocadas(partida, objetivo)
        << "\ndistancia de manhatan: " << distancia_man(partida, objetivo)
        << "\ninversoes: " << inversoes(partida, objetivo) << "\n";
}

// The method column: as wide as the described methods' names have always
// had it, wider when a longer name is in the table.
int largura_do_metodo(const std::vector<ResultadoMetodo>& resultados) {
    std::size_t largura = 9;
    // Measured on the results at hand, so a method that was not run does not widen the table.
    for (const ResultadoMetodo& r : resultados)
        largura = std::max(largura, nome_do_metodo(metodo_de(r)).size());
    // One more column parts the name from what follows: names of up to 9 letters give 10, one of
    // 12 gives 13.
    return static_cast<int>(largura) + 1;
}

void imprimir_tabela(const std::vector<ResultadoMetodo>& resultados, std::ostream& out) {
    const int largura = largura_do_metodo(resultados);
    out << '\n'
        << std::left << std::setw(largura) << "metodo" << std::right << std::setw(11)
        << "movimentos" << std::setw(8) << "limpos" << std::setw(9) << "excesso" << std::setw(14)
        << "tempo de CPU"
        << "  trabalho\n";
    for (const ResultadoMetodo& resultado : resultados) {
        const Comum& r = comum(resultado);
        // setw holds for the next item alone, but left and right stay set on the stream, so the
        // alignment goes back to right before the figures.
        out << std::left << std::setw(largura) << nome_do_metodo(metodo_de(resultado))
            << std::right;
        if (r.resolvido) {
            out << std::setw(11) << r.movimentos << std::setw(8) << r.caminho.size() << std::setw(9)
                << r.excesso().value_or(0);
        } else {
            // The widths must match those of the solved branch and of the heading, or the columns
            // shift.
            out << std::setw(11) << "-" << std::setw(8) << "-" << std::setw(9) << "-";
        }
        // 12 columns for the number and 2 for " s" fill the 14 of the heading "tempo de CPU".
        out << std::setw(12) << std::fixed << std::setprecision(3) << r.tempo_cpu << " s"
            << "  " << esforco(resultado) << '\n';
    }
}

// "N movimentos: cima, baixo", or what an empty list means.
std::string lista(const std::vector<int>& movimentos, std::string_view singular,
                  std::string_view plural) {
    const std::string quantos = contar(static_cast<long long>(movimentos.size()), singular, plural);
    // Callers pass lists of solved results, so an empty one means that no move was needed, not
    // that nothing was found.
    if (movimentos.empty()) return quantos + " (o tabuleiro ja e o objetivo)";
    return quantos + ": " + movimentos_em_palavras(movimentos);
}

void imprimir_caminhos(const std::vector<ResultadoMetodo>& resultados, std::ostream& out) {
    out << '\n';
    for (const ResultadoMetodo& resultado : resultados) {
        const Comum& r = comum(resultado);
        std::string nome(nome_do_metodo(metodo_de(resultado)));
        const auto* genetico = std::get_if<GeneticoFeito>(&resultado);
        // Showing the seed lets a run seeded by the clock be repeated with --semente.
        if (genetico) nome += ", semente " + std::to_string(genetico->semente);
        const auto* procura = parte_de<ProcuraFeita>(resultado);
        // Tested before `resolvido`, since the plain "not found" line below would otherwise hide
        // that the budget ended the search. The pointer is null for results without a ProcuraFeita
        // part.
        if (procura != nullptr && procura->orcamento_esgotado) {
            // Not a failure of the search: the budget it was given ran out first.
            out << nome << ": Nao encontrou solucao dentro do orcamento de "
                << r.parametros.orcamento << " nos gerados\n";
        } else if (!r.resolvido) {
            out << nome << ": Nao encontrou solucao\n";
        } else if (genetico) {
            // Two lines for the genetic method: the genes as evolved, then the cleaned path, whose
            // count is the one under "limpos" in the table.
            out << nome << ", " << lista(genetico->genes, "gene", "genes") << '\n'
                << nome_do_metodo(Metodo::genetico) << ", caminho limpo, "
                << lista(r.caminho, "movimento", "movimentos") << '\n';
        } else {
            out << nome << ", " << lista(r.caminho, "movimento", "movimentos") << '\n';
        }
    }
}

int imprimir_impossivel(const Pedido& pedido, std::ostream& out) {
    const Puzzle& partida = pedido.preambulo.partida;
    const Parametros& parametros = pedido.preambulo.parametros;
    if (pedido.json) {
        // No optimum and no results: the JSON object is built by the same function as for a solved
        // board.
        out << json_do_resolver(partida, std::nullopt, {}, parametros.objetivo()).dump() << '\n';
    } else {
        imprimir_cabecalho(partida, parametros, out);
        out << "\nImpossivel resolver: " << motivo_impossivel(partida, parametros.objetivo())
            << ".\n";
    }
    // A stream stays failed after a bad write, so this one test covers everything printed above,
    // and a failure replaces the "impossible" status.
    return out.flush() ? STATUS_IMPOSSIVEL : STATUS_FALHA_ES;
}

}  // namespace

std::vector<ResultadoMetodo> executar_metodos(const Preambulo& preambulo,
                                              const MetodosPedidos& metodos,
                                              const OtimoFeito& otimo, std::uint64_t (*relogio)(),
                                              const ObservadorGeracao& observar) {
    const Puzzle& partida = preambulo.partida;
    const Parametros& parametros = preambulo.parametros;
    std::vector<ResultadoMetodo> resultados;
    for (Metodo m : METODOS) {
        // The request is a set of marks, not a list: the order typed on the command line does not
        // reach this loop.
        if (!metodos[static_cast<std::size_t>(m)]) continue;
        switch (m) {
            case Metodo::busca:
                // The Buscador lives until this statement ends, so a result must not keep a
                // reference to it.
                resultados.push_back(executar_busca(
                    partida, *std::make_unique<Buscador>(parametros.busca()), parametros));
                break;
            case Metodo::genetico:
                // The clock is read here alone, when the genetic method runs without a seed;
                // `relogio` must then be callable.
                resultados.push_back(
                    executar_genetico(partida, preambulo.semente ? *preambulo.semente : relogio(),
                                      observar, parametros));
                break;
            case Metodo::otimo:
                // Copies the result already worked out instead of searching again.
                resultados.push_back(otimo);
                break;
            case Metodo::largura:
            case Metodo::aprofundamento:
            case Metodo::guloso:
            case Metodo::aestrela:
                resultados.push_back(executar_procura(m, partida, parametros));
                break;
        }
        // Relies on each case above having pushed exactly one result; a new method without a case
        // would overwrite the previous result's optimum, or call back() on an empty vector.
        comum(resultados.back()).otimo = otimo.otimo;
    }
    return resultados;
}

int executar_resolver(const OpcoesResolver& opcoes, Contexto& contexto) {
    const OuErro<Pedido> pedido = ler_pedido(opcoes);
    if (!pedido) return relatar(contexto, "resolver", pedido.erro());
    std::ostream& out = contexto.out;
    // Must come before the optimal search, which has no solution to find on such a board.
    if (!pedido->preambulo.resolvivel) return imprimir_impossivel(*pedido, out);

    const Puzzle& partida = pedido->preambulo.partida;
    const Parametros& parametros = pedido->preambulo.parametros;
    // Runs even when `otimo` is not among the methods asked for, because the others are compared
    // with it.
    const OtimoFeito otimo = executar_otimo(partida, parametros);
    if (!pedido->json) {
        imprimir_cabecalho(partida, parametros, out);
        out << "distancia otima: " << otimo.movimentos << '\n';
        // Nobody would see the results of searches whose output has failed.
        if (!out.flush()) return STATUS_FALHA_ES;
    }
    const std::vector<ResultadoMetodo> resultados =
        executar_metodos(pedido->preambulo, pedido->metodos, otimo, contexto.relogio);
    if (pedido->json) {
        out << json_do_resolver(partida, otimo.otimo, resultados, parametros.objetivo()).dump()
            << '\n';
    } else {
        imprimir_tabela(resultados, out);
        imprimir_caminhos(resultados, out);
    }
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

namespace {

std::string ajuda_do_metodo() {
    NotasDosMetodos notas;
    // The limit is taken from a default ParametrosBusca, so the help follows a change of that
    // default.
    notas[static_cast<std::size_t>(Metodo::busca)] =
        "(em profundidade, limite " + std::to_string(ParametrosBusca{}.profundidade) + ")";
    return nomes_dos_metodos(std::string(TODOS_OS_METODOS) + " (o padrao)", notas) +
           "; ou varios, separados por virgulas: " + std::string(nome_do_metodo(Metodo::busca)) +
           "," + std::string(nome_do_metodo(Metodo::otimo));
}

}  // namespace

void registrar_resolver(CLI::App& app, Contexto& contexto) {
    // Parsing fills these options after this function has returned, so they are shared with the
    // action below, which keeps them alive. `contexto` is held by reference and must outlive the
    // parse.
    auto opcoes = std::make_shared<OpcoesResolver>();
    CLI::App* comando = app.add_subcommand(
        "resolver",
        "Resolve um tabuleiro com cada metodo e os mostra lado a lado: movimentos, excesso sobre o "
        "otimo, trabalho e tempo de CPU, e depois os movimentos de cada um por extenso.");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro a resolver")->required();
    comando->add_option("--metodo", opcoes->metodo, ajuda_do_metodo())->type_name("METODO");
    // Kept as text, so that empty can mean "not given"; ler_preambulo receives it as typed.
    comando
        ->add_option("--semente", opcoes->semente,
                     "Semente do gerador do algoritmo genetico; sem ela, o relogio, e a "
                     "semente usada e mostrada")
        ->type_name("N");
    comando->add_flag("--json", opcoes->json, "Um objeto JSON em vez do texto");
    registrar_parametros(*comando, opcoes->parametros,
                         {.genetico = true, .busca = true, .informadas = true});
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_resolver(*opcoes, contexto); });
}
