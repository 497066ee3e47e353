#include "oito/lote.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <thread>

#include "board/otimo.h"
#include "oito/esquema.h"
#include "oito/executor.h"
#include "oito/metodos.h"
#include "oito/numeros.h"

namespace {

// What each thread owns: a search's memory, reused from job to job.
NovoTrabalhador trabalhador(Metodo metodo) {
    return [metodo]() -> FazerTrabalho {
        auto buscador = metodo == Metodo::busca ? std::make_shared<Buscador>() : nullptr;
        return [metodo, buscador](const Trabalho& t) {
            ResultadoMetodo r;
            switch (metodo) {
                case Metodo::busca:
                    r = executar_busca(t.tabuleiro, *buscador);
                    break;
                case Metodo::genetico:
                    r = executar_genetico(t.tabuleiro, t.semente);
                    break;
                case Metodo::otimo:
                    r = executar_otimo(t.tabuleiro);
                    break;
            }
            comum(r).otimo = distancia_otima(t.tabuleiro);
            return json_do_trabalho(r).dump();
        };
    };
}

// What the command line asks for.
struct PedidoLote {
    Metodo metodo = Metodo::genetico;
    Lote lote;
    Parte parte;
    int threads = 1;
};

OuErro<PedidoLote> ler_pedido(const OpcoesLote& opcoes) {
    PedidoLote pedido;
    const std::optional<Metodo> metodo = ler_metodo(opcoes.metodo);
    if (!metodo)
        return erro_de_uso("metodo desconhecido: " + opcoes.metodo + " (" + nomes_dos_metodos() +
                           ")");
    pedido.metodo = *metodo;
    if (opcoes.execucoes < 1) return erro_de_uso("--execucoes espera um numero a partir de 1");
    if (opcoes.threads < 0 || opcoes.threads > 1024)
        return erro_de_uso("-j espera um numero de 0 a 1024");
    const std::optional<std::uint64_t> semente = ler_semente(opcoes.semente);
    if (!semente) return erro_de_uso(semente_invalida(opcoes.semente));
    const OuErro<Parte> parte = ler_parte(opcoes.parte);
    if (!parte) return parte.erro();
    pedido.parte = *parte;
    const OuErro<std::vector<Puzzle>> tabuleiros = ler_tabuleiros(opcoes.tabuleiros, *semente);
    if (!tabuleiros)
        return Erro{tabuleiros.erro().status, "--tabuleiros: " + tabuleiros.erro().mensagem};
    pedido.lote = Lote{*tabuleiros, opcoes.execucoes, *semente};
    pedido.threads = opcoes.threads > 0
                         ? opcoes.threads
                         : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    return pedido;
}

}  // namespace

int executar_lote(const OpcoesLote& opcoes, Contexto& contexto) {
    const OuErro<PedidoLote> pedido = ler_pedido(opcoes);
    if (!pedido) return relatar(contexto, "lote", pedido.erro());
    const std::vector<std::size_t> indices = indices_da_parte(pedido->lote.total(), pedido->parte);

    std::ofstream arquivo;
    if (!opcoes.saida.empty()) {
        errno = 0;
        arquivo.open(opcoes.saida);
        if (!arquivo)
            return relatar(contexto, "lote", erro_de_escrita(opcoes.saida, errno ? errno : EIO));
    }
    std::ostream& out = opcoes.saida.empty() ? contexto.out : arquivo;
    const bool escrito =
        executar_trabalhos(pedido->lote, indices, pedido->threads, trabalhador(pedido->metodo), out,
                           opcoes.progresso ? &contexto.err : nullptr);
    if (!escrito || !out.flush()) {
        // Standard output's failure is reported with its cause when the program ends.
        if (opcoes.saida.empty()) return STATUS_FALHA_ES;
        return relatar(contexto, "lote", erro_de_escrita(opcoes.saida, errno ? errno : EIO));
    }
    return STATUS_FEITO;
}

void registrar_lote(CLI::App& app, Contexto& contexto) {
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
    comando->add_option("-j,--threads", opcoes->threads, "Threads (padrao, ou 0: uma por nucleo)")
        ->type_name("N");
    comando
        ->add_option("--parte", opcoes->parte,
                     "So as execucoes K, K+N, K+2N... do lote (K de 0 a N-1; padrao 0/1)")
        ->type_name("K/N");
    comando->add_option("--saida", opcoes->saida, "Arquivo das linhas JSON (padrao: a saida)")
        ->type_name("ARQUIVO");
    ao_executar(*comando, contexto, [opcoes, &contexto] {
        OpcoesLote o = *opcoes;
        // Only a person watching a terminal wants the progress line.
        o.progresso = &contexto.err == &std::cerr && isatty(2);
        return executar_lote(o, contexto);
    });
}
