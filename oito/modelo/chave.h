// Which batch a line of `lote` belongs to and which job of it it is. The key
// is what two lines must share to be counted together: `resumo` groups by it,
// `lote --continuar` keeps only the lines that carry its own. A run's
// parameters added to a line belong here too, so that batches run with
// different ones stay apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/board.h"
#include "oito/modelo/metodo.h"

// The same on every line of a batch, whatever shard or thread wrote it.
struct ChaveDoLote {
    Metodo metodo = Metodo::genetico;
    std::uint64_t semente = 0;  // the batch's seed (`--semente`)
    std::string tabuleiros;     // the board list's fingerprint: impressao_dos_tabuleiros
    int execucoes = 0;          // runs of each board
    std::size_t trabalhos = 0;  // jobs of the whole batch: boards times runs
    std::string parametros;     // those that differ from the defaults, as the line's JSON
    bool operator==(const ChaveDoLote&) const = default;
    // Spelt out: the page's standard library has no <=> for strings.
    bool operator<(const ChaveDoLote& o) const {
        return std::tie(metodo, semente, tabuleiros, execucoes, trabalhos, parametros) <
               std::tie(o.metodo, o.semente, o.tabuleiros, o.execucoes, o.trabalhos, o.parametros);
    }
};

// A line's place: its batch and its job (0 to trabalhos - 1). A result that
// no batch made has trabalhos 0.
struct NoLote {
    std::uint64_t semente = 0;
    std::string tabuleiros;
    int execucoes = 0;
    std::size_t trabalho = 0;
    std::size_t trabalhos = 0;
    bool operator==(const NoLote&) const = default;
};

inline ChaveDoLote chave_do_lote(Metodo metodo, const NoLote& no, std::string parametros) {
    return {metodo, no.semente, no.tabuleiros, no.execucoes, no.trabalhos, std::move(parametros)};
}

// Sixteen hex digits that tell board lists apart, their order included:
// SplitMix64 folded over the boards read as nine-digit numbers.
std::string impressao_dos_tabuleiros(const std::vector<Puzzle>& tabuleiros);

// The key in words, for messages and for `resumo`'s titles: "genetico,
// semente 1, tabuleiros 0123456789abcdef, 2 execucoes, 300 trabalhos", and
// the parameters that differ from the defaults.
std::string descrever_lote(const ChaveDoLote& chave);
