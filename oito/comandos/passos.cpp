/*
 * Replays a move list on one board and prints each position with its distances to the goal.
 * executar_passos reads the board and the goal, then the moves, and prints no board until all of
 * them are accepted. repetir_movimentos does the whole replay up front; the loop then walks its
 * result and notes the first step that equals the goal. The registration at the end ties the
 * parsed options to that run.
 */
#include "oito/comandos/passos.h"

#include <CLI/CLI.hpp>
#include <memory>

#include "board/heuristics.h"
#include "evolver/formato_do_relatorio.h"
#include "oito/base/texto.h"
#include "oito/comandos/preambulo.h"
#include "oito/modelo/movimentos.h"
#include "oito/sistema/arquivo.h"

namespace {

void imprimir_estado(const Puzzle& partida, const Puzzle& objetivo, std::ostream& out) {
    imprimir_puzzle(partida, out);
    out << "pecas trocadas: " << pecas_trocadas(partida, objetivo)
        << ", distancia de manhatan: " << distancia_man(partida, objetivo)
        << ", inversoes: " << inversoes(partida, objetivo) << '\n';
}

}  // namespace

// Kept out of the unnamed namespaces around it because the header declares it for other callers.
Erro movimentos_invalidos(const Erro& erro) {
    return erro_de_uso("MOVIMENTOS invalidos: " + erro.mensagem);
}

namespace {

// The moves: from the command line, or the whole of standard input ("-").
OuErro<std::vector<int>> ler_lista(const std::string& movimentos, std::istream& in) {
    if (movimentos != "-") {
        OuErro<std::vector<int>> lidos = ler_movimentos(movimentos);
        return lidos ? lidos : movimentos_invalidos(lidos.erro());
    }
    // A failed read keeps its own error instead of being called invalid moves. Only this path also
    // accepts a report; text on the command line must be a plain list.
    const OuErro<std::string> texto = ler_entrada(in);
    if (!texto) return texto.erro();
    OuErro<std::vector<int>> lidos = ler_movimentos_ou_relatorio(*texto);
    return lidos ? lidos : movimentos_invalidos(lidos.erro());
}

}  // namespace

int executar_passos(const OpcoesPassos& opcoes, Contexto& contexto) {
    if (opcoes.tabuleiro.empty())
        return relatar(contexto, "passos", erro_de_uso("falta o TABULEIRO"));
    const OuErro<Preambulo> inicio = ler_preambulo(opcoes.tabuleiro, {}, opcoes.parametros);
    if (!inicio) return relatar(contexto, "passos", inicio.erro());
    // Read after the board and the goal, so that a bad board is reported without waiting for
    // standard input.
    const OuErro<std::vector<int>> movimentos = ler_lista(opcoes.movimentos, contexto.in);
    if (!movimentos) return relatar(contexto, "passos", movimentos.erro());

    std::ostream& out = contexto.out;
    const Puzzle& objetivo = inicio->parametros.objetivo();
    const std::vector<Passo> passos = repetir_movimentos(inicio->partida, *movimentos);
    // -1 until the goal is seen, since 0 is a real answer: the start may already be the goal.
    int alcancado = -1;
    const int total = static_cast<int>(movimentos->size());
    // Up to and including total, because entry 0 is the start and each move adds one: 3 moves
    // print entries 0 to 3.
    for (int passo = 0; passo <= total; ++passo) {
        const Passo& p = passos[static_cast<std::size_t>(passo)];
        if (p.movimento)
            out << "\npasso " << passo << ": "
                << NOMES_MOVIMENTOS[static_cast<std::size_t>(*p.movimento)]
                << (p.recusado ? " (recusado)" : "") << '\n';
        else
            out << "inicio\n";
        imprimir_estado(p.tabuleiro, objetivo, out);
        if (alcancado < 0 && p.tabuleiro == objetivo) alcancado = passo;
    }
    if (alcancado >= 0) {
        out << "\nObjetivo alcancado no passo " << alcancado << " de " << total << ".\n";
    } else {
        out << "\nObjetivo nao alcancado em " << contar(total, "passo", "passos") << ".\n";
    }
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_passos(CLI::App& app, Contexto& contexto) {
    // Shared because the parser fills these options after this function has returned; the lambda's
    // copy of the pointer keeps them alive until the command runs.
    auto opcoes = std::make_shared<OpcoesPassos>();
    CLI::App* comando = app.add_subcommand(
        "passos",
        "Repete uma lista de movimentos passo a passo: depois de cada movimento, o tabuleiro, o "
        "movimento (recusado quando o branco nao pode ir) e as tres distancias; no fim, se e em "
        "que passo o objetivo foi alcancado.");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro de partida")->required();
    comando
        ->add_option(
            "MOVIMENTOS", opcoes->movimentos,
            "Codigos (0 1 3 ou 013: 0 cima, 1 baixo, 2 esquerda, 3 direita), letras (c b e d) ou "
            "palavras (cima, baixo, esquerda, direita). Com - le a entrada padrao, onde entende o "
            "relatorio do evolver (suas linhas " +
                linha_de_movimento("k", "c") + "): printf '6\\n' | evolver | oito passos 6 -")
        ->required();
    registrar_parametros(*comando, opcoes->parametros, {});
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_passos(*opcoes, contexto); });
}
