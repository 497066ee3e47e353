// Every JSON field of the lab, written and read back in one place: a method's
// object in `resolver --json`, the whole `resolver --json` document, a line
// of `lote` (which `resumo` reads), and what the page's engine answers
// (oito/web/motor.cpp). The names are the manual's (docs/resolver.md,
// docs/lote.md); each field is defined once, with the method it belongs to,
// how it is written and how it is read, and each form lists the names it
// holds, in order.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "oito/base/erro.h"
#include "oito/modelo/convergencia.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/resultado.h"

using Json = nlohmann::ordered_json;

// A method's object in `resolver --json`. A field of another method is left
// out; "movimentos", "excesso" and the best record's counts are null when the
// method did not reach the goal.
extern const std::span<const std::string_view> CAMPOS_DO_METODO;
// A line of `lote`; "tempo_cpu" last, the only field that differs between two
// runs of the same batch.
extern const std::span<const std::string_view> CAMPOS_DO_TRABALHO;

Json json_do_metodo(const ResultadoMetodo& r);
Json json_do_trabalho(const ResultadoMetodo& r);

// pecas_trocadas, distancia_man and inversoes toward `objetivo`: the
// distances of `resolver --json` and of each step the page replays.
Json json_das_distancias(const Puzzle& partida, const Puzzle& objetivo);

// `resolver --json`: tabuleiro, resolvivel, motivo (only when not),
// distancias (the three heuristics and otimo) and metodos, one object each.
// `otimo` is the shortest solution's length; none when the board cannot be
// solved. The distances are measured toward `objetivo`; each method's object
// holds the parameters it ran with, where they differ from the defaults.
Json json_do_resolver(const Puzzle& partida, std::optional<int> otimo,
                      const std::vector<ResultadoMetodo>& metodos,
                      const Puzzle& objetivo = OBJETIVO);

// A result read back from its object, as far as the object holds it (a line
// of `lote` has no path); "tabuleiro", "metodo" and "resolvido" must be
// there, the other fields may be missing. An error (status 2) says which
// field is wrong and what it holds.
OuErro<ResultadoMetodo> ler_trabalho(const Json& linha);

// What in a line of `lote`, read by ler_trabalho, contradicts the rest of it
// or its board (which must have a solution toward its goal): a field that is
// null when the method did not reach the goal ("movimentos", "excesso",
// "movimentos_limpos", ...) missing or null on a solved line, or a number on
// one that is not; "otimo" missing or not the board's distance to its goal;
// on a solved line, moves or cleaned moves fewer than the optimum, cleaned
// moves more than the moves, a shortest path longer than the optimum, or
// "excesso" not "movimentos" less "otimo". None when nothing does.
std::optional<std::string> contradicao_do_trabalho(const Json& linha, const ResultadoMetodo& r);

// The methods' results of a `resolver --json` document, each with the
// document's board and optimum.
OuErro<std::vector<ResultadoMetodo>> ler_resolver(const Json& documento);

// What the page's engine answers, each a form of its own; the page reads
// them by these names.

// An input refused: {"erro": the reason, in the user's words}.
Json json_do_erro(const Erro& erro);

// A board read: {"tabuleiro": its nine digits}.
Json json_do_tabuleiro(const Puzzle& tabuleiro);

// A board read and measured toward `objetivo`: tabuleiro, resolvivel,
// pares_fora_de_ordem, motivo (null when it can be solved), distancias (the
// three heuristics), otimo and caminho_otimo (a shortest path; null and []
// when there is none).
Json json_da_analise(const Puzzle& partida, const Puzzle& objetivo);

// Each step: movimento (its name, null at the start), recusado, tabuleiro,
// objetivo (whether the board is `objetivo`) and distancias toward it.
Json json_dos_passos(const std::vector<Passo>& passos, const Puzzle& objetivo);

// A genetic run so far, told to the page a batch of generations at a time:
// geracoes (those the run makes after generation 0), ultima (the last
// generation scored: the columns of `curva --csv`, the record's two null
// while there is none) and svg (curva's chart of the run so far).
Json json_do_lote_de_geracoes(const Convergencia& c, int geracoes, std::string svg);

// A method's result: resultado (its object in `resolver --json`, as text, so
// that a seed above 2^53 reaches the page whole) and trabalho (the work
// column of resolver's table, esforco()).
Json json_da_resposta(const ResultadoMetodo& r);

// A genetic run done: its result as above, then csv and svg (`curva`'s).
Json json_do_fim_genetico(const ResultadoMetodo& r, std::string csv, std::string svg);

// The boards the page offers: menu (the eight) and mais_dificeis (every board
// at the greatest distance from the goal).
Json json_dos_tabuleiros_conhecidos(const std::vector<Puzzle>& menu,
                                    const std::vector<Puzzle>& mais_dificeis);

// The moves' names, by code.
Json json_dos_movimentos();

// {"movimento": the code of the move, null for none}.
Json json_do_movimento(std::optional<int> movimento);
