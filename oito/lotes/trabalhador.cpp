/*
 * Runs jobs one at a time and turns each result into a line of JSON. trabalhadores gives a
 * factory; each call of it makes a separate Trabalhador and returns a function that passes jobs to
 * linha, which runs the method through executar and then adds the optimum and the job's place. The
 * Buscador is reused from job to job, so one Trabalhador must not serve two threads at once.
 */
#include "oito/lotes/trabalhador.h"

#include <optional>
#include <utility>

#include "board/otimo.h"
#include "oito/modelo/esquema.h"
#include "oito/modelo/execucao.h"

Trabalhador::Trabalhador(Metodo metodo, const Parametros& parametros, const NoLote& lote,
                         ObservadorGeracao observar)
    : metodo_(metodo),
      parametros_(parametros),
      lote_(lote),
      observar_(std::move(observar)),
      buscador_(metodo == Metodo::busca ? std::make_unique<Buscador>(parametros.busca())
                                        : nullptr) {}

std::string Trabalhador::linha(const Trabalho& t) {
    ResultadoMetodo r = executar(t);
    // A board of the other parity than the goal has no optimum.
    const int otimo = distancia_otima(t.tabuleiro, parametros_.objetivo());
    comum(r).otimo = otimo >= 0 ? std::optional<int>(otimo) : std::nullopt;
    // The batch's part is copied whole before the job's index is set; the other order would
    // overwrite the index.
    comum(r).lote = lote_;
    comum(r).lote.trabalho = t.indice;
    return json_do_trabalho(r).dump();
}

ResultadoMetodo Trabalhador::executar(const Trabalho& t) {
    ResultadoMetodo r;
    switch (metodo_) {
        case Metodo::busca:
            // buscador_ is non-null only for this method, so no other case may dereference it.
            r = executar_busca(t.tabuleiro, *buscador_, parametros_);
            break;
        case Metodo::genetico:
            r = executar_genetico(t.tabuleiro, t.semente, observar_, parametros_);
            break;
        case Metodo::otimo:
            r = executar_otimo(t.tabuleiro, parametros_);
            break;
        case Metodo::largura:
        case Metodo::aprofundamento:
        case Metodo::guloso:
        case Metodo::aestrela:
            r = executar_procura(metodo_, t.tabuleiro, parametros_);
            break;
    }
    return r;
}

NovoTrabalhador trabalhadores(Metodo metodo, const Parametros& parametros, const NoLote& lote,
                              const ObservadorGeracao& observar) {
    return [metodo, parametros, lote, observar]() -> FazerTrabalho {
        // The returned function and its copies share this one object and keep it alive; its
        // unique_ptr member rules out copying it.
        const auto trabalhador = std::make_shared<Trabalhador>(metodo, parametros, lote, observar);
        return [trabalhador](const Trabalho& t) { return trabalhador->linha(t); };
    };
}
