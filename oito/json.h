// The methods' results as JSON objects, with the field names the README lists.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "oito/metodos.h"

// {"metodo", "resolvido", "movimentos", "caminho", "excesso", then the
// method's own fields, "tempo_cpu"}. "movimentos" and "excesso" are null when
// the method did not reach the goal; "excesso" also when `otimo` is unknown.
nlohmann::ordered_json json_do_metodo(const ResultadoMetodo& resultado, std::optional<int> otimo);
