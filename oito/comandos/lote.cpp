#include "oito/comandos/lote.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>

#include "board/otimo.h"
#include "oito/base/numeros.h"
#include "oito/lotes/executor.h"
#include "oito/lotes/linhas.h"
#include "oito/lotes/partes.h"
#include "oito/lotes/trabalhador.h"
#include "oito/lotes/trabalhos.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/parametros.h"
#include "oito/sistema/arquivo.h"
#include "oito/sistema/parada.h"

namespace {

// What a stopped batch says after how many of its lines it wrote.
std::string como_continuar(const OpcoesLote& opcoes) {
    if (na_saida(opcoes))
        return "para poder continuar um lote, de --saida ARQUIVO e, depois de uma parada, o mesmo "
               "comando com --continuar";
    return "para completa-lo, o mesmo comando com --continuar";
}

// The jobs that `texto`, the file `nome`, already holds, per batch of
// `lotes`, in increasing order: every line must be whole, of one of those
// batches and of this shard, and there once. What is held follows the
// file's lines, never the batch's jobs.
OuErro<std::vector<std::vector<std::size_t>>> ja_feitos(const PedidoLote& pedido,
                                                        const std::vector<UmLote>& lotes,
                                                        std::string_view texto,
                                                        const std::string& nome) {
    std::vector<std::set<std::size_t>> feitos(lotes.size());
    const auto linhas = ler_linhas_de_lote(texto, nome, true);
    if (!linhas) return linhas.erro();
    for (const LinhaDeLote& l : *linhas) {
        const Metodo m = metodo_de(l.resultado);
        const NoLote& no = comum(l.resultado).lote;
        const ChaveDoLote chave =
            chave_do_lote(m, no, chave_dos_parametros(comum(l.resultado).parametros, m));
        const auto deste = std::find_if(lotes.begin(), lotes.end(),
                                        [&](const UmLote& u) { return u.chave == chave; });
        if (deste == lotes.end())
            return erro_no_arquivo(nome,
                                   "linha de outro lote (" + descrever_lote(chave) +
                                       "), e nao deste (" + descrever_lote(lotes.front().chave) +
                                       ")",
                                   l.linha);
        if (no.trabalho % pedido.parte.n != pedido.parte.k)
            return erro_no_arquivo(nome,
                                   "o trabalho " + std::to_string(no.trabalho) +
                                       " e de outra parte que " + std::to_string(pedido.parte.k) +
                                       "/" + std::to_string(pedido.parte.n),
                                   l.linha);
        if (comum(l.resultado).tabuleiro != trabalho(pedido.lote, no.trabalho).tabuleiro)
            return erro_no_arquivo(
                nome,
                "o trabalho " + std::to_string(no.trabalho) + " nao e deste tabuleiro neste lote",
                l.linha);
        if (!feitos[static_cast<std::size_t>(deste - lotes.begin())].insert(no.trabalho).second)
            return erro_no_arquivo(nome, "o trabalho " + std::to_string(no.trabalho) + " repetido",
                                   l.linha);
    }
    std::vector<std::vector<std::size_t>> listas;
    for (const std::set<std::size_t>& f : feitos) listas.emplace_back(f.begin(), f.end());
    return listas;
}

// What the file holds up to its last line end, once its cut last line (a
// write that a power cut or a kill left halfway) is dropped, when asked;
// otherwise that line is an error that says how to drop it. Never a line in
// the middle: those are checked as every other.
OuErro<std::string_view> sem_a_cortada(std::string_view texto, const std::string& nome,
                                       bool descartar) {
    if (texto.empty() || texto.back() == '\n') return texto;
    const std::size_t fim = texto.rfind('\n');
    const std::string_view inteiras = texto.substr(0, fim == std::string_view::npos ? 0 : fim + 1);
    if (descartar) return inteiras;
    const int linha = static_cast<int>(std::count(inteiras.begin(), inteiras.end(), '\n')) + 1;
    return erro_no_arquivo(nome,
                           std::string(LINHA_CORTADA) +
                               "; --descartar-cortada a tira (so ela, a ultima) e continua o lote",
                           linha);
}

// A number of its own for each shard of each batch that this run writes:
// the batch's key in words and the shard, folded by FNV-1a.
std::vector<std::uint64_t> partes_escritas(const std::vector<UmLote>& lotes, const Parte& parte) {
    std::vector<std::uint64_t> partes;
    for (const UmLote& um : lotes) {
        const std::string texto = descrever_lote(um.chave) + "|" + um.chave.parametros + "|" +
                                  std::to_string(parte.k) + "/" + std::to_string(parte.n);
        partes.push_back(impressao_fnv1a(texto));
    }
    return partes;
}

// Where the lines go and the jobs that are already there.
struct Saida {
    std::unique_ptr<DestinoDeLinhas> destino;
    std::vector<std::vector<std::size_t>> feitos;  // per batch, its jobs there, increasing
};

// The file of --saida, held against other runs at once (UsoDaSaida): no two
// write one shard of one batch, and none empties the file or cuts its end
// while another writes it. Emptied first; with --continuar, read back
// instead, its cut last line dropped when asked.
OuErro<Saida> abrir_o_arquivo(const OpcoesLote& opcoes, const PedidoLote& pedido,
                              const std::vector<UmLote>& lotes, const PedidoDeParada& parada) {
    Saida saida;
    saida.feitos.assign(lotes.size(), {});
    const std::string espera = opcoes.esperar ? "" : " (--esperar espera que termine)";
    UsoDaSaida uso;
    uso.sozinho = !opcoes.continuar || opcoes.descartar_cortada;
    uso.partes = partes_escritas(lotes, pedido.parte);
    uso.esperar = opcoes.esperar;
    uso.desistir = [&parada] { return parada.sinal() != 0; };
    uso.parte_ocupada = "outro processo ja escreve esta parte deste lote nele" + espera;
    uso.arquivo_ocupado =
        std::string("outro processo escreve nele, e este ") +
        (opcoes.continuar ? "cortaria o seu fim" : "o esvaziaria (sem --continuar)") + espera;
    OuErro<ArquivoDeLinhas> arquivo = abrir_saida(opcoes.saida, uso);
    if (!arquivo) return arquivo.erro();
    if (opcoes.continuar) {
        const OuErro<std::string> texto = arquivo->ler();
        if (!texto) return texto.erro();
        const OuErro<std::string_view> inteiras =
            sem_a_cortada(*texto, opcoes.saida, opcoes.descartar_cortada);
        if (!inteiras) return inteiras.erro();
        auto lidos = ja_feitos(pedido, lotes, *inteiras, opcoes.saida);
        if (!lidos) return lidos.erro();
        saida.feitos = std::move(*lidos);
        if (inteiras->size() < texto->size())
            if (const OuErro<Feito> cortado = arquivo->cortar_em(inteiras->size()); !cortado)
                return cortado.erro();
    } else if (const OuErro<Feito> vazio = arquivo->cortar_em(0); !vazio) {
        return vazio.erro();
    }
    arquivo->partilhar();
    saida.destino = std::make_unique<ArquivoDeLinhas>(std::move(*arquivo));
    return saida;
}

// Where the lines go: the file of --saida, or standard output, straight to
// its file descriptor when it has one.
OuErro<Saida> abrir_a_saida(const OpcoesLote& opcoes, const PedidoLote& pedido,
                            const std::vector<UmLote>& lotes, Contexto& contexto,
                            const PedidoDeParada& parada) {
    if (!na_saida(opcoes)) return abrir_o_arquivo(opcoes, pedido, lotes, parada);
    Saida saida;
    saida.feitos.assign(lotes.size(), {});
    if (contexto.fd_saida < 0)
        saida.destino = std::make_unique<LinhasEmStream>(contexto.out, "a saida");
    else
        saida.destino = std::make_unique<ArquivoDeLinhas>(contexto.fd_saida, "a saida");
    return saida;
}

// What a batch stopped by `sinal` says, once `escritos` of its `total` jobs
// are written.
std::string interrompido(const OpcoesLote& opcoes, int sinal, std::size_t escritos,
                         std::size_t total) {
    return std::string("Interrompido por ") + PedidoDeParada::nome(sinal) + ": " +
           std::to_string(escritos) + " de " + std::to_string(total) + " trabalhos escritos " +
           (na_saida(opcoes) ? "na saida" : "em " + opcoes.saida) + "; " + como_continuar(opcoes);
}

}  // namespace

int executar_lote(const OpcoesLote& opcoes, Contexto& contexto) {
    // From the start, so that a stop while the boards are listed (all of
    // them take a while), the file is read back or another run is waited for
    // still says how far the batch got; but after the boards when they come
    // from standard input, so that Ctrl-C still ends a wait for a terminal.
    std::optional<PedidoDeParada> pedida;
    if (opcoes.tabuleiros != "-") pedida.emplace();
    const OuErro<PedidoLote> pedido = ler_pedido(opcoes);
    if (!pedido) return relatar(contexto, "lote", pedido.erro());
    if (!pedida) pedida.emplace();
    const PedidoDeParada& parada = *pedida;
    const std::vector<UmLote> lotes = lotes_do_pedido(*pedido);
    const std::size_t total =
        indices_da_parte(pedido->lote.total(), pedido->parte).da_parte() * lotes.size();

    if (na_saida(opcoes) && !contexto.out.flush()) return STATUS_FALHA_ES;
    OuErro<Saida> saida = abrir_a_saida(opcoes, *pedido, lotes, contexto, parada);
    if (!saida && parada.sinal() != 0)
        parada.encerrar_dizendo(contexto.err, interrompido(opcoes, parada.sinal(), 0, total));
    if (!saida) return relatar(contexto, "lote", saida.erro());

    std::size_t escritos = 0;
    for (const std::vector<std::size_t>& feitos : saida->feitos) escritos += feitos.size();
    if (pedido->pedidas > pedido->threads)
        contexto.err << "Aviso: -j " << pedido->pedidas
                     << " e mais que o dobro dos nucleos que o processo pode usar ("
                     << pedido->nucleos << "): " << pedido->threads << " threads" << std::endl;
    for (std::size_t l = 0; l < lotes.size() && parada.sinal() == 0; ++l) {
        const UmLote& um = lotes[l];
        const IndicesDaParte indices(pedido->lote.total(), pedido->parte,
                                     std::move(saida->feitos[l]));
        if (indices.empty()) continue;
        const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
            um.lote, indices, pedido->threads, trabalhadores(um.metodo, um.parametros, pedido->no),
            *saida->destino, [&parada] { return parada.sinal() != 0; },
            opcoes.progresso ? &contexto.err : nullptr);
        if (!fim) return relatar(contexto, "lote", fim.erro());
        escritos += fim->escritos;
        const auto pedidas = static_cast<std::size_t>(pedido->threads);
        if (static_cast<std::size_t>(fim->threads) < std::min(pedidas, indices.size()))
            contexto.err << "Aviso: so " << fim->threads << " de "
                         << std::min(pedidas, indices.size()) << " threads puderam comecar"
                         << std::endl;
    }
    if (parada.sinal() != 0 && escritos < total)
        parada.encerrar_dizendo(contexto.err,
                                interrompido(opcoes, parada.sinal(), escritos, total));
    return STATUS_FEITO;
}

namespace {

std::string ajuda_do_metodo() {
    NotasDosMetodos notas;
    notas[static_cast<std::size_t>(METODO_PADRAO_DO_LOTE)] = "(o padrao)";
    return nomes_dos_metodos(TODOS_OS_METODOS, notas) +
           "; ou varios, separados por virgulas: cada um seu lote, um depois do outro";
}

}  // namespace

void registrar_lote(CLI::App& app, Contexto& contexto) {
    auto opcoes = std::make_shared<OpcoesLote>();
    CLI::App* comando = app.add_subcommand(
        "lote",
        "Executa um lote: cada tabuleiro, tantas vezes quantas pedidas, com um metodo, em todos os "
        "nucleos; uma linha JSON por execucao. Com --parte K/N, so a parte K de N do lote, para "
        "dividi-lo entre processos ou maquinas (oito resumo junta as partes).");
    comando->add_option("--metodo", opcoes->metodo, ajuda_do_metodo())->type_name("METODO");
    comando
        ->add_option("--tabuleiros", opcoes->tabuleiros,
                     "menu (os 8 do menu, o padrao), aleatorios:N (N tabuleiros com solucao "
                     "sorteados da semente), distancia:LISTA:N (N sorteados da semente a cada "
                     "distancia da LISTA ao objetivo, de 0 a " +
                         std::to_string(DISTANCIA_MAXIMA) +
                         ", em movimentos: 3,5,8 ou 2,4,...,24 de 2 em 2; todos os que houver "
                         "onde houver menos de N), todos (os " +
                         std::to_string(TABULEIROS_ALCANCAVEIS) +
                         " com solucao), um ARQUIVO com um tabuleiro por linha ou - (a entrada)")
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
                     "que os trabalhos nem que o dobro dos nucleos")
        ->type_name("N");
    comando
        ->add_option("--parte", opcoes->parte,
                     "So as execucoes K, K+N, K+2N... do lote (K de 0 a N-1; padrao 0/1)")
        ->type_name("K/N");
    comando->add_option("--saida", opcoes->saida, "Arquivo das linhas JSON (padrao, ou -: a saida)")
        ->type_name("ARQUIVO");
    comando->add_flag("--continuar", opcoes->continuar,
                      "Guarda as linhas que o arquivo de --saida ja tem (do mesmo lote e parte), "
                      "roda so os trabalhos que faltam e acrescenta as suas linhas");
    comando->add_flag("--descartar-cortada", opcoes->descartar_cortada,
                      "Com --continuar: tira do fim do arquivo uma linha cortada (sem o fim de "
                      "linha, de uma escrita interrompida), e so ela");
    comando->add_flag("--esperar", opcoes->esperar,
                      "Espera outro processo que escreva a mesma parte do lote no arquivo de "
                      "--saida, ou nele quando este o esvaziaria, em vez de recusar");
    registrar_parametros(*comando, opcoes->parametros,
                         {.genetico = true, .busca = true, .informadas = true, .varredura = true});
    ao_executar(*comando, contexto, [opcoes, &contexto] {
        OpcoesLote o = *opcoes;
        // Only a person watching a terminal wants the progress line.
        o.progresso = &contexto.err == &std::cerr && isatty(2);
        return executar_lote(o, contexto);
    });
}
