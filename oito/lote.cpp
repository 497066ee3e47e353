#include "oito/lote.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string_view>

#include "board/otimo.h"
#include "consola/consola.h"
#include "oito/arquivo.h"
#include "oito/executor.h"
#include "oito/nucleos.h"
#include "oito/numeros.h"
#include "oito/parada.h"
#include "oito/tabuleiro.h"

namespace {

nlohmann::ordered_json se_resolvido(const ResultadoMetodo& r, int valor) {
    return r.resolvido ? nlohmann::ordered_json(valor) : nullptr;
}

// What each thread owns: a search's memory, reused from job to job.
NovoTrabalhador trabalhador(const std::string& metodo) {
    return [metodo]() -> FazerTrabalho {
        auto buscador = metodo == "busca" ? std::make_shared<Buscador>() : nullptr;
        return [metodo, buscador](const Trabalho& t) {
            const ResultadoMetodo r = metodo == "busca" ? executar_busca(t.tabuleiro, *buscador)
                                      : metodo == "genetico"
                                          ? executar_genetico(t.tabuleiro, t.semente)
                                          : executar_otimo(t.tabuleiro);
            return json_do_trabalho(t.tabuleiro, r, distancia_otima(t.tabuleiro)).dump();
        };
    };
}

// The file descriptor of the lines, closed on every way out when the batch
// opened it.
struct Destino {
    int fd = -1;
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

}  // namespace

nlohmann::ordered_json json_do_trabalho(const Puzzle& tabuleiro, const ResultadoMetodo& r,
                                        int otimo) {
    nlohmann::ordered_json j;
    j["tabuleiro"] = texto_tabuleiro(tabuleiro);
    j["metodo"] = r.metodo;
    const bool genetico = r.metodo == "genetico";
    if (genetico) j["semente"] = r.semente ? nlohmann::ordered_json(*r.semente) : nullptr;
    j["resolvido"] = r.resolvido;
    j["movimentos"] = se_resolvido(r, r.movimentos);
    if (genetico) j["movimentos_limpos"] = se_resolvido(r, static_cast<int>(r.caminho.size()));
    j["otimo"] = otimo >= 0 ? nlohmann::ordered_json(otimo) : nullptr;
    j["excesso"] = otimo >= 0 ? se_resolvido(r, r.movimentos - otimo) : nullptr;
    if (genetico) {
        j["geracao"] = se_resolvido(r, r.geracao);
        j["primeira_geracao"] = se_resolvido(r, r.primeira_geracao);
        j["registros"] = r.registros;
    }
    if (r.metodo == "busca") j["fechados"] = r.fechados;
    // Microseconds are all a thread's CPU clock tells apart.
    j["tempo_cpu"] = std::round(r.tempo_cpu * 1e6) / 1e6;
    return j;
}

int executar_lote(const OpcoesLote& opcoes, Contexto& contexto) {
    if (opcoes.metodo != "busca" && opcoes.metodo != "genetico" && opcoes.metodo != "otimo")
        return erro_de_uso(contexto, "lote",
                           "metodo desconhecido: " + opcoes.metodo + " (busca, genetico ou otimo)");
    if (opcoes.execucoes < 1)
        return erro_de_uso(contexto, "lote", "--execucoes espera um numero a partir de 1");
    if (opcoes.threads < 0 || opcoes.threads > 1024)
        return erro_de_uso(contexto, "lote", "-j espera um numero de 0 a 1024");
    const std::optional<std::uint64_t> semente = ler_semente(opcoes.semente);
    if (!semente) return erro_de_uso(contexto, "lote", semente_invalida(opcoes.semente));
    std::string erro;
    const std::optional<Parte> parte = ler_parte(opcoes.parte, erro);
    if (!parte) return erro_de_uso(contexto, "lote", erro);
    if (!opcoes.saida.empty() && fonte_e_arquivo(opcoes.tabuleiros) &&
        mesmo_arquivo(opcoes.tabuleiros, opcoes.saida))
        return erro_de_uso(
            contexto, "lote",
            "--saida " + opcoes.saida +
                " e o arquivo de --tabuleiros: os resultados apagariam os tabuleiros");
    const auto tabuleiros = ler_tabuleiros(opcoes.tabuleiros, *semente, erro);
    if (!tabuleiros) return erro_de_uso(contexto, "lote", "--tabuleiros: " + erro);

    const Lote lote{*tabuleiros, opcoes.execucoes, *semente};
    const std::vector<std::size_t> indices = indices_da_parte(lote.total(), *parte);
    // More threads than the CPUs the process may use only when asked for.
    const int threads = opcoes.threads > 0 ? opcoes.threads : nucleos_disponiveis();

    Destino destino;
    if (!opcoes.saida.empty()) {
        destino.fd = abrir_para_linhas(opcoes.saida, false, erro);
        if (destino.fd < 0) {
            contexto.err << "Erro: nao foi possivel criar " << opcoes.saida << ": " << erro
                         << std::endl;
            return STATUS_FALHA_ES;
        }
        destino.proprio = true;
    } else {
        destino.fd = contexto.fd_saida;
        if (!contexto.out.flush()) return STATUS_FALHA_ES;
    }
    const EscreverLinhas escrever =
        destino.fd >= 0 ? EscreverLinhas([fd = destino.fd](std::string_view linhas) {
            return escrever_tudo(fd, linhas);
        })
                        : escrever_em(contexto.out);

    const PedidoDeParada parada;
    const FimDosTrabalhos fim = executar_trabalhos(
        lote, indices, threads, trabalhador(opcoes.metodo), escrever,
        [&parada] { return parada.sinal() != 0; }, opcoes.progresso ? &contexto.err : nullptr);
    if (fim.erro_saida != 0) {
        contexto.err << "Erro: nao foi possivel escrever "
                     << (opcoes.saida.empty() ? "a saida" : opcoes.saida) << ": "
                     << std::strerror(fim.erro_saida) << std::endl;
        return STATUS_FALHA_ES;
    }
    const auto pedidas = static_cast<std::size_t>(threads);
    if (static_cast<std::size_t>(fim.threads) < std::min(pedidas, indices.size()))
        contexto.err << "Aviso: so " << fim.threads << " de " << std::min(pedidas, indices.size())
                     << " threads puderam comecar" << std::endl;
    if (fim.parado) {
        contexto.err << "Interrompido por " << PedidoDeParada::nome(parada.sinal()) << ": "
                     << fim.escritos << " de " << indices.size() << " trabalhos escritos "
                     << (opcoes.saida.empty() ? "na saida" : "em " + opcoes.saida) << "; "
                     << como_continuar(opcoes) << std::endl;
        PedidoDeParada::encerrar_como(parada.sinal());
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
                     "sorteados da semente), todos (os 181440 com solucao) ou um ARQUIVO com um "
                     "tabuleiro por linha")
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
    comando->callback([opcoes, &contexto] {
        OpcoesLote o = *opcoes;
        // Only a person watching a terminal wants the progress line.
        o.progresso = &contexto.err == &std::cerr && isatty(2);
        contexto.status = executar_lote(o, contexto);
    });
}
