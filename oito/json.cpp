/*
 * Builds one method's result as an object that keeps its keys in the order they are assigned here,
 * so reordering these lines reorders the output. Figures that need a solved run stay present as
 * null otherwise.
 */
#include "oito/json.h"

nlohmann::ordered_json json_do_metodo(const ResultadoMetodo& r, std::optional<int> otimo) {
    nlohmann::ordered_json j;
    j["metodo"] = r.metodo;
    j["resolvido"] = r.resolvido;
    j["movimentos"] = r.resolvido ? nlohmann::ordered_json(r.movimentos) : nullptr;
    j["caminho"] = r.caminho;
    // Needs both a solved run and a known optimum: 24 moves against an optimum of 22 give 2.
    j["excesso"] = r.resolvido && otimo ? nlohmann::ordered_json(r.movimentos - *otimo) : nullptr;
    if (r.metodo == "busca") {
        j["fechados"] = r.fechados;
        j["nos"] = r.nos;
    } else if (r.metodo == "genetico") {
        j["semente"] = r.semente ? nlohmann::ordered_json(*r.semente) : nullptr;
        j["movimentos_limpos"] = r.resolvido ? nlohmann::ordered_json(r.caminho.size()) : nullptr;
        j["genes"] = r.genes;
        j["geracao"] = r.resolvido ? nlohmann::ordered_json(r.geracao) : nullptr;
        j["linha"] = r.resolvido ? nlohmann::ordered_json(r.linha) : nullptr;
        j["registros"] = r.registros;
        j["primeira_geracao"] = r.resolvido ? nlohmann::ordered_json(r.primeira_geracao) : nullptr;
    } else if (r.metodo == "otimo") {
        j["explorados"] = r.explorados;
    }
    j["tempo_cpu"] = r.tempo_cpu;
    return j;
}
