// The lab run as a user runs it, and its lines read back: as JSON, or as
// text without their times.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "processo.h"

// A file holding `texto` under a name of its own (tests of one file run at
// once, and one test may hold several), removed at the end.
struct Arquivo {
    std::string nome;
    explicit Arquivo(const std::string& texto) {
        char modelo[] = "/tmp/oito-teste-XXXXXX";
        const int fd = mkstemp(modelo);
        nome = modelo;
        std::FILE* f = fdopen(fd, "w");
        std::fputs(texto.c_str(), f);
        std::fclose(f);
    }
    Arquivo(const Arquivo&) = delete;
    Arquivo& operator=(const Arquivo&) = delete;
    ~Arquivo() { std::remove(nome.c_str()); }
};

// `oito ARGUMENTOS` with nothing on standard input; its output and its errors kept apart.
inline Execucao oito(const std::string& argumentos) {
    return executar_shell(OITO_PATH, "", R"("$PROG" )" + argumentos + R"( > "$OUT" 2> "$ERR")");
}

// One JSON object per line, the fields in their order.
inline std::vector<nlohmann::ordered_json> linhas(const std::string& saida) {
    std::vector<nlohmann::ordered_json> js;
    std::stringstream s(saida);
    for (std::string l; std::getline(s, l);) js.push_back(nlohmann::ordered_json::parse(l));
    return js;
}

// The lines of a text, without their ends.
inline std::vector<std::string> linhas_de(const std::string& texto) {
    std::vector<std::string> ls;
    std::stringstream s(texto);
    for (std::string l; std::getline(s, l);) ls.push_back(l);
    return ls;
}

// A line of `lote` without its CPU time, the only field that differs between runs.
inline std::string sem_tempo(const std::string& linha) {
    static const std::regex tempo(R"(,"tempo_cpu":[^,}]*)");
    return std::regex_replace(linha, tempo, "");
}

// The lines of `lote` in a text, each without its CPU time.
inline std::vector<std::string> sem_tempos(const std::string& texto) {
    std::vector<std::string> ls = linhas_de(texto);
    for (std::string& l : ls) l = sem_tempo(l);
    return ls;
}
