/*
 * Runs the genetic search once on one board and records how fitness changes from generation to
 * generation. The command checks its arguments first, then hands the search an observer that fills
 * a Convergencia as it runs, and afterwards writes the table and the chart from that same record.
 * No file is written until the search is over. The exit status reaches the program through the
 * Contexto.
 */
#include "oito/curva.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

#include "board/otimo.h"
#include "oito/arquivo.h"
#include "oito/grafico.h"
#include "oito/metodos.h"
#include "oito/numeros.h"
#include "oito/tabuleiro.h"
#include "oito/trabalhos.h"

namespace {

// Writes a file whole, or leaves the old one; false, with the reason on
// `err`, when it cannot.
bool escrever_arquivo(const std::string& nome, const std::function<void(std::ostream&)>& escrever,
                      std::ostream& err) {
    std::string erro;
    if (substituir_arquivo(nome, escrever, erro)) return true;
    err << "Erro: nao foi possivel escrever " << nome << ": " << erro << std::endl;
    return false;
}

}  // namespace

// The observer holds `c` by reference, so `c` must outlive the run and start empty: records
// already in it would be taken for this run's.
ObservadorGeracao observar_convergencia(Convergencia& c) {
    return [&c](const Corrida& corrida) {
        const VetAptidao& apt = corrida.VET_APTIDAO;
        const Solucoes& s = corrida.solucoes;
        EstadoGeracao g;
        g.geracao = corrida.geracao;
        // Lower fitness is better, so the minimum is the best. Both iterators are dereferenced at
        // once, so the population must not be empty.
        const auto [menor, maior] = std::minmax_element(apt.begin(), apt.end());
        g.melhor = *menor;
        g.pior = *maior;
        g.media = std::accumulate(apt.begin(), apt.end(), 0.0) / static_cast<double>(apt.size());
        g.registros = s.cont_solucao;
        // `melhor` serves as an index only once a record exists; before that the record fields of
        // `g` keep their initial values.
        if (s.cont_solucao > 0) {
            const auto m = static_cast<std::size_t>(s.melhor);
            g.movimentos_registro = s.num_mov[m];
            g.aptidao_registro = s.apt_mov[m];
        }
        // Copies just the records added since the last call, the stored count being the next
        // index: with 2 stored and `cont_solucao` 5, it takes 2, 3 and 4.
        for (auto k = c.registros.size(); k < static_cast<std::size_t>(s.cont_solucao); ++k)
            c.registros.push_back({s.gera_mov[k], s.num_mov[k], s.apt_mov[k]});
        c.geracoes.push_back(g);
    };
}

int executar_curva(const OpcoesCurva& opcoes, Contexto& contexto) {
    std::string erro;
    const auto lido = ler_tabuleiro(opcoes.tabuleiro, erro);
    if (!lido) return erro_de_uso(contexto, "curva", "TABULEIRO invalido: " + erro);
    std::optional<std::uint64_t> semente;
    if (!opcoes.semente.empty()) {
        semente = ler_semente(opcoes.semente);
        if (!semente) return erro_de_uso(contexto, "curva", semente_invalida(opcoes.semente));
    }
    // Checked before the search, so that a clash costs no run; the chart is written second and
    // would replace the table.
    if (!opcoes.csv.empty() && !opcoes.svg.empty() && mesmo_arquivo(opcoes.csv, opcoes.svg))
        return erro_de_uso(
            contexto, "curva",
            "--csv e --svg sao o mesmo arquivo (" + opcoes.svg + "): um apagaria o outro");
    const Puzzle& PUZZLE = *lido;
    std::ostream& out = contexto.out;
    if (!resolvivel(PUZZLE)) {
        out << "tabuleiro " << texto_tabuleiro(PUZZLE)
            << "\nImpossivel resolver: " << motivo_impossivel(PUZZLE) << ".\n";
        return out.flush() ? STATUS_IMPOSSIVEL : STATUS_FALHA_ES;
    }

    Convergencia c;
    c.tabuleiro = texto_tabuleiro(PUZZLE);
    c.semente = semente ? *semente : contexto.relogio();
    c.geracoes.reserve(GERACOES + 1);
    out << "tabuleiro " << c.tabuleiro << ", semente " << c.semente << '\n';
    // The seed goes out before the search, so a run cut short can still be repeated; an output
    // that already fails stops the command here.
    if (!out.flush()) return STATUS_FALHA_ES;
    const ResultadoMetodo r = executar_genetico(PUZZLE, c.semente, observar_convergencia(c));

    if (r.resolvido) {
        out << "primeira geracao com solucao: " << r.primeira_geracao
            << "\nmelhor registro: " << r.movimentos << " movimentos (" << r.caminho.size()
            << " sem os recusados e as voltas), geracao " << r.geracao
            << "\nregistros: " << r.registros << '\n';
    } else {
        out << "Nao encontrou solucao em " << GERACOES << " geracoes.\n";
    }
    // Printed whether or not the search succeeded; unsolvable boards have already returned above,
    // so a distance exists.
    out << "otimo: " << distancia_otima(PUZZLE) << " movimentos\n";
    if (!opcoes.csv.empty()) {
        if (!escrever_arquivo(
                opcoes.csv, [&](std::ostream& f) { escrever_csv(c, f); }, contexto.err))
            return STATUS_FALHA_ES;
        out << "tabela: " << opcoes.csv << '\n';
    }
    if (!opcoes.svg.empty()) {
        // A failure here leaves the table, if one was asked for, already written.
        if (!escrever_arquivo(
                opcoes.svg, [&](std::ostream& f) { desenhar_grafico(c, f); }, contexto.err))
            return STATUS_FALHA_ES;
        out << "grafico: " << opcoes.svg << '\n';
    }
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_curva(CLI::App& app, Contexto& contexto) {
    // Shared with the callback, because the parser fills these fields after this function has
    // returned.
    auto opcoes = std::make_shared<OpcoesCurva>();
    CLI::App* comando = app.add_subcommand(
        "curva",
        "Uma execucao do algoritmo genetico, geracao a geracao: a melhor, a media e a pior aptidao "
        "da populacao, os registros de solucao e o melhor deles; como tabela (CSV) e como grafico "
        "(SVG).");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro de partida");
    comando
        ->add_option("--semente", opcoes->semente,
                     "Semente do gerador; sem ela, o relogio, e a semente usada e mostrada")
        ->type_name("N");
    comando->add_option("--csv", opcoes->csv, "Arquivo da tabela: uma linha por geracao")
        ->type_name("ARQUIVO");
    comando
        ->add_option("--svg", opcoes->svg,
                     "Arquivo do grafico: melhor e media da aptidao por geracao e os registros")
        ->type_name("ARQUIVO");
    comando->callback([opcoes, &contexto] {
        contexto.status = opcoes->tabuleiro.empty()
                              ? erro_de_uso(contexto, "curva", "falta o TABULEIRO")
                              : executar_curva(*opcoes, contexto);
    });
}
