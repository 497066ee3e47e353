// What runs a batch's jobs on one thread: the batch's method with its
// parameters on each job's board, and the result made into the job's line.
#pragma once

#include <memory>
#include <string>

#include "evolver/corrida.h"
#include "oito/lotes/executor.h"
#include "oito/lotes/trabalhos.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/resultado.h"
#include "seeker/busca.h"

// One memory of a batch's: what its jobs reuse (a search's memory), on
// whichever one thread holds it, shared with no other.
class Trabalhador {
  public:
    // `lote` is what every line says of its batch; `observar` sees each
    // generation of a genetic job once it is scored (and may end the job by
    // throwing).
    Trabalhador(Metodo metodo, const Parametros& parametros, const NoLote& lote,
                ObservadorGeracao observar = {});

    // The job's line, without the newline: the method's result on its board
    // (with its seed), the board's optimum and the job's place in the batch,
    // as json_do_trabalho writes them.
    std::string linha(const Trabalho& t);

  private:
    ResultadoMetodo executar(const Trabalho& t);

    Metodo metodo_;
    Parametros parametros_;
    NoLote lote_;
    ObservadorGeracao observar_;
    std::unique_ptr<Buscador> buscador_;  // for the depth-first search alone
};

// What executar_trabalhos makes for each of its memories: a Trabalhador.
NovoTrabalhador trabalhadores(Metodo metodo, const Parametros& parametros, const NoLote& lote,
                              const ObservadorGeracao& observar = {});
