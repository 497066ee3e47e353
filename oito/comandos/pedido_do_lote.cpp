/*
 * Turns the options of a batch into a checked request, then splits that request into batches.
 * ler_pedido stops at the first problem and leaves the boards for late, so that cheap mistakes are
 * reported before any board is read or generated. It keeps one Lote for the whole request, with
 * the boards, the runs and the request's seed. lotes_do_pedido copies that Lote for each distinct
 * pair of method and parameters, changing only the seed.
 */
#include "oito/comandos/pedido_do_lote.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

#include "oito/base/numeros.h"
#include "oito/lotes/fontes.h"
#include "oito/lotes/sementes.h"
#include "oito/sistema/arquivo.h"
#include "oito/sistema/nucleos.h"

bool na_saida(const OpcoesLote& opcoes) {
    return opcoes.saida.empty() || opcoes.saida == "-";
}

namespace {

// Whether the product of `fatores` fits in 64 bits: the jobs of a request
// are counted, whatever shard runs.
bool cabe_em_64_bits(std::initializer_list<std::size_t> fatores) {
    std::uint64_t produto = 1;
    for (const std::size_t f : fatores) {
        // Dividing before multiplying keeps the product from wrapping: at 2^32 with another factor
        // of 2^32, the limit is 2^32 - 1, so the answer is false. A zero factor skips the division
        // and makes the product 0.
        if (f != 0 && produto > std::numeric_limits<std::uint64_t>::max() / f) return false;
        produto *= f;
    }
    return true;
}

}  // namespace

OuErro<PedidoLote> ler_pedido(const OpcoesLote& opcoes) {
    PedidoLote pedido;
    const auto metodos = ler_metodos(opcoes.metodo);
    if (!metodos) return metodos.erro();
    // Walking METODOS rather than the text gives the same order however the user listed the
    // methods.
    for (Metodo m : METODOS)
        if ((*metodos)[static_cast<std::size_t>(m)]) pedido.metodos.push_back(m);
    if (opcoes.continuar && na_saida(opcoes))
        return erro_de_uso("--continuar precisa de --saida ARQUIVO: as linhas ja escritas");
    if (opcoes.descartar_cortada && !opcoes.continuar)
        return erro_de_uso(
            "--descartar-cortada precisa de --continuar: tira a linha cortada do "
            "fim das ja escritas");
    if (opcoes.continuar) {
        // /dev/zero or /dev/full would be read without end, a FIFO emptied.
        const OuErro<Feito> comum = comum_ou_nenhum(
            opcoes.saida,
            "--continuar le de volta as linhas ja escritas, e so um arquivo as guarda");
        if (!comum) return comum.erro();
    }
    OuErro<std::vector<Parametros>> combinacoes = ler_parametros(opcoes.parametros, *metodos);
    if (!combinacoes) return combinacoes.erro();
    pedido.combinacoes = std::move(*combinacoes);
    // Checked before the count of jobs below, where a negative number cast to size_t would become
    // a huge one.
    if (opcoes.execucoes < 1) return erro_de_uso("--execucoes espera um numero a partir de 1");
    if (opcoes.threads < 0 || opcoes.threads > 1024)
        return erro_de_uso("-j espera um numero de 0 a 1024");
    const std::optional<std::uint64_t> semente = ler_semente(opcoes.semente);
    if (!semente) return erro_de_uso(semente_invalida(opcoes.semente));
    const OuErro<Parte> parte = ler_parte(opcoes.parte);
    if (!parte) return parte.erro();
    pedido.parte = *parte;
    // na_saida comes first so that the files are compared only when the output is a named one.
    if (!na_saida(opcoes) && opcoes.tabuleiros != "-" && fonte_e_arquivo(opcoes.tabuleiros) &&
        mesmo_arquivo(opcoes.tabuleiros, opcoes.saida))
        return erro_de_uso("--saida " + opcoes.saida +
                           " e o arquivo de --tabuleiros: os resultados apagariam os tabuleiros");
    // Every combination has the one goal that --objetivo names.
    const OuErro<std::vector<Puzzle>> tabuleiros =
        ler_tabuleiros(opcoes.tabuleiros, *semente, pedido.combinacoes.front().objetivo());
    // The status is kept and only the message gains the option's name, so a failed read is not
    // turned into a usage error.
    if (!tabuleiros)
        return Erro{tabuleiros.erro().status, "--tabuleiros: " + tabuleiros.erro().mensagem};
    // Counted before lotes_do_pedido merges equal batches, so this is an upper bound: 2 methods
    // with 3 combinations are 6 batches, and 10 boards with 5 runs make 300 jobs.
    const std::size_t lotes = pedido.metodos.size() * pedido.combinacoes.size();
    if (!cabe_em_64_bits({lotes, tabuleiros->size(), static_cast<std::size_t>(opcoes.execucoes)}))
        return erro_de_uso(std::to_string(lotes) + " lotes de " +
                           std::to_string(tabuleiros->size()) + " tabuleiros com " +
                           std::to_string(opcoes.execucoes) +
                           " execucoes: mais trabalhos do que 64 bits contam");
    pedido.lote = Lote{*tabuleiros, opcoes.execucoes, *semente, vezes_antes(*tabuleiros)};
    // Built after pedido.lote, whose total it records.
    pedido.no = NoLote{*semente, impressao_dos_tabuleiros(*tabuleiros), opcoes.execucoes, 0,
                       pedido.lote.total()};
    // More threads than the CPUs the process may use only when asked for,
    // and no more than twice as many: each keeps a search's memory, and
    // those beyond would only wait for the CPUs.
    pedido.nucleos = nucleos_disponiveis();
    pedido.pedidas = opcoes.threads > 0 ? opcoes.threads : pedido.nucleos;
    // With 4 CPUs, -j 16 gives 16 asked for and 8 run, while -j 0 gives 4 and 4.
    pedido.threads = std::min(pedido.pedidas, 2 * pedido.nucleos);
    return pedido;
}

std::vector<UmLote> lotes_do_pedido(const PedidoLote& pedido) {
    std::vector<UmLote> lotes;
    for (Metodo m : pedido.metodos) {
        for (const Parametros& p : pedido.combinacoes) {
            const std::string texto = chave_dos_parametros(p, m);
            // Two combinations are the same batch for this method when their key texts match; the
            // first one met is kept.
            const bool repetido = std::any_of(lotes.begin(), lotes.end(), [&](const UmLote& l) {
                return l.metodo == m && l.chave.parametros == texto;
            });
            if (repetido) continue;
            Lote lote = pedido.lote;
            // Mixed from the request's seed, not from the previous batch's, so a batch's seed does
            // not depend on its place in the list.
            lote.semente = semente_do_lote(pedido.lote.semente, p, m);
            lotes.push_back({m, p, std::move(lote), chave_do_lote(m, pedido.no, texto)});
        }
    }
    return lotes;
}
