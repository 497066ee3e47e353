// What `oito lote` is asked for, read and checked before anything runs: the
// methods, the combinations of the parameters, the boards and their jobs, the
// shard and the threads; and the batches that make up the request.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "oito/base/erro.h"
#include "oito/lotes/partes.h"
#include "oito/lotes/trabalhos.h"
#include "oito/modelo/chave.h"
#include "oito/modelo/metodo.h"
#include "oito/modelo/parametros.h"

inline constexpr Metodo METODO_PADRAO_DO_LOTE = Metodo::genetico;

struct OpcoesLote {
    // A Metodo's name, several separated by commas, or TODOS_OS_METODOS.
    std::string metodo{nome_do_metodo(METODO_PADRAO_DO_LOTE)};
    // menu, aleatorios:N, distancia:LISTA:N, todos, a file or - (standard input)
    std::string tabuleiros = "menu";
    int execucoes = 1;          // runs of each board
    std::string semente = "1";  // the batch's seed
    int threads = 0;            // 0: one per CPU the process may use
    std::string parte = "0/1";
    std::string saida;               // empty or "-": standard output
    bool continuar = false;          // keep the lines `saida` holds, run only the missing jobs
    bool descartar_cortada = false;  // with `continuar`: drop a cut last line first
    bool esperar = false;            // wait for another run that holds `saida`, not refuse
    bool progresso = false;          // a progress line on `err`
    OpcoesParametros parametros;     // lists of values: a batch of every combination
};

// Whether the lines go to standard output.
bool na_saida(const OpcoesLote& opcoes);

// What the command line asks for.
struct PedidoLote {
    std::vector<Metodo> metodos;          // in Metodo's order
    std::vector<Parametros> combinacoes;  // of the parameters' values
    Lote lote;
    NoLote no;  // what every line of the batch says of it
    Parte parte;
    int pedidas = 1;  // threads asked for
    int nucleos = 1;  // CPUs the process may use
    int threads = 1;  // threads run: at most twice the CPUs, each with its memory
};

// The request, or the first thing wrong with it (status 2).
OuErro<PedidoLote> ler_pedido(const OpcoesLote& opcoes);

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
std::vector<UmLote> lotes_do_pedido(const PedidoLote& pedido);
