// The words of the evolver's output that a reader of its report looks for:
// the evolver prints them from here, and whoever reads the report back finds
// them here, so that the two cannot drift apart.
#pragma once

#include <string>
#include <string_view>

// The banner's title and the word under it, printed before the search.
inline constexpr std::string_view TITULO_DO_EVOLVER = "algoritmos geneticos";
inline constexpr std::string_view RESOLVENDO = "resolvendo...";

// The banner over the records, or the line that says there are none.
inline constexpr std::string_view RESOLVIDO = "resolvido!!!";
inline constexpr std::string_view SEM_SOLUCAO = "NAO ENCONTREI SOLUCAO";

// The first line of each record, before its move count.
inline constexpr std::string_view NUMERO_DE_MOVIMENTOS = "NUMERO DE MOVIMENTOS: ";

// The line of move k (counting from 1) of the best record, whose code is c:
// "MOV: [k] = MOV ->c".
inline constexpr std::string_view INICIO_DO_MOVIMENTO = "MOV: [";
inline constexpr std::string_view SETA_DO_MOVIMENTO = "] = MOV ->";

// The line with `k` and `c` as given: figures, or the letters that stand for
// them where a message shows the line's form.
inline std::string linha_de_movimento(std::string_view k, std::string_view c) {
    std::string linha(INICIO_DO_MOVIMENTO);
    linha.append(k).append(SETA_DO_MOVIMENTO).append(c);
    return linha;
}

inline std::string linha_de_movimento(int k, int codigo) {
    return linha_de_movimento(std::to_string(k), std::to_string(codigo));
}
