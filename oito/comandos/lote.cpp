#include "oito/comandos/lote.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <set>

#include "board/otimo.h"
#include "oito/base/numeros.h"
#include "oito/lotes/executor.h"
#include "oito/lotes/fontes.h"
#include "oito/lotes/linhas.h"
#include "oito/lotes/partes.h"
#include "oito/lotes/sementes.h"
#include "oito/lotes/trabalhador.h"
#include "oito/lotes/trabalhos.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/parametros.h"
#include "oito/sistema/arquivo.h"
#include "oito/sistema/nucleos.h"
#include "oito/sistema/parada.h"

namespace {

bool na_saida(const OpcoesLote& opcoes) {
    return opcoes.saida.empty() || opcoes.saida == "-";
}

// Where the lines go: the file of --saida, or standard output, straight to
// its file descriptor when it has one.
OuErro<std::unique_ptr<DestinoDeLinhas>> destino_das_linhas(const OpcoesLote& opcoes,
                                                            Contexto& contexto) {
    using Destino = std::unique_ptr<DestinoDeLinhas>;
    if (na_saida(opcoes)) {
        if (contexto.fd_saida < 0)
            return Destino(std::make_unique<LinhasEmStream>(contexto.out, "a saida"));
        return Destino(std::make_unique<ArquivoDeLinhas>(contexto.fd_saida, "a saida"));
    }
    OuErro<ArquivoDeLinhas> arquivo = abrir_para_linhas(opcoes.saida, opcoes.continuar);
    if (!arquivo) return arquivo.erro();
    return Destino(std::make_unique<ArquivoDeLinhas>(std::move(*arquivo)));
}

// What a stopped batch says after how many of its lines it wrote.
std::string como_continuar(const OpcoesLote& opcoes) {
    if (na_saida(opcoes))
        return "para poder continuar um lote, de --saida ARQUIVO e, depois de uma parada, o mesmo "
               "comando com --continuar";
    return "para completa-lo, o mesmo comando com --continuar";
}

// Whether the product of `fatores` fits in 64 bits: the jobs of a request
// are counted, whatever shard runs.
bool cabe_em_64_bits(std::initializer_list<std::size_t> fatores) {
    std::uint64_t produto = 1;
    for (const std::size_t f : fatores) {
        if (f != 0 && produto > std::numeric_limits<std::uint64_t>::max() / f) return false;
        produto *= f;
    }
    return true;
}

// What the command line asks for.
struct PedidoLote {
    std::vector<Metodo> metodos;          // in Metodo's order
    std::vector<Parametros> combinacoes;  // of the parameters' values
    Lote lote;
    NoLote no;  // what every line of the batch says of it
    Parte parte;
    int threads = 1;
    int memorias = 1;  // of what the jobs reuse: at most that many jobs at once
};

OuErro<PedidoLote> ler_pedido(const OpcoesLote& opcoes) {
    PedidoLote pedido;
    const auto metodos = ler_metodos(opcoes.metodo);
    if (!metodos) return metodos.erro();
    for (Metodo m : METODOS)
        if ((*metodos)[static_cast<std::size_t>(m)]) pedido.metodos.push_back(m);
    if (opcoes.continuar && na_saida(opcoes))
        return erro_de_uso("--continuar precisa de --saida ARQUIVO: as linhas ja escritas");
    OuErro<std::vector<Parametros>> combinacoes = ler_parametros(opcoes.parametros, *metodos);
    if (!combinacoes) return combinacoes.erro();
    pedido.combinacoes = std::move(*combinacoes);
    if (opcoes.execucoes < 1) return erro_de_uso("--execucoes espera um numero a partir de 1");
    if (opcoes.threads < 0 || opcoes.threads > 1024)
        return erro_de_uso("-j espera um numero de 0 a 1024");
    const std::optional<std::uint64_t> semente = ler_semente(opcoes.semente);
    if (!semente) return erro_de_uso(semente_invalida(opcoes.semente));
    const OuErro<Parte> parte = ler_parte(opcoes.parte);
    if (!parte) return parte.erro();
    pedido.parte = *parte;
    if (!na_saida(opcoes) && opcoes.tabuleiros != "-" && fonte_e_arquivo(opcoes.tabuleiros) &&
        mesmo_arquivo(opcoes.tabuleiros, opcoes.saida))
        return erro_de_uso("--saida " + opcoes.saida +
                           " e o arquivo de --tabuleiros: os resultados apagariam os tabuleiros");
    // Every combination has the one goal that --objetivo names.
    const OuErro<std::vector<Puzzle>> tabuleiros =
        ler_tabuleiros(opcoes.tabuleiros, *semente, pedido.combinacoes.front().objetivo());
    if (!tabuleiros)
        return Erro{tabuleiros.erro().status, "--tabuleiros: " + tabuleiros.erro().mensagem};
    const std::size_t lotes = pedido.metodos.size() * pedido.combinacoes.size();
    if (!cabe_em_64_bits({lotes, tabuleiros->size(), static_cast<std::size_t>(opcoes.execucoes)}))
        return erro_de_uso(std::to_string(lotes) + " lotes de " +
                           std::to_string(tabuleiros->size()) + " tabuleiros com " +
                           std::to_string(opcoes.execucoes) +
                           " execucoes: mais trabalhos do que 64 bits contam");
    pedido.lote = Lote{*tabuleiros, opcoes.execucoes, *semente, vezes_antes(*tabuleiros)};
    pedido.no = NoLote{*semente, impressao_dos_tabuleiros(*tabuleiros), opcoes.execucoes, 0,
                       pedido.lote.total()};
    // More threads than the CPUs the process may use only when asked for,
    // and then no more memories: the threads beyond wait for one.
    pedido.memorias = nucleos_disponiveis();
    pedido.threads = opcoes.threads > 0 ? opcoes.threads : pedido.memorias;
    return pedido;
}

// One batch of a request: a method with one combination of the parameters,
// its jobs' seeds mixed with what of the combination the method reads (the
// request's own when that is all defaults), and what its lines say of it.
struct UmLote {
    Metodo metodo;
    Parametros parametros;
    Lote lote;
    ChaveDoLote chave;
};

// Each method with each combination, in that order; combinations that differ
// only in what the method does not use are one batch.
std::vector<UmLote> lotes_do_pedido(const PedidoLote& pedido) {
    std::vector<UmLote> lotes;
    for (Metodo m : pedido.metodos) {
        for (const Parametros& p : pedido.combinacoes) {
            const std::string texto = chave_dos_parametros(p, m);
            const bool repetido = std::any_of(lotes.begin(), lotes.end(), [&](const UmLote& l) {
                return l.metodo == m && l.chave.parametros == texto;
            });
            if (repetido) continue;
            Lote lote = pedido.lote;
            lote.semente = semente_do_lote(pedido.lote.semente, p, m);
            lotes.push_back({m, p, std::move(lote), chave_do_lote(m, pedido.no, texto)});
        }
    }
    return lotes;
}

// The jobs that `nome` already holds, per batch of `lotes`, in increasing
// order: every line must be whole, of one of those batches and of this
// shard, and there once. A file that does not exist yet holds none. What is
// held follows the file's lines, never the batch's jobs.
OuErro<std::vector<std::vector<std::size_t>>> ja_feitos(const PedidoLote& pedido,
                                                        const std::vector<UmLote>& lotes,
                                                        const std::string& nome) {
    std::vector<std::set<std::size_t>> feitos(lotes.size());
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec))
        return std::vector<std::vector<std::size_t>>(lotes.size());
    const OuErro<std::string> texto = ler_arquivo(nome);
    if (!texto) return texto.erro();
    const auto linhas = ler_linhas_de_lote(*texto, nome, true);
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

}  // namespace

int executar_lote(const OpcoesLote& opcoes, Contexto& contexto) {
    const OuErro<PedidoLote> pedido = ler_pedido(opcoes);
    if (!pedido) return relatar(contexto, "lote", pedido.erro());
    const std::vector<UmLote> lotes = lotes_do_pedido(*pedido);
    std::vector<std::vector<std::size_t>> feitos(lotes.size());
    if (opcoes.continuar) {
        auto lidos = ja_feitos(*pedido, lotes, opcoes.saida);
        if (!lidos) return relatar(contexto, "lote", lidos.erro());
        feitos = std::move(*lidos);
    }

    if (na_saida(opcoes) && !contexto.out.flush()) return STATUS_FALHA_ES;
    const OuErro<std::unique_ptr<DestinoDeLinhas>> destino = destino_das_linhas(opcoes, contexto);
    if (!destino) return relatar(contexto, "lote", destino.erro());

    const PedidoDeParada parada;
    const std::size_t total =
        indices_da_parte(pedido->lote.total(), pedido->parte).da_parte() * lotes.size();
    std::size_t escritos = 0;
    for (std::size_t l = 0; l < lotes.size(); ++l) {
        const UmLote& um = lotes[l];
        const IndicesDaParte indices(pedido->lote.total(), pedido->parte, std::move(feitos[l]));
        escritos += indices.da_parte() - indices.size();
        if (indices.empty()) continue;
        const OuErro<FimDosTrabalhos> fim = executar_trabalhos(
            um.lote, indices, {pedido->threads, pedido->memorias},
            trabalhadores(um.metodo, um.parametros, pedido->no), **destino,
            [&parada] { return parada.sinal() != 0; }, opcoes.progresso ? &contexto.err : nullptr);
        if (!fim) return relatar(contexto, "lote", fim.erro());
        escritos += fim->escritos;
        const auto pedidas = static_cast<std::size_t>(pedido->threads);
        if (static_cast<std::size_t>(fim->threads) < std::min(pedidas, indices.size()))
            contexto.err << "Aviso: so " << fim->threads << " de "
                         << std::min(pedidas, indices.size()) << " threads puderam comecar"
                         << std::endl;
        if (fim->parado) {
            contexto.err << "Interrompido por " << PedidoDeParada::nome(parada.sinal()) << ": "
                         << escritos << " de " << total << " trabalhos escritos "
                         << (na_saida(opcoes) ? "na saida" : "em " + opcoes.saida) << "; "
                         << como_continuar(opcoes) << std::endl;
            PedidoDeParada::encerrar_como(parada.sinal());
        }
    }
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
                     "sorteados da semente), todos (os " +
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
                     "que os trabalhos")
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
    registrar_parametros(*comando, opcoes->parametros,
                         {.genetico = true, .busca = true, .varredura = true});
    ao_executar(*comando, contexto, [opcoes, &contexto] {
        OpcoesLote o = *opcoes;
        // Only a person watching a terminal wants the progress line.
        o.progresso = &contexto.err == &std::cerr && isatty(2);
        return executar_lote(o, contexto);
    });
}
