/*
 * Turns method results into JSON and back through one table, CAMPOS, whose entries pair a field's
 * name with a writer and a reader. Writing walks a form, a list of names, and looks each one up in
 * the table; reading picks the method first, builds an empty result for it and then lets the
 * table's readers fill it in. Null rules noted in the table are checked later against the raw line
 * by contradicao_do_trabalho, which expects a result that ler_trabalho already accepted. The
 * page's answers use a simpler, write-only scheme: small structs gather what a form needs, and
 * arrays of name and function pairs write it.
 */
#include "oito/modelo/esquema.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "board/heuristics.h"
#include "board/otimo.h"
#include "oito/base/texto.h"
#include "oito/modelo/movimentos.h"
#include "oito/modelo/parametros.h"
#include "oito/modelo/tabuleiro.h"

namespace {

// Whether a field is null when the method did not reach the goal.
enum class Nulo { nunca, sem_solucao };

// One row of CAMPOS. The writer and the reader both return an optional, but with opposite senses:
// none from `escrever` means there is no such field here, while none from `ler` means there is
// nothing to complain of.
struct Campo {
    std::string_view nome;
    // The field's value in `r`; none when r's method has no such field.
    std::optional<Json> (*escrever)(const ResultadoMetodo& r);
    // Reads `valor` into `r`; why not when it cannot (empty: the value shows
    // it, of the wrong kind), none when it did. A field that r's method does
    // not have is skipped.
    std::optional<std::string> (*ler)(const Json& valor, ResultadoMetodo& r);
    // Looked at only by nulo_contradito; the writers and readers made by membro() carry the same
    // rule as a template argument. A row written out by hand, such as "excesso", must state it
    // here and also follow it in its own writer.
    Nulo nulo;
};

// Splits a pointer to member into its class and its value type. Only the specialization below has
// a body, so an argument of another kind does not compile.
template <typename>
struct Membro;
template <typename C, typename V>
struct Membro<V C::*> {
    using Classe = C;
    using Valor = V;
};

// The part of `r` that holds member M: every result holds the common
// fields, only its own method's result the others.
template <auto M, typename R>
auto dono(R& r) {
    // The class comes from the type of M itself, so a table row names only the member. The result
    // is a pointer, null when r's method has no such part; callers must test it before using M on
    // it.
    return parte_de<typename Membro<decltype(M)>::Classe>(r);
}

Json para_json(const Puzzle& p) {
    return texto_tabuleiro(p);
}
Json para_json(const std::optional<int>& v) {
    return v ? Json(*v) : Json(nullptr);
}
// Rounds to six decimals: 0.12345678 becomes 123456.78, then 123457, then 0.123457.
Json para_json(double segundos) {
    // Microseconds are all a thread's CPU clock tells apart.
    return std::round(segundos * 1e6) / 1e6;
}
// Takes the types without an overload of their own. An int or a bool lands here and not in the
// double overload, because an exact template match beats a conversion; so counts stay JSON
// integers.
template <typename V>
Json para_json(const V& v) {
    return Json(v);
}

bool de_json(const Json& j, Puzzle& p) {
    // The kind is tested before get_ref, which throws on a value that is not a string, and the
    // length before the parser sees the text. `p` changes only when the board was read.
    if (!j.is_string() || j.get_ref<const std::string&>().size() != 9) return false;
    const OuErro<Puzzle> lido = ler_tabuleiro(j.get_ref<const std::string&>());
    if (lido) p = *lido;
    return static_cast<bool>(lido);
}
bool de_json(const Json& j, std::string& s) {
    if (!j.is_string()) return false;
    s = j.get<std::string>();
    return true;
}
bool de_json(const Json& j, std::optional<int>& v);
// Reads numbers, booleans and lists of moves, chosen at compile time by the type of the member.
// Each branch refuses a wrong kind by returning false, so the get at the end meets only a value it
// can convert; `v` is left alone on refusal.
template <typename V>
bool de_json(const Json& j, V& v) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return false;
    } else if constexpr (std::is_integral_v<V>) {
        // The checks and the final get use `n`, the integer that inteiro_do_json made of `j`, and
        // not `j` itself. That is why this branch returns on its own instead of falling through to
        // the shared get below.
        const std::optional<Json> n = inteiro_do_json(j);
        if (!n) return false;
        // JSON integers come in an unsigned and a signed form, and both can hold a value of zero
        // or more, so both need the range test. For an int member, 3000000000 is above 2147483647
        // and is refused; -1 is refused for every integer type, signed ones included.
        if (n->is_number_unsigned()) {
            if (n->get<std::uint64_t>() > std::numeric_limits<V>::max()) return false;
        } else if (n->get<std::int64_t>() < 0 ||
                   static_cast<std::uint64_t>(n->get<std::int64_t>()) >
                       std::numeric_limits<V>::max()) {
            return false;
        }
        v = n->get<V>();
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        // An integer such as 2 is accepted for a floating member too, since is_number covers both
        // kinds.
        if (!j.is_number()) return false;
    } else {
        // Lists of move codes.
        if (!j.is_array()) return false;
        // Each code must be an integer from 0 to 3: [0, 3, 1] passes, while [4], [-1] and [1.0] do
        // not. An empty list passes.
        for (const Json& k : j)
            if (!k.is_number_integer() || k.get<std::int64_t>() < 0 || k.get<std::int64_t>() > 3)
                return false;
    }
    v = j.get<V>();
    return true;
}
// Null is a valid value here and clears `v`. For a number, a temporary goes through the integer
// checks first, so a refused value leaves `v` as it was.
bool de_json(const Json& j, std::optional<int>& v) {
    if (j.is_null()) {
        v.reset();
        return true;
    }
    int valor = 0;
    if (!de_json(j, valor)) return false;
    v = valor;
    return true;
}

// Tells two absences apart: no value when the method lacks the field, so that the key is left out,
// and a JSON null when the method has it but did not reach the goal, so that the key stays.
template <auto M, Nulo N>
std::optional<Json> escrever_membro(const ResultadoMetodo& r) {
    const auto* d = dono<M>(r);
    if (d == nullptr) return std::nullopt;
    if (N == Nulo::sem_solucao && !comum(r).resolvido) return Json(nullptr);
    return para_json(d->*M);
}

// What a reader that only tells a value of the wrong kind says.
std::optional<std::string> lido_se(bool lido) {
    return lido ? std::nullopt : std::optional<std::string>("");
}

// A null in a field that may be null is accepted without touching the member, which keeps the
// value of the empty result. Whether that null agrees with "resolvido" is not asked here but in
// nulo_contradito, which goes back to the raw JSON.
template <auto M, Nulo N>
std::optional<std::string> ler_membro(const Json& valor, ResultadoMetodo& r) {
    auto* d = dono<M>(r);
    if (d == nullptr) return std::nullopt;
    if (N == Nulo::sem_solucao && valor.is_null()) return std::nullopt;
    return lido_se(de_json(valor, d->*M));
}

// Passes N both to the two functions and to the row, so the null that is written, the null that is
// accepted and the rule checked later cannot drift apart.
template <auto M, Nulo N = Nulo::nunca>
constexpr Campo membro(std::string_view nome) {
    return {nome, &escrever_membro<M, N>, &ler_membro<M, N>, N};
}

std::optional<Json> escrever_metodo(const ResultadoMetodo& r) {
    return Json(nome_do_metodo(metodo_de(r)));
}
// The reader picks the result's method from this field before any other.
std::optional<std::string> ler_metodo_ja_lido(const Json&, ResultadoMetodo&) {
    return std::nullopt;
}

std::optional<Json> escrever_excesso(const ResultadoMetodo& r) {
    return para_json(comum(r).excesso());
}
// Reckoned from the moves and the optimum, never kept: only its kind is read
// here, and a line of `lote` has it checked against them.
std::optional<std::string> ler_excesso(const Json& valor, ResultadoMetodo&) {
    std::optional<int> excesso;
    return lido_se(de_json(valor, excesso));
}

// Reckoned from the nodes and the moves, like the excess; null without a
// move to reckon over (the goal itself) or a path.
std::optional<Json> escrever_ramificacao(const ResultadoMetodo& r) {
    const ProcuraFeita* p = parte_de<ProcuraFeita>(r);
    if (p == nullptr) return std::nullopt;
    const std::optional<double> b = p->ramificacao();
    return b ? Json(*b) : Json(nullptr);
}
// Like the excess, the value is checked for its kind and then dropped; writing the result again
// reckons it afresh from the counts.
std::optional<std::string> ler_ramificacao(const Json& valor, ResultadoMetodo&) {
    return lido_se(valor.is_null() || valor.is_number());
}

// A field of the line's place in its batch: written only by a batch's job.
template <auto M>
std::optional<Json> escrever_no_lote(const ResultadoMetodo& r) {
    const NoLote& no = comum(r).lote;
    // A batch size of zero marks a result outside a batch, and then none of the fields made by
    // no_lote is written. The reader has no such condition: it stores whatever the line holds.
    if (no.trabalhos == 0) return std::nullopt;
    return para_json(no.*M);
}
template <auto M>
std::optional<std::string> ler_no_lote(const Json& valor, ResultadoMetodo& r) {
    return lido_se(de_json(valor, comum(r).lote.*M));
}
template <auto M>
constexpr Campo no_lote(std::string_view nome) {
    return {nome, &escrever_no_lote<M>, &ler_no_lote<M>, Nulo::nunca};
}

// Only the parameters that differ from the defaults and that the method
// uses; the field is left out when none does, so that a result of the
// defaults reads as it always has.
std::optional<Json> escrever_parametros(const ResultadoMetodo& r) {
    Json j = json_dos_parametros(comum(r).parametros, metodo_de(r));
    // An empty object becomes no value, which makes escrever leave the key out rather than write
    // {}.
    if (j.empty()) return std::nullopt;
    return j;
}
// Read as the command line's and the page's are, refused with the reason.
std::optional<std::string> ler_parametros_do_json(const Json& valor, ResultadoMetodo& r) {
    // The parameters in `r` are replaced only after the whole value was read without error. The
    // reason returned otherwise is not empty, unlike that of lido_se, and ler adds it after the
    // value shown.
    const OuErro<Parametros> lidos = parametros_do_json(valor);
    if (!lidos) return lidos.erro().mensagem;
    comum(r).parametros = *lidos;
    return std::nullopt;
}

// Each field once.
constexpr std::array CAMPOS{
    membro<&Comum::tabuleiro>("tabuleiro"),
    Campo{"metodo", escrever_metodo, ler_metodo_ja_lido, Nulo::nunca},
    membro<&Comum::resolvido>("resolvido"),
    membro<&Comum::movimentos, Nulo::sem_solucao>("movimentos"),
    membro<&Comum::caminho>("caminho"),
    membro<&Comum::otimo>("otimo"),
    // Null when not solved, and on a line of `lote` (where the optimum is
    // always known) a number when solved.
    Campo{"excesso", escrever_excesso, ler_excesso, Nulo::sem_solucao},
    membro<&BuscaFeita::fechados>("fechados"),
    membro<&BuscaFeita::nos>("nos"),
    membro<&GeneticoFeito::semente>("semente"),
    membro<&GeneticoFeito::movimentos_limpos, Nulo::sem_solucao>("movimentos_limpos"),
    membro<&GeneticoFeito::genes>("genes"),
    membro<&GeneticoFeito::geracao, Nulo::sem_solucao>("geracao"),
    membro<&GeneticoFeito::linha, Nulo::sem_solucao>("linha"),
    membro<&GeneticoFeito::registros>("registros"),
    membro<&GeneticoFeito::primeira_geracao, Nulo::sem_solucao>("primeira_geracao"),
    membro<&OtimoFeito::explorados>("explorados"),
    membro<&ProcuraFeita::gerados>("gerados"),
    membro<&ProcuraFeita::expandidos>("expandidos"),
    membro<&ProcuraFeita::mantidos>("mantidos"),
    Campo{"ramificacao", escrever_ramificacao, ler_ramificacao, Nulo::nunca},
    membro<&ProcuraFeita::orcamento_esgotado>("orcamento_esgotado"),
    Campo{"parametros", escrever_parametros, ler_parametros_do_json, Nulo::nunca},
    no_lote<&NoLote::semente>("lote_semente"),
    no_lote<&NoLote::tabuleiros>("lote_tabuleiros"),
    no_lote<&NoLote::execucoes>("execucoes"),
    no_lote<&NoLote::trabalho>("trabalho"),
    no_lote<&NoLote::trabalhos>("trabalhos"),
    membro<&Comum::tempo_cpu>("tempo_cpu"),
};

// The order here is the order of the keys written, since Json keeps insertion order. "tabuleiro"
// and "otimo" are left out because the document holds them once for all its methods; ler_resolver
// puts them back into each result. A size larger than the list would add empty names, which the
// static_assert below rejects.
constexpr std::array<std::string_view, 22> NOMES_DO_METODO{
    "metodo",     "resolvido",  "movimentos", "caminho",           "excesso",
    "fechados",   "nos",        "semente",    "movimentos_limpos", "genes",
    "geracao",    "linha",      "registros",  "primeira_geracao",  "explorados",
    "gerados",    "expandidos", "mantidos",   "ramificacao",       "orcamento_esgotado",
    "parametros", "tempo_cpu"};
// Unlike a method's object, a line stands alone, so it carries its board, its optimum and its
// place in the batch. It leaves out "caminho", "nos", "genes", "linha" and "explorados", which a
// result read back from a line therefore lacks.
constexpr std::array<std::string_view, 24> NOMES_DO_TRABALHO{"tabuleiro",
                                                             "metodo",
                                                             "semente",
                                                             "resolvido",
                                                             "movimentos",
                                                             "movimentos_limpos",
                                                             "otimo",
                                                             "excesso",
                                                             "geracao",
                                                             "primeira_geracao",
                                                             "registros",
                                                             "fechados",
                                                             "gerados",
                                                             "expandidos",
                                                             "mantidos",
                                                             "ramificacao",
                                                             "orcamento_esgotado",
                                                             "parametros",
                                                             "lote_semente",
                                                             "lote_tabuleiros",
                                                             "execucoes",
                                                             "trabalho",
                                                             "trabalhos",
                                                             "tempo_cpu"};

// Every name a form lists is a field.
constexpr bool definidos(std::span<const std::string_view> nomes) {
    return std::all_of(nomes.begin(), nomes.end(), [](std::string_view n) {
        return std::any_of(CAMPOS.begin(), CAMPOS.end(),
                           [n](const Campo& c) { return c.nome == n; });
    });
}
// campo() dereferences its search without testing for the end, so it depends on this check: a
// misspelt name in either list stops the build instead of reaching it at run time.
static_assert(definidos(NOMES_DO_METODO) && definidos(NOMES_DO_TRABALHO));

// `nome` must be the name of a row of CAMPOS; callers take it from the two checked lists.
const Campo& campo(std::string_view nome) {
    return *std::find_if(CAMPOS.begin(), CAMPOS.end(),
                         [nome](const Campo& c) { return c.nome == nome; });
}

// Goes by the form and not by the table, so the form alone sets which keys appear and in what
// order. A writer that gives no value leaves its key out; one that gives a JSON null keeps it.
Json escrever(const ResultadoMetodo& r, std::span<const std::string_view> forma) {
    Json j = Json::object();
    for (std::string_view nome : forma)
        if (std::optional<Json> valor = campo(nome).escrever(r)) j[std::string(nome)] = *valor;
    return j;
}

// What a wrong value looks like in a message: its JSON, cut when long.
std::string como_escrito(const Json& valor) {
    return cortado(valor.dump());
}

// Reads in a fixed order: the object's kind, the required names, the method, then the fields. The
// first problem ends the read with an error that names it, and no partly filled result gets out.
OuErro<ResultadoMetodo> ler(const Json& j, std::span<const std::string_view> obrigatorios) {
    if (!j.is_object()) return erro_de_uso("nao e um objeto JSON, e sim " + como_escrito(j));
    // Only presence is tested here; a required field of the wrong kind is caught further down, by
    // its own reader.
    for (std::string_view nome : obrigatorios)
        if (!j.contains(nome)) return erro_de_uso("falta o campo \"" + std::string(nome) + "\"");
    const auto metodo = j.find("metodo");
    std::optional<Metodo> m;
    if (metodo != j.end() && metodo->is_string()) m = ler_metodo(metodo->get<std::string>());
    if (!m)
        return erro_de_uso("o campo \"metodo\" deveria ser " + nomes_dos_metodos() + ", e e " +
                           (metodo == j.end() ? std::string("ausente") : como_escrito(*metodo)));
    // The method must be known by now, because it decides which parts `r` has, and the readers
    // skip fields whose part is missing.
    ResultadoMetodo r = resultado_vazio(*m);
    // Walks the table and not the object, so a key that no row names is ignored and, with several
    // bad values, the one whose row comes first is reported.
    for (const Campo& c : CAMPOS) {
        const auto valor = j.find(c.nome);
        if (valor == j.end()) continue;
        if (const std::optional<std::string> motivo = c.ler(*valor, r))
            return erro_de_uso("o campo \"" + std::string(c.nome) + "\" tem um valor invalido: " +
                               como_escrito(*valor) + (motivo->empty() ? "" : ": " + *motivo));
    }
    return r;
}

}  // namespace

// The extern declaration in the header gives these const objects external linkage. They only view
// the arrays above, which last as long as the program.
const std::span<const std::string_view> CAMPOS_DO_METODO{NOMES_DO_METODO};
const std::span<const std::string_view> CAMPOS_DO_TRABALHO{NOMES_DO_TRABALHO};

Json json_do_metodo(const ResultadoMetodo& r) {
    return escrever(r, CAMPOS_DO_METODO);
}

Json json_do_trabalho(const ResultadoMetodo& r) {
    return escrever(r, CAMPOS_DO_TRABALHO);
}

Json json_das_distancias(const Puzzle& partida, const Puzzle& objetivo) {
    Json d;
    d["pecas_trocadas"] = pecas_trocadas(partida, objetivo);
    d["distancia_man"] = distancia_man(partida, objetivo);
    d["inversoes"] = inversoes(partida, objetivo);
    return d;
}

// `otimo` is taken as given: its absence alone makes the board unsolvable here and brings in
// "motivo". The caller must have measured it for the same `partida` and `objetivo`.
Json json_do_resolver(const Puzzle& partida, std::optional<int> otimo,
                      const std::vector<ResultadoMetodo>& metodos, const Puzzle& objetivo) {
    Json j;
    j["tabuleiro"] = texto_tabuleiro(partida);
    j["resolvivel"] = otimo.has_value();
    if (!otimo) j["motivo"] = motivo_impossivel(partida, objetivo);
    j["distancias"] = json_das_distancias(partida, objetivo);
    // Added after the three heuristics so that it comes last among them; without a solution it is
    // null, not missing.
    j["distancias"]["otimo"] = para_json(otimo);
    j["metodos"] = Json::array();
    for (const ResultadoMetodo& r : metodos) j["metodos"].push_back(json_do_metodo(r));
    return j;
}

OuErro<ResultadoMetodo> ler_trabalho(const Json& linha) {
    // Other missing fields are let through here; contradicao_do_trabalho reports those that a
    // solved line must have, and a missing "otimo".
    static constexpr std::array<std::string_view, 3> OBRIGATORIOS{"tabuleiro", "metodo",
                                                                  "resolvido"};
    return ler(linha, OBRIGATORIOS);
}

namespace {

std::string o_campo(std::string_view nome) {
    return "o campo \"" + std::string(nome) + "\"";
}

// A field that is null when the method did not reach the goal: a number
// when "resolvido" says it did, null or missing when it says it did not.
std::optional<std::string> nulo_contradito(const Json& linha, const ResultadoMetodo& r) {
    const bool resolvido = comum(r).resolvido;
    for (std::string_view nome : CAMPOS_DO_TRABALHO) {
        const Campo& c = campo(nome);
        // The writer serves as a test of whether r's method has the field. On an unsolved result
        // it still returns a value, a JSON null, so only fields of other methods are skipped.
        if (c.nulo != Nulo::sem_solucao || !c.escrever(r)) continue;
        // Looks in the raw line because `r` no longer shows the difference: a null and a missing
        // field both leave the member at its empty value.
        const auto valor = linha.find(nome);
        const bool ha = valor != linha.end() && !valor->is_null();
        if (resolvido && valor == linha.end())
            return "\"resolvido\" e true, mas falta " + o_campo(nome);
        if (resolvido && !ha) return "\"resolvido\" e true, mas " + o_campo(nome) + " e null";
        if (!resolvido && ha)
            return "\"resolvido\" e false, mas " + o_campo(nome) + " e " + como_escrito(*valor);
    }
    return std::nullopt;
}

// `valor` as the line says it: a number, or null.
std::string numero_ou_nulo(std::optional<int> valor) {
    return valor ? std::to_string(*valor) : "null";
}

}  // namespace

// The order of the checks matters. The null rules come first, so that on a solved line the later
// ones can compare numbers known to be there; the board's own distance comes next, since the rest
// is measured against it. The first contradiction found is the one returned.
std::optional<std::string> contradicao_do_trabalho(const Json& linha, const ResultadoMetodo& r) {
    if (std::optional<std::string> nulo = nulo_contradito(linha, r)) return nulo;
    const Comum& c = comum(r);
    const Puzzle& objetivo = c.parametros.objetivo();
    // Computed afresh from the board and the line's own goal, so a wrong "otimo" cannot vouch for
    // itself. A negative distance means there is no path.
    const int distancia = distancia_otima(c.tabuleiro, objetivo);
    if (distancia < 0) return sem_solucao(c.tabuleiro, objetivo);
    // Told apart from a null, which reaches the next check as an empty optional, differs from
    // every int and is shown as null.
    if (!linha.contains("otimo")) return "falta " + o_campo("otimo");
    if (c.otimo != distancia)
        return o_campo("otimo") + " deveria ser " + std::to_string(distancia) +
               ", a distancia de " + texto_tabuleiro(c.tabuleiro) + " ao objetivo" +
               (objetivo == OBJETIVO ? "" : " " + texto_tabuleiro(objetivo)) + ", e e " +
               numero_ou_nulo(c.otimo);
    // Without a solution there are no moves to compare, and nulo_contradito has already made sure
    // that the line claims none.
    if (!c.resolvido) return std::nullopt;
    // Every method's moves count at least those of a shortest path (the
    // genetic search's refused moves included); the cleaned path is one of
    // the paths, cut out of the moves.
    if (c.movimentos < distancia)
        return "\"movimentos\" " + std::to_string(c.movimentos) + " e menor que \"otimo\" " +
               std::to_string(distancia);
    // Cleaned moves lie between the optimum and the moves. With an optimum of 20 and 26 moves, 22
    // is accepted, while 18 and 30 are each reported.
    if (const auto* g = std::get_if<GeneticoFeito>(&r)) {
        if (g->movimentos_limpos < distancia)
            return "\"movimentos_limpos\" " + std::to_string(g->movimentos_limpos) +
                   " e menor que \"otimo\" " + std::to_string(distancia);
        if (g->movimentos_limpos > c.movimentos)
            return "\"movimentos_limpos\" " + std::to_string(g->movimentos_limpos) +
                   " e maior que \"movimentos\" " + std::to_string(c.movimentos);
    }
    // Fewer moves were ruled out above, so a difference here can only mean more, as the message
    // says.
    if (std::holds_alternative<OtimoFeito>(r) && c.movimentos != distancia)
        return "\"movimentos\" " + std::to_string(c.movimentos) +
               " do metodo otimo e maior que \"otimo\" " + std::to_string(distancia);
    // Taken from the line because ler_excesso does not keep it. The earlier steps make this access
    // sound: ler checked its kind and nulo_contradito that it is neither missing nor null. With 26
    // moves and an optimum of 20 it must be 6.
    const int excesso = linha.at("excesso").get<int>();
    if (excesso != c.movimentos - distancia)
        return o_campo("excesso") + " deveria ser " + std::to_string(c.movimentos - distancia) +
               " (\"movimentos\" " + std::to_string(c.movimentos) + " menos \"otimo\" " +
               std::to_string(distancia) + "), e e " + std::to_string(excesso);
    return std::nullopt;
}

// Reads the document's board and optimum first, then each method's object. One bad object fails
// the whole read; an empty list gives an empty vector.
OuErro<std::vector<ResultadoMetodo>> ler_resolver(const Json& documento) {
    static constexpr std::array<std::string_view, 2> OBRIGATORIOS{"metodo", "resolvido"};
    Puzzle partida{};
    std::optional<int> otimo;
    // The tests must stay in this order: operator[] on a const Json requires the key to exist, so
    // contains has to answer first.
    if (!documento.is_object() || !documento.contains("tabuleiro") ||
        !de_json(documento["tabuleiro"], partida))
        return erro_de_uso("falta o campo \"tabuleiro\" ou ele e invalido");
    // contains is false for a value that is not an object, so a "distancias" of another kind is
    // refused too. A null "otimo" is accepted and means that the board has no solution.
    if (!documento.contains("distancias") || !documento["distancias"].contains("otimo") ||
        !de_json(documento["distancias"]["otimo"], otimo))
        return erro_de_uso("falta o campo \"distancias\".\"otimo\" ou ele e invalido");
    if (!documento.contains("metodos") || !documento["metodos"].is_array())
        return erro_de_uso("falta a lista \"metodos\"");
    std::vector<ResultadoMetodo> resultados;
    for (const Json& objeto : documento["metodos"]) {
        OuErro<ResultadoMetodo> r = ler(objeto, OBRIGATORIOS);
        if (!r) return r.erro();
        // Set after ler, so the document's values win over a board or an optimum that the method's
        // object may hold itself.
        comum(*r).tabuleiro = partida;
        comum(*r).otimo = otimo;
        resultados.push_back(std::move(*r));
    }
    return resultados;
}

namespace {

// A field of one of the page's forms: its name, and its value in `T`, what
// the form is written from.
template <typename T>
struct CampoDaPagina {
    std::string_view nome;
    // A plain function pointer, so the lambdas in the tables cannot capture. Whatever a field
    // needs must be inside `T`, which is why forms with several inputs have a struct.
    Json (*escrever)(const T&);
};

// Writes every row in the order of the array. There is no way to leave a field out here, unlike in
// the results' table: a value that does not exist has to be a JSON null.
template <typename T, std::size_t N>
Json escrever_pagina(const T& t, const std::array<CampoDaPagina<T>, N>& forma) {
    Json j = Json::object();
    for (const CampoDaPagina<T>& c : forma) j[std::string(c.nome)] = c.escrever(t);
    return j;
}

Json nomes_dos_tabuleiros(const std::vector<Puzzle>& tabuleiros) {
    // Starts as an array so that an empty list is written as [] and not as null.
    Json j = Json::array();
    for (const Puzzle& p : tabuleiros) j.push_back(para_json(p));
    return j;
}

constexpr std::array<CampoDaPagina<Puzzle>, 1> CAMPOS_DO_TABULEIRO{{
    {"tabuleiro", [](const Puzzle& p) { return para_json(p); }},
}};

// Carries the distance already worked out, so that "resolvivel", "motivo" and "otimo" rest on one
// value and agree.
struct Analise {
    Puzzle partida, objetivo;
    std::optional<int> otimo;  // none: no solution
};

constexpr std::array<CampoDaPagina<Analise>, 7> CAMPOS_DA_ANALISE{{
    {"tabuleiro", [](const Analise& a) { return para_json(a.partida); }},
    {"resolvivel", [](const Analise& a) { return Json(a.otimo.has_value()); }},
    {"pares_fora_de_ordem", [](const Analise& a) { return Json(pares_fora_de_ordem(a.partida)); }},
    {"motivo",
     [](const Analise& a) {
         return a.otimo ? Json(nullptr) : Json(motivo_impossivel(a.partida, a.objetivo));
     }},
    {"distancias", [](const Analise& a) { return json_das_distancias(a.partida, a.objetivo); }},
    {"otimo", [](const Analise& a) { return para_json(a.otimo); }},
    {"caminho_otimo", [](const Analise& a) { return Json(caminho_otimo(a.partida, a.objetivo)); }},
}};

// Holds references only, so it must not outlive the step and the goal it was made from;
// json_dos_passos builds one for each step and uses it at once.
struct PassoMedido {
    const Passo& passo;
    const Puzzle& objetivo;
};

constexpr std::array<CampoDaPagina<PassoMedido>, 5> CAMPOS_DO_PASSO{{
    {"movimento",
     [](const PassoMedido& p) {
         // The code is an index into NOMES_MOVIMENTOS; at() throws on one outside the table.
         return p.passo.movimento
                    ? Json(NOMES_MOVIMENTOS.at(static_cast<std::size_t>(*p.passo.movimento)))
                    : Json(nullptr);
     }},
    {"recusado", [](const PassoMedido& p) { return Json(p.passo.recusado); }},
    {"tabuleiro", [](const PassoMedido& p) { return para_json(p.passo.tabuleiro); }},
    {"objetivo", [](const PassoMedido& p) { return Json(p.passo.tabuleiro == p.objetivo); }},
    {"distancias",
     [](const PassoMedido& p) { return json_das_distancias(p.passo.tabuleiro, p.objetivo); }},
}};

// The record's figures, null while no record was made, as curva --csv leaves them empty.
template <int EstadoGeracao::*M>
Json do_registro(const EstadoGeracao& g) {
    return g.registros > 0 ? Json(g.*M) : Json(nullptr);
}

constexpr std::array<CampoDaPagina<EstadoGeracao>, 7> CAMPOS_DA_GERACAO{{
    {"geracao", [](const EstadoGeracao& g) { return Json(g.geracao); }},
    {"melhor", [](const EstadoGeracao& g) { return Json(g.melhor); }},
    {"media", [](const EstadoGeracao& g) { return Json(g.media); }},
    {"pior", [](const EstadoGeracao& g) { return Json(g.pior); }},
    {"registros", [](const EstadoGeracao& g) { return Json(g.registros); }},
    {"movimentos_registro", &do_registro<&EstadoGeracao::movimentos_registro>},
    {"aptidao_registro", &do_registro<&EstadoGeracao::aptidao_registro>},
}};

struct LoteDeGeracoes {
    const Convergencia& c;
    int geracoes;
    std::string svg;
};

constexpr std::array<CampoDaPagina<LoteDeGeracoes>, 3> CAMPOS_DO_LOTE_DE_GERACOES{{
    {"geracoes", [](const LoteDeGeracoes& l) { return Json(l.geracoes); }},
    {"ultima",
     [](const LoteDeGeracoes& l) {
         // The emptiness test has to come first, as back() on an empty vector is undefined. The
         // last generation is written as a nested object by its own form.
         return l.c.geracoes.empty() ? Json(nullptr)
                                     : escrever_pagina(l.c.geracoes.back(), CAMPOS_DA_GERACAO);
     }},
    {"svg", [](const LoteDeGeracoes& l) { return Json(l.svg); }},
}};

// A method's result as the page gets it; the csv and svg only at the end of
// a genetic run.
struct Resposta {
    const ResultadoMetodo& r;
    std::string csv, svg;
};

constexpr std::array<CampoDaPagina<Resposta>, 4> CAMPOS_DA_RESPOSTA{{
    {"resultado", [](const Resposta& a) { return Json(json_do_metodo(a.r).dump()); }},
    {"trabalho", [](const Resposta& a) { return Json(esforco(a.r)); }},
    {"csv", [](const Resposta& a) { return Json(a.csv); }},
    {"svg", [](const Resposta& a) { return Json(a.svg); }},
}};

// The two lists choose from CAMPOS_DA_RESPOSTA and set the order of the keys. No static_assert
// covers them: a name without a row is silently left out by the overload below.
constexpr std::array<std::string_view, 2> NOMES_DA_RESPOSTA{"resultado", "trabalho"};
constexpr std::array<std::string_view, 4> NOMES_DO_FIM_GENETICO{"resultado", "trabalho", "csv",
                                                                "svg"};

// The fields of `campos` that `forma` names, in its order.
template <typename T, std::size_t N>
Json escrever_pagina(const T& t, const std::array<CampoDaPagina<T>, N>& campos,
                     std::span<const std::string_view> forma) {
    Json j = Json::object();
    for (std::string_view nome : forma)
        for (const CampoDaPagina<T>& c : campos)
            if (c.nome == nome) j[std::string(nome)] = c.escrever(t);
    return j;
}

struct Conhecidos {
    const std::vector<Puzzle>& menu;
    const std::vector<Puzzle>& mais_dificeis;
};

constexpr std::array<CampoDaPagina<Conhecidos>, 2> CAMPOS_DOS_CONHECIDOS{{
    {"menu", [](const Conhecidos& k) { return nomes_dos_tabuleiros(k.menu); }},
    {"mais_dificeis", [](const Conhecidos& k) { return nomes_dos_tabuleiros(k.mais_dificeis); }},
}};

constexpr std::array<CampoDaPagina<std::optional<int>>, 1> CAMPOS_DO_MOVIMENTO{{
    {"movimento", [](const std::optional<int>& m) { return para_json(m); }},
}};

constexpr std::array<CampoDaPagina<Erro>, 1> CAMPOS_DO_ERRO{{
    {"erro", [](const Erro& e) { return Json(e.mensagem); }},
}};

}  // namespace

Json json_do_erro(const Erro& erro) {
    return escrever_pagina(erro, CAMPOS_DO_ERRO);
}

Json json_do_tabuleiro(const Puzzle& tabuleiro) {
    return escrever_pagina(tabuleiro, CAMPOS_DO_TABULEIRO);
}

Json json_da_analise(const Puzzle& partida, const Puzzle& objetivo) {
    // A negative distance becomes an empty optional here, so a distance of 0, the goal itself,
    // still counts as solvable.
    const int distancia = distancia_otima(partida, objetivo);
    return escrever_pagina(
        Analise{partida, objetivo, distancia < 0 ? std::nullopt : std::optional<int>(distancia)},
        CAMPOS_DA_ANALISE);
}

Json json_dos_passos(const std::vector<Passo>& passos, const Puzzle& objetivo) {
    Json j = Json::array();
    for (const Passo& p : passos)
        j.push_back(escrever_pagina(PassoMedido{p, objetivo}, CAMPOS_DO_PASSO));
    return j;
}

Json json_do_lote_de_geracoes(const Convergencia& c, int geracoes, std::string svg) {
    return escrever_pagina(LoteDeGeracoes{c, geracoes, std::move(svg)}, CAMPOS_DO_LOTE_DE_GERACOES);
}

Json json_da_resposta(const ResultadoMetodo& r) {
    // The empty texts only fill the struct; NOMES_DA_RESPOSTA does not name "csv" or "svg", so
    // they are not written.
    return escrever_pagina(Resposta{r, "", ""}, CAMPOS_DA_RESPOSTA, NOMES_DA_RESPOSTA);
}

Json json_do_fim_genetico(const ResultadoMetodo& r, std::string csv, std::string svg) {
    return escrever_pagina(Resposta{r, std::move(csv), std::move(svg)}, CAMPOS_DA_RESPOSTA,
                           NOMES_DO_FIM_GENETICO);
}

Json json_dos_tabuleiros_conhecidos(const std::vector<Puzzle>& menu,
                                    const std::vector<Puzzle>& mais_dificeis) {
    return escrever_pagina(Conhecidos{menu, mais_dificeis}, CAMPOS_DOS_CONHECIDOS);
}

Json json_dos_movimentos() {
    Json j = Json::array();
    // Written in table order, so a name's position in the array is the code that json_do_movimento
    // sends.
    for (std::string_view nome : NOMES_MOVIMENTOS) j.push_back(nome);
    return j;
}

Json json_do_movimento(std::optional<int> movimento) {
    return escrever_pagina(movimento, CAMPOS_DO_MOVIMENTO);
}
