#include "evolver/passeios.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "evolver/vetores.h"

namespace {

#ifdef OITO_VETORES

// A group's walks, LARGURA_DOS_VETORES at most, drawn side by side a step at
// a time (passear_vetorial), copied into their rows and scored.
struct Grupo {
    explicit Grupo(std::size_t genes)
        : movimentos(LARGURA_DOS_VETORES * genes), destinos(LARGURA_DOS_VETORES * genes) {}

    // Step t of walk w at LARGURA_DOS_VETORES x t + w.
    std::vector<std::uint8_t> movimentos;
    std::vector<std::int8_t> destinos;

    // Lanes past `linhas` draw walks of their own, which nobody keeps.
    void passear(Populacao& POPULACAO, std::size_t primeira, std::size_t linhas,
                 const Percurso& partida, Gerador& gerador, const Pontuacao& pontuacao,
                 Avaliacao* saida) {
        const std::size_t genes = POPULACAO.comprimento();
        passear_vetorial(gerador, static_cast<int>(genes), partida.branco, movimentos.data(),
                         destinos.data());
        gerador.advance(linhas * genes);
        copiar_movimentos_vetorial(movimentos.data(), static_cast<int>(genes),
                                   POPULACAO[primeira].data(), static_cast<int>(linhas));
        avaliar_vetorial(destinos.data(), static_cast<int>(genes), partida, pontuacao, saida,
                         static_cast<int>(linhas));
    }
};

#endif

}  // namespace

void passeios_avaliados(Populacao& POPULACAO, std::size_t de, const Percurso& partida,
                        Gerador& gerador, const Pontuacao& pontuacao, Avaliacoes& avaliacoes) {
#ifdef OITO_VETORES
    if (usando_vetores()) {
        Grupo grupo(POPULACAO.comprimento());
        for (std::size_t linha = de; linha < POPULACAO.size(); linha += LARGURA_DOS_VETORES) {
            const std::size_t linhas =
                std::min<std::size_t>(LARGURA_DOS_VETORES, POPULACAO.size() - linha);
            grupo.passear(POPULACAO, linha, linhas, partida, gerador, pontuacao,
                          avaliacoes.data() + linha);
        }
        return;
    }
#endif
    for (std::size_t linha = de; linha < POPULACAO.size(); ++linha)
        avaliacoes[linha] = passeio_avaliado(POPULACAO[linha], 0, partida, gerador, pontuacao);
}
