/*
 * Runs one solving method on a board, times it with tempo_cpu_da_thread and turns the engine's
 * answer into a result that keeps the board and the parameters. Three functions each drive an
 * engine of their own, while executar_procura serves four more searches through a switch whose
 * branches return a common Procura. The first clock reading must come before the engine call, and
 * a path's length is taken before the path is moved out. The genetic run also hands its genes to
 * limpar_caminho, which replays them and drops refused moves and loops.
 */
#include "oito/modelo/execucao.h"

#include <algorithm>

#include "board/otimo.h"
#include "oito/buscas/aprofundamento.h"
#include "oito/buscas/largura.h"
#include "oito/buscas/melhor_primeiro.h"
#include "oito/sistema/tempo.h"

BuscaFeita executar_busca(const Puzzle& partida, Buscador& buscador, const Parametros& parametros) {
    const double antes = tempo_cpu_da_thread();
    ResultadoBusca busca = buscador.buscar(partida);
    BuscaFeita r;
    // Read before the result is filled, so that copying the board and the parameters is not
    // counted as search time.
    r.tempo_cpu = tempo_cpu_da_thread() - antes;
    r.tabuleiro = partida;
    r.resolvido = busca.resolvido;
    // The depth counts as a number of moves only when the goal was reached; an unsolved run
    // reports 0, so check resolvido before using it.
    r.movimentos = busca.resolvido ? busca.profundidade : 0;
    r.caminho = std::move(busca.caminho);
    r.fechados = busca.fechados;
    r.nos = busca.nos;
    r.parametros = parametros;
    return r;
}

GeneticoFeito executar_genetico(const Puzzle& partida, std::uint64_t semente,
                                const ObservadorGeracao& observar, const Parametros& parametros) {
    const double antes = tempo_cpu_da_thread();
    const auto corrida = nova_corrida(partida, semente, parametros.genetico);
    evoluir(*corrida, {}, observar);
    GeneticoFeito r;
    r.tabuleiro = partida;
    r.semente = semente;
    r.parametros = parametros;
    const Solucoes& s = corrida->solucoes;
    r.registros = s.cont_solucao;
    r.resolvido = s.cont_solucao > 0;
    // melhor and the first record are used as indexes only when at least one solution was
    // recorded; otherwise these fields keep their defaults.
    if (r.resolvido) {
        const auto melhor = static_cast<std::size_t>(s.melhor);
        r.movimentos = s.num_mov[melhor];
        r.linha = s.ind_mov[melhor];
        r.geracao = s.gera_mov[melhor];
        r.primeira_geracao = s.gera_mov[0];
        // Only the first r.movimentos entries are taken, so r.movimentos must already be set.
        r.genes.assign(s.movimentos.begin(), s.movimentos.begin() + r.movimentos);
        r.caminho = limpar_caminho(partida, r.genes, parametros.objetivo());
        r.movimentos_limpos = static_cast<int>(r.caminho.size());
    }
    // Unlike the other runs, this time also covers copying the genes and cleaning the path.
    r.tempo_cpu = tempo_cpu_da_thread() - antes;
    return r;
}

OtimoFeito executar_otimo(const Puzzle& partida, const Parametros& parametros) {
    const double antes = tempo_cpu_da_thread();
    ResultadoOtimo otimo = otimo_ida(partida, parametros.objetivo());
    OtimoFeito r;
    r.tempo_cpu = tempo_cpu_da_thread() - antes;
    r.tabuleiro = partida;
    // No path is needed on the goal, and none exists on a board the moves
    // cannot solve.
    r.parametros = parametros;
    // An empty path has two meanings here, and comparing with the goal tells them apart: a start
    // on the goal is solved in 0 moves, any other board with an empty path is unsolved.
    r.resolvido = partida == parametros.objetivo() || !otimo.caminho.empty();
    r.movimentos = static_cast<int>(otimo.caminho.size());
    r.caminho = std::move(otimo.caminho);
    // An unsolved board also has movimentos at 0, so the optimum is left without a value there,
    // while a start on the goal holds a real 0.
    r.otimo = r.resolvido ? std::optional<int>(r.movimentos) : std::nullopt;
    r.explorados = otimo.explorados;
    return r;
}

namespace {

Procura procurar(Metodo metodo, const Puzzle& partida, const Parametros& p) {
    const Puzzle& objetivo = p.objetivo();
    switch (metodo) {
        case Metodo::largura:
            return busca_em_largura(partida, objetivo);
        case Metodo::aprofundamento:
            // The cast relies on the budget being at least 1, which reading the parameters
            // enforces; a negative int would become a huge unsigned budget.
            return aprofundamento_iterativo(partida, static_cast<std::uint64_t>(p.orcamento),
                                            objetivo);
        case Metodo::guloso:
            return melhor_primeiro(partida, Ordem::guloso, p.heuristica, objetivo,
                                   p.genetico.pesos);
        case Metodo::aestrela:
            return melhor_primeiro(partida, Ordem::a_estrela, p.heuristica, objetivo,
                                   p.genetico.pesos);
        // These have runners of their own and fall through to the empty Procura below.
        case Metodo::busca:
        case Metodo::genetico:
        case Metodo::otimo:
            break;
    }
    return {};
}

}  // namespace

ResultadoMetodo executar_procura(Metodo metodo, const Puzzle& partida,
                                 const Parametros& parametros) {
    const double antes = tempo_cpu_da_thread();
    Procura procura = procurar(metodo, partida, parametros);
    const double tempo = tempo_cpu_da_thread() - antes;
    ResultadoMetodo resultado = resultado_vazio(metodo);
    // Dereferenced without a test, so metodo must be one that e_procura() accepts.
    ProcuraFeita& r = *parte_de<ProcuraFeita>(resultado);
    r.tempo_cpu = tempo;
    r.tabuleiro = partida;
    r.parametros = parametros;
    r.resolvido = procura.resolvido;
    r.movimentos = static_cast<int>(procura.caminho.size());
    r.caminho = std::move(procura.caminho);
    r.gerados = procura.gerados;
    r.expandidos = procura.expandidos;
    r.mantidos = procura.mantidos;
    r.orcamento_esgotado = procura.orcamento_esgotado;
    return resultado;
}

std::vector<int> limpar_caminho(const Puzzle& partida, const std::vector<int>& genes,
                                const Puzzle& objetivo) {
    // passados[k] is the board reached after caminho's first k moves.
    std::vector<Puzzle> passados{partida};
    std::vector<int> caminho;
    Puzzle atual = partida;
    // At the top of each turn passados holds one board more than caminho has moves, and its last
    // board is atual. With the blank in the centre, genes 0, 1 go up and back down: the second
    // finds the start at k = 0, so passados shrinks to 1 board and caminho to none.
    for (int mov : genes) {
        if (atual == objetivo) break;
        if (!jogar(atual, mov)) continue;
        const auto volta = std::find(passados.begin(), passados.end(), atual);
        if (volta != passados.end()) {
            const auto k = static_cast<std::size_t>(volta - passados.begin());
            passados.resize(k + 1);
            caminho.resize(k);
        } else {
            passados.push_back(atual);
            caminho.push_back(mov);
        }
    }
    return caminho;
}
