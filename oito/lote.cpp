/*
 * Runs a batch from the command line: options become a checked request, the request a list of job
 * indices, and each job one line of JSON sent to a file, a descriptor or a stream. Each
 * combination of parameters runs to its end before the next begins, on the same boards and the
 * same share of indices. The request is read in full before the output is opened, so a rejected
 * command leaves an existing results file untouched. A write error, a shortage of threads and a
 * stop are reported only after the jobs have returned.
 */
#include "oito/lote.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "board/otimo.h"
#include "consola/consola.h"
#include "oito/arquivo.h"
#include "oito/esquema.h"
#include "oito/executor.h"
#include "oito/metodos.h"
#include "oito/nucleos.h"
#include "oito/numeros.h"
#include "oito/parada.h"

namespace {

// What each thread owns: a search's memory, reused from job to job.
NovoTrabalhador trabalhador(Metodo metodo, const Parametros& p) {
    // Works on two levels: calling the outer lambda prepares what the jobs will reuse, and calling
    // the lambda it returns runs one job. Both capture by value, so neither depends on the
    // caller's `p` still existing.
    return [metodo, p]() -> FazerTrabalho {
        // Null for the other methods; only the `busca` case below dereferences it. Copies of the
        // inner lambda share this one Buscador through the pointer.
        auto buscador = metodo == Metodo::busca ? std::make_shared<Buscador>(p.busca()) : nullptr;
        return [metodo, buscador, p](const Trabalho& t) {
            ResultadoMetodo r;
            switch (metodo) {
                case Metodo::busca:
                    r = executar_busca(t.tabuleiro, *buscador, p);
                    break;
                case Metodo::genetico:
                    r = executar_genetico(t.tabuleiro, t.semente, {}, p);
                    break;
                case Metodo::otimo:
                    r = executar_otimo(t.tabuleiro, p);
                    break;
            }
            // A board of the other parity than the goal has no optimum.
            const int otimo = distancia_otima(t.tabuleiro, p.objetivo());
            // Zero counts as a known optimum, that of a board already at the goal, so only
            // negative distances become nullopt.
            comum(r).otimo = otimo >= 0 ? std::optional<int>(otimo) : std::nullopt;
            // Without an indent argument dump() puts no line break in the text, which keeps each
            // job on a single line.
            return json_do_trabalho(r).dump();
        };
    };
}

// The file descriptor of the lines, closed on every way out when the batch
// opened it.
struct Destino {
    int fd = -1;
    // True only for a file opened here; a descriptor borrowed from the Contexto must stay open for
    // its owner.
    bool proprio = false;
    Destino() = default;
    Destino(const Destino&) = delete;
    Destino& operator=(const Destino&) = delete;
    ~Destino() {
        if (proprio) fechar_arquivo(fd);
    }
};

// What a stopped batch says after how many of its lines it wrote.
std::string como_continuar(const OpcoesLote& opcoes) {
    if (opcoes.saida.empty())
        return "para poder continuar um lote, de --saida ARQUIVO e, depois de uma parada, o mesmo "
               "comando com --continuar";
    return "para completa-lo, o mesmo comando com --continuar";
}

// What the command line asks for.
struct PedidoLote {
    Metodo metodo = Metodo::genetico;
    // The jobs of `lote` and the share in `parte` apply to each combination separately, so the
    // lines expected are multiplied by this vector's size.
    std::vector<Parametros> combinacoes;  // each one a batch of its own seeds
    Lote lote;
    Parte parte;
    int threads = 1;
};

// Checks the options one after another and returns the first error, so the order below decides
// which message a command with several mistakes gets.
OuErro<PedidoLote> ler_pedido(const OpcoesLote& opcoes) {
    PedidoLote pedido;
    const std::optional<Metodo> metodo = ler_metodo(opcoes.metodo);
    if (!metodo)
        return erro_de_uso("metodo desconhecido: " + opcoes.metodo + " (" + nomes_dos_metodos() +
                           ")");
    pedido.metodo = *metodo;
    OuErro<std::vector<Parametros>> combinacoes = ler_parametros(opcoes.parametros);
    if (!combinacoes) return combinacoes.erro();
    pedido.combinacoes = std::move(*combinacoes);
    if (opcoes.execucoes < 1) return erro_de_uso("--execucoes espera um numero a partir de 1");
    // Zero is accepted here and replaced at the end by the number of CPUs available, so the
    // request never carries it as the option's value.
    if (opcoes.threads < 0 || opcoes.threads > 1024)
        return erro_de_uso("-j espera um numero de 0 a 1024");
    // Read before the boards because ler_tabuleiros takes the seed too: `aleatorios:N` draws its
    // boards from it.
    const std::optional<std::uint64_t> semente = ler_semente(opcoes.semente);
    if (!semente) return erro_de_uso(semente_invalida(opcoes.semente));
    const OuErro<Parte> parte = ler_parte(opcoes.parte);
    if (!parte) return parte.erro();
    pedido.parte = *parte;
    if (!opcoes.saida.empty() && fonte_e_arquivo(opcoes.tabuleiros) &&
        mesmo_arquivo(opcoes.tabuleiros, opcoes.saida))
        return erro_de_uso("--saida " + opcoes.saida +
                           " e o arquivo de --tabuleiros: os resultados apagariam os tabuleiros");
    const OuErro<std::vector<Puzzle>> tabuleiros = ler_tabuleiros(opcoes.tabuleiros, *semente);
    if (!tabuleiros)
        return Erro{tabuleiros.erro().status, "--tabuleiros: " + tabuleiros.erro().mensagem};
    pedido.lote = Lote{*tabuleiros, opcoes.execucoes, *semente};
    // More threads than the CPUs the process may use only when asked for.
    pedido.threads = opcoes.threads > 0 ? opcoes.threads : nucleos_disponiveis();
    return pedido;
}

// Each combination of the parameters in turn, its jobs the batch's with the
// seed mixed with the combination's; stops at the first that is stopped or
// fails. The counts are the sums over the combinations run.
FimDosTrabalhos executar_combinacoes(const PedidoLote& pedido,
                                     const std::vector<std::size_t>& indices,
                                     const EscreverLinhas& escrever, const PedidoDeParada& parada,
                                     std::ostream* progresso) {
    FimDosTrabalhos fim;
    for (const Parametros& p : pedido.combinacoes) {
        Lote lote = pedido.lote;
        // Applied to a fresh copy on each turn, so one combination's value does not carry over
        // into the next and its seed does not depend on its place in the list. The boards were
        // already read, so they stay the same for all combinations.
        lote.semente ^= impressao_dos_parametros(p);
        const FimDosTrabalhos um = executar_trabalhos(
            lote, indices, pedido.threads, trabalhador(pedido.metodo, p), escrever,
            [&parada] { return parada.sinal() != 0; }, progresso);
        fim.escritos += um.escritos;
        // The largest count, not the sum: the combinations run one after another, so their threads
        // are not alive together.
        fim.threads = std::max(fim.threads, um.threads);
        // This and `parado` can simply be overwritten, because the loop ends at the first
        // combination that sets either one.
        fim.erro_saida = um.erro_saida;
        fim.parado = um.parado;
        if (um.parado || um.erro_saida != 0) break;
    }
    return fim;
}

}  // namespace

// Returns the status of the first thing that fails: the request, opening the output, or writing to
// it. Threads that could not start only cause a warning.
int executar_lote(const OpcoesLote& opcoes, Contexto& contexto) {
    const OuErro<PedidoLote> pedido = ler_pedido(opcoes);
    if (!pedido) return relatar(contexto, "lote", pedido.erro());
    const std::vector<std::size_t> indices = indices_da_parte(pedido->lote.total(), pedido->parte);
    // For example, 40 jobs split with --parte 0/4 leave 10 indices (0, 4, 8...); with 3
    // combinations, 30 lines are expected.
    const std::size_t pedidos = indices.size() * pedido->combinacoes.size();

    Destino destino;
    if (!opcoes.saida.empty()) {
        std::string erro;
        destino.fd = abrir_para_linhas(opcoes.saida, false, erro);
        if (destino.fd < 0) {
            return relatar(
                contexto, "lote",
                Erro{STATUS_FALHA_ES, "nao foi possivel escrever " + opcoes.saida + ": " + erro});
        }
        // Set only after the open succeeded, so that the destructor does not try to close a
        // negative descriptor.
        destino.proprio = true;
    } else {
        destino.fd = contexto.fd_saida;
        // Lines may go straight to the descriptor, past the stream's buffer; text still held there
        // would otherwise come out after them.
        if (!contexto.out.flush()) return STATUS_FALHA_ES;
    }
    // A negative descriptor here means that the Contexto has none, and the lines then go through
    // its stream instead.
    const EscreverLinhas escrever =
        destino.fd >= 0 ? EscreverLinhas([fd = destino.fd](std::string_view linhas) {
            return escrever_tudo(fd, linhas);
        })
                        : escrever_em(contexto.out);

    const PedidoDeParada parada;
    const FimDosTrabalhos fim = executar_combinacoes(*pedido, indices, escrever, parada,
                                                     opcoes.progresso ? &contexto.err : nullptr);
    if (fim.erro_saida != 0)
        return relatar(
            contexto, "lote",
            erro_de_escrita(opcoes.saida.empty() ? "a saida" : opcoes.saida, fim.erro_saida));
    // A thread needs a job, so fewer jobs than threads is no shortage: with 8 threads asked for
    // and 3 indices, 3 are enough and no warning appears.
    const auto pedidas = static_cast<std::size_t>(pedido->threads);
    if (static_cast<std::size_t>(fim.threads) < std::min(pedidas, indices.size()))
        contexto.err << "Aviso: so " << fim.threads << " de " << std::min(pedidas, indices.size())
                     << " threads puderam comecar" << std::endl;
    if (fim.parado) {
        // Written and flushed before encerrar_como is called with the same signal, so the count of
        // lines does not depend on what follows that call.
        contexto.err << "Interrompido por " << PedidoDeParada::nome(parada.sinal()) << ": "
                     << fim.escritos << " de " << pedidos << " trabalhos escritos "
                     << (opcoes.saida.empty() ? "na saida" : "em " + opcoes.saida) << "; "
                     << como_continuar(opcoes) << std::endl;
        PedidoDeParada::encerrar_como(parada.sinal());
    }
    return STATUS_FEITO;
}

void registrar_lote(CLI::App& app, Contexto& contexto) {
    // Shared with the callback below because parsing fills these fields, and the callback reads
    // them, after this function has returned. `contexto` is held by reference and must outlive
    // `app`.
    auto opcoes = std::make_shared<OpcoesLote>();
    CLI::App* comando = app.add_subcommand(
        "lote",
        "Executa um lote: cada tabuleiro, tantas vezes quantas pedidas, com um metodo, em todos os "
        "nucleos; uma linha JSON por execucao. Com --parte K/N, so a parte K de N do lote, para "
        "dividi-lo entre processos ou maquinas (oito resumo junta as partes).");
    comando->add_option("--metodo", opcoes->metodo, "busca, genetico (o padrao) ou otimo")
        ->type_name("METODO");
    comando
        ->add_option("--tabuleiros", opcoes->tabuleiros,
                     "menu (os 8 do menu, o padrao), aleatorios:N (N tabuleiros com solucao "
                     "sorteados da semente), todos (os " +
                         std::to_string(TABULEIROS_ALCANCAVEIS) +
                         " com solucao) ou um ARQUIVO com um tabuleiro por linha")
        ->type_name("FONTE");
    comando->add_option("--execucoes", opcoes->execucoes, "Execucoes de cada tabuleiro (padrao 1)")
        ->type_name("N");
    comando
        ->add_option("--semente", opcoes->semente,
                     "Semente do lote (padrao 1): a de cada execucao vem dela, do tabuleiro e do "
                     "numero da execucao")
        ->type_name("N");
    comando
        ->add_option("-j,--threads", opcoes->threads,
                     "Threads (padrao, ou 0: uma por nucleo que o processo pode usar); nunca mais "
                     "que os trabalhos")
        ->type_name("N");
    comando
        ->add_option("--parte", opcoes->parte,
                     "So as execucoes K, K+N, K+2N... do lote (K de 0 a N-1; padrao 0/1)")
        ->type_name("K/N");
    comando->add_option("--saida", opcoes->saida, "Arquivo das linhas JSON (padrao: a saida)")
        ->type_name("ARQUIVO");
    registrar_parametros(*comando, opcoes->parametros,
                         {.genetico = true, .busca = true, .varredura = true});
    ao_executar(*comando, contexto, [opcoes, &contexto] {
        // A copy, so that setting `progresso` leaves the parsed options as they were. Comparing
        // addresses keeps the progress line out of any other stream a Contexto may carry, even
        // when descriptor 2 is a terminal.
        OpcoesLote o = *opcoes;
        // Only a person watching a terminal wants the progress line.
        o.progresso = &contexto.err == &std::cerr && isatty(2);
        return executar_lote(o, contexto);
    });
}
