/*
 * Runs one genetic search and turns its generations into a summary, a CSV table and an SVG chart.
 * The search calls an observer that fills a Convergencia owned by executar_curva, and the two
 * writers read it once the run is over. Board, parameters and options are checked before the
 * search starts, so a wrong command line costs no run. Messages go to standard error when the
 * table or the chart takes standard output.
 */
#include "oito/comandos/curva.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <memory>
#include <numeric>

#include "board/otimo.h"
#include "oito/base/texto.h"
#include "oito/comandos/preambulo.h"
#include "oito/graficos/grafico_curva.h"
#include "oito/modelo/execucao.h"
#include "oito/modelo/tabuleiro.h"
#include "oito/sistema/arquivo.h"

// The observer keeps a reference to `c`, which must outlive the run and start empty: the number of
// records it holds tells which ones are new.
ObservadorGeracao observar_convergencia(Convergencia& c) {
    return [&c](const Corrida& corrida) {
        const VetAptidao& apt = corrida.VET_APTIDAO;
        const Solucoes& s = corrida.solucoes;
        EstadoGeracao g;
        g.geracao = corrida.geracao;
        // Lower fitness is better, so the minimum is the best. The population must not be empty,
        // as both iterators are dereferenced and the mean divides by its size.
        const auto [menor, maior] = std::minmax_element(apt.begin(), apt.end());
        g.melhor = *menor;
        g.pior = *maior;
        // The 0.0 makes the sum a double; an integer 0 would make accumulate sum in integers.
        g.media = std::accumulate(apt.begin(), apt.end(), 0.0) / static_cast<double>(apt.size());
        g.registros = s.cont_solucao;
        // `melhor` serves as an index only once a record exists; until then the record fields of
        // `g` keep their initial values.
        if (s.cont_solucao > 0) {
            const auto m = static_cast<std::size_t>(s.melhor);
            g.movimentos_registro = s.num_mov[m];
            g.aptidao_registro = s.apt_mov[m];
        }
        // Copies just the records made since the last call: with 2 held and cont_solucao at 5, k
        // takes 2, 3 and 4.
        for (auto k = c.registros.size(); k < static_cast<std::size_t>(s.cont_solucao); ++k)
            c.registros.push_back({s.gera_mov[k], s.num_mov[k], s.apt_mov[k]});
        c.geracoes.push_back(g);
    };
}

namespace {

// The summary of a run of `geracoes` generations, each count with its noun.
void imprimir_resumo(const GeneticoFeito& r, int geracoes, std::ostream& out) {
    if (r.resolvido) {
        out << "primeira geracao com solucao: " << r.primeira_geracao
            << "\nmelhor registro: " << contar(r.movimentos, "movimento", "movimentos") << " ("
            << r.movimentos_limpos << " sem os recusados e as voltas), geracao " << r.geracao
            << "\nregistros: " << r.registros << '\n';
    } else {
        out << "Nao encontrou solucao em " << contar(geracoes, "geracao", "geracoes") << ".\n";
    }
    // The optimum is dereferenced whether or not the run found a solution, so the caller sets it
    // before asking for the summary.
    out << "otimo: " << contar(*r.otimo, "movimento", "movimentos") << '\n';
}

// "de 280 a 1600".
std::string limites_da_largura() {
    return "de " + std::to_string(LARGURA_MINIMA_GRAFICO) + " a " +
           std::to_string(LARGURA_MAXIMA_GRAFICO);
}

}  // namespace

OuErro<int> largura_do_grafico(const OpcoesCurva& opcoes) {
    if (!opcoes.largura) return LARGURA_GRAFICO;
    // Tested before the bounds, so a width without a chart gets this message even when it is also
    // out of range.
    if (opcoes.svg.empty())
        return erro_de_uso(palavras("--largura precisa de --svg ARQUIVO: é a largura do gráfico"));
    // Both bounds are themselves accepted.
    if (*opcoes.largura < LARGURA_MINIMA_GRAFICO || *opcoes.largura > LARGURA_MAXIMA_GRAFICO)
        return erro_de_uso(palavras("--largura espera um número " + limites_da_largura()));
    return *opcoes.largura;
}

int executar_curva(const OpcoesCurva& opcoes, Contexto& contexto) {
    if (opcoes.tabuleiro.empty())
        return relatar(contexto, "curva", erro_de_uso("falta o TABULEIRO"));
    const OuErro<Preambulo> preambulo =
        ler_preambulo(opcoes.tabuleiro, opcoes.semente, opcoes.parametros);
    if (!preambulo) return relatar(contexto, "curva", preambulo.erro());
    const Puzzle& partida = preambulo->partida;
    const Parametros& parametros = preambulo->parametros;
    if (!opcoes.csv.empty() && !opcoes.svg.empty() && mesmo_arquivo(opcoes.csv, opcoes.svg))
        return relatar(contexto, "curva",
                       erro_de_uso("--csv e --svg sao o mesmo arquivo (" + opcoes.svg +
                                   "): um apagaria o outro"));
    const OuErro<int> largura = largura_do_grafico(opcoes);
    if (!largura) return relatar(contexto, "curva", largura.erro());
    // A table or chart on standard output leaves the words to standard error.
    const bool na_saida = opcoes.csv == "-" || opcoes.svg == "-";
    std::ostream& out = na_saida ? contexto.err : contexto.out;
    if (!preambulo->resolvivel) {
        out << "tabuleiro " << texto_tabuleiro(partida)
            << "\nImpossivel resolver: " << motivo_impossivel(partida, parametros.objetivo())
            << ".\n";
        // A message that could not be delivered turns the status into the output failure instead
        // of the impossible board.
        return out.flush() ? STATUS_IMPOSSIVEL : STATUS_FALHA_ES;
    }

    Convergencia c;
    c.tabuleiro = texto_tabuleiro(partida);
    // The clock is read at most once and its value kept in `c`, so the seed printed is the one the
    // search runs with.
    c.semente = preambulo->semente ? *preambulo->semente : contexto.relogio();
    // Only a size hint: the observer appends, so a run that scores fewer or more generations is
    // still held whole.
    c.geracoes.reserve(static_cast<std::size_t>(parametros.genetico.geracoes) + 1);
    out << "tabuleiro " << c.tabuleiro << ", semente " << c.semente << '\n';
    // Only a run of other parameters says them, so that it can be repeated.
    if (const std::string dados = texto_dos_parametros(parametros); !dados.empty())
        out << "parametros: " << dados << '\n';
    // Flushed before the search, so that the seed can be read while it runs and a broken output
    // ends the command before the long work.
    if (!out.flush()) return STATUS_FALHA_ES;
    GeneticoFeito r = executar_genetico(partida, c.semente, observar_convergencia(c), parametros);
    r.otimo = distancia_otima(partida, parametros.objetivo());
    imprimir_resumo(r, parametros.genetico.geracoes, out);

    // In the same order as `rotulos`, since the loop below uses one index for both. The writers
    // refer to `c` and the width, which live until the function returns.
    const std::pair<const std::string&, std::function<void(std::ostream&)>> arquivos[] = {
        {opcoes.csv, [&](std::ostream& f) { escrever_csv(c, f); }},
        {opcoes.svg, [&](std::ostream& f) { desenhar_grafico(c, f, std::nullopt, *largura); }},
    };
    const char* rotulos[] = {"tabela: ", "grafico: "};
    for (std::size_t i = 0; i < std::size(arquivos); ++i) {
        const auto& [nome, escrever] = arquivos[i];
        if (nome.empty()) continue;
        if (nome == "-") {
            // Written to contexto.out and not to `out`, which is standard error in this case; that
            // keeps the messages out of the data.
            escrever(contexto.out);
            if (!contexto.out.flush()) return STATUS_FALHA_ES;
        } else if (const OuErro<Feito> escrito = escrever_arquivo(nome, escrever); !escrito) {
            // Returns at once, so a table that fails leaves the chart unattempted.
            return relatar(contexto, "curva", escrito.erro());
        }
        // Reached only after the write succeeded, so a name listed here is an output that was
        // produced.
        out << rotulos[i] << nome << '\n';
    }
    return out.flush() ? STATUS_FEITO : STATUS_FALHA_ES;
}

void registrar_curva(CLI::App& app, Contexto& contexto) {
    // Shared because parsing fills these fields after this function has returned: the options
    // refer to them, and the action's copy of the pointer keeps them alive.
    auto opcoes = std::make_shared<OpcoesCurva>();
    CLI::App* comando = app.add_subcommand(
        "curva",
        "Uma execucao do algoritmo genetico, geracao a geracao: a melhor, a media e a pior aptidao "
        "da populacao, os registros de solucao e o melhor deles; como tabela (CSV) e como grafico "
        "(SVG).");
    comando->add_option("TABULEIRO", opcoes->tabuleiro, "O tabuleiro de partida")->required();
    comando
        ->add_option("--semente", opcoes->semente,
                     "Semente do gerador; sem ela, o relogio, e a semente usada e mostrada")
        ->type_name("N");
    comando
        ->add_option(
            "--csv", opcoes->csv,
            "Arquivo da tabela: uma linha por geracao (-: a saida, e o texto vai para a saida "
            "de erros)")
        ->type_name("ARQUIVO");
    comando
        ->add_option(
            "--svg", opcoes->svg,
            "Arquivo do grafico: melhor e media da aptidao por geracao e os registros (-: a "
            "saida)")
        ->type_name("ARQUIVO");
    comando
        ->add_option("--largura", opcoes->largura,
                     palavras("Largura do gráfico do --svg, em unidades do SVG (padrão " +
                              std::to_string(LARGURA_GRAFICO) + "; " + limites_da_largura() + ")"))
        ->type_name("N");
    registrar_parametros(*comando, opcoes->parametros, {.genetico = true});
    ao_executar(*comando, contexto,
                [opcoes, &contexto] { return executar_curva(*opcoes, contexto); });
}
