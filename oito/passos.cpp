/*
 * Replays a list of moves on a board and prints the board with its measures at the start and after
 * each move, then whether and when the goal was reached. registrar_passos ties the command's
 * options to a callback, which refuses empty ones and hands the rest to executar_passos. That
 * function reads the board, then the moves, and prints to the output only once both are valid; its
 * result becomes the context's status.
 */
#include "oito/passos.h"

#include <CLI/CLI.hpp>
#include <memory>
#include <system_error>

#include "board/heuristics.h"
#include "oito/movimentos.h"
#include "oito/tabuleiro.h"

namespace {

void imprimir_estado(const Puzzle& PUZZLE, std::ostream& out) {
    imprimir_puzzle(PUZZLE, out);
    out << "pecas trocadas: " << pecas_trocadas(PUZZLE)
        << ", distancia de manhatan: " << distancia_man(PUZZLE)
        << ", inversoes: " << inversoes(PUZZLE) << '\n';
}

}  // namespace

int executar_passos(const OpcoesPassos& opcoes, Contexto& contexto) {
    std::string erro;
    const auto inicio = ler_tabuleiro(opcoes.tabuleiro, erro);
    if (!inicio) return erro_de_uso(contexto, "passos", "TABULEIRO invalido: " + erro);

    std::string texto = opcoes.movimentos;
    const bool da_entrada = opcoes.movimentos == "-";
    if (da_entrada) {
        texto.clear();
        try {
            // Reads the buffer directly so that an exception it throws reaches the catch below;
            // the stream's own read functions would by default swallow it and just set a flag.
            std::streambuf& entrada = *contexto.in.rdbuf();
            // c stays an int until after the comparison, so that no byte is mistaken for the end
            // of input.
            for (int c = entrada.sbumpc(); c != std::char_traits<char>::eof(); c = entrada.sbumpc())
                texto += static_cast<char>(c);
        } catch (const std::system_error& falha) {
            contexto.err << FALHA_NA_LEITURA << falha.code().message() << std::endl;
            return STATUS_FALHA_ES;
        }
    }
    // A report is understood only from standard input; text given as an argument must be a plain
    // list of moves.
    const auto movimentos =
        da_entrada ? ler_movimentos_ou_relatorio(texto, erro) : ler_movimentos(texto, erro);
    if (!movimentos) return erro_de_uso(contexto, "passos", "MOVIMENTOS invalidos: " + erro);

    std::ostream& out = contexto.out;
    Puzzle PUZZLE = *inicio;
    out << "inicio\n";
    imprimir_estado(PUZZLE, out);
    // Step 0 means that the start already passes verificar, and -1 that no board has passed yet.
    int alcancado = verificar(PUZZLE) ? 0 : -1;
    const int total = static_cast<int>(movimentos->size());
    for (int passo = 1; passo <= total; ++passo) {
        const int mov = (*movimentos)[static_cast<std::size_t>(passo - 1)];
        int linha = 0;
        int coluna = 0;
        // The blank is located afresh on each pass, since the move before may have shifted it.
        posicao_zero(PUZZLE, linha, coluna);
        // A refused move leaves the board as it was but still takes a step number and prints the
        // state again.
        const bool possivel = movimento_possivel(mov, linha, coluna) != 0;
        if (possivel) trocar(PUZZLE, mov, linha, coluna);
        out << "\npasso " << passo << ": " << NOMES_MOVIMENTOS[static_cast<std::size_t>(mov)]
            << (possivel ? "" : " (recusado)") << '\n';
        imprimir_estado(PUZZLE, out);
        // Keeps the first arrival: if steps 4 and 6 both reach the goal, the report says 4.
        if (alcancado < 0 && verificar(PUZZLE)) alcancado = passo;
    }
    if (alcancado >= 0) {
        out << "\nObjetivo alcancado no passo " << alcancado << " de " << total << ".\n";
    } else {
        out << "\nObjetivo nao alcancado em " << total << " passos.\n";
    }
    // A failed write leaves the stream in error, so this one test also catches failures from
    // earlier lines.
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_passos(CLI::App& app, Contexto& contexto) {
    // The callback runs during parsing, after this function has returned. Its copy of the pointer
    // keeps alive the strings the options write into; contexto is held by reference and must
    // outlive the app.
    auto opcoes = std::make_shared<OpcoesPassos>();
    CLI::App* comando = app.add_subcommand(
        "passos",
        "Repete uma lista de movimentos passo a passo: depois de cada movimento, o tabuleiro, o "
        "movimento (recusado quando o branco nao pode ir) e as tres distancias; no fim, se e em "
        "que passo o objetivo foi alcancado.");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro de partida");
    comando->add_option(
        "MOVIMENTOS", opcoes->movimentos,
        "Codigos (0 1 3 ou 013: 0 cima, 1 baixo, 2 esquerda, 3 direita), letras (c b e d) ou "
        "palavras (cima, baixo, esquerda, direita). Com - le a entrada padrao, onde entende o "
        "relatorio do evolver (suas linhas MOV: [k] = MOV ->c): printf '6\\n' | evolver | oito "
        "passos 6 -");
    comando->callback([opcoes, &contexto] {
        if (opcoes->tabuleiro.empty()) {
            contexto.status = erro_de_uso(contexto, "passos", "falta o TABULEIRO");
        } else if (opcoes->movimentos.empty()) {
            contexto.status = erro_de_uso(contexto, "passos", "faltam os MOVIMENTOS");
        } else {
            contexto.status = executar_passos(*opcoes, contexto);
        }
    });
}
