/*
 * Writes SVG straight to a stream as the calls come in, escaping attribute values and text on the
 * way. The names of the open elements form a stack inside one string, which opening grows and
 * closing shrinks. The destructor closes whatever is still open, the root included, so the stream
 * must outlive the Svg.
 */
#include "oito/graficos/svg.h"

#include <cmath>
#include <cstdio>

#include "oito/base/texto.h"

std::string numero_svg(double v) {
    char texto[32];
    // Rounding comes before the choice of format, so 11.96 becomes 12 and prints without a
    // decimal. Adding 0.0 turns the minus zero that -0.04 rounds to into a plain 0.
    const double arredondado = std::round(v * 10) / 10;
    if (arredondado == std::floor(arredondado))
        std::snprintf(texto, sizeof texto, "%.0f", arredondado + 0.0);
    else
        std::snprintf(texto, sizeof texto, "%.1f", arredondado);
    return texto;
}

std::string escapar(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        switch (c) {
            case '&':
                r += "&amp;";
                break;
            case '<':
                r += "&lt;";
                break;
            case '>':
                r += "&gt;";
                break;
            case '"':
                r += "&quot;";
                break;
            case '\'':
                r += "&apos;";
                break;
            default:
                r += c;
        }
    }
    return r;
}

double largura_do_texto(std::string_view texto, double tamanho, bool negrito) {
    // An estimate from the font size alone: ten characters at size 13 come to 78, or 83.2 in bold.
    const double caracteres = static_cast<double>(posicao_do_caractere(texto, texto.size()) - 1);
    return caracteres * tamanho * (negrito ? 0.64 : 0.6);
}

Svg::Svg(std::ostream& out, int largura, int altura) : out_(out) {
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    abrir("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                  {"width", std::to_string(largura)},
                  {"height", std::to_string(altura)},
                  {"viewBox", "0 0 " + std::to_string(largura) + " " + std::to_string(altura)},
                  {"font-family", "sans-serif"}});
}

Svg::~Svg() {
    while (!abertos_.empty()) fechar();
}

void Svg::marca(std::string_view nome, Atributos atributos) {
    out_ << '<' << nome;
    for (const auto& [chave, valor] : atributos)
        out_ << ' ' << chave << "=\"" << escapar(valor) << '"';
}

void Svg::elemento(std::string_view nome, Atributos atributos, std::string_view texto) {
    marca(nome, atributos);
    if (texto.empty()) {
        out_ << "/>\n";
    } else {
        out_ << '>' << escapar(texto) << "</" << nome << ">\n";
    }
}

void Svg::abrir(std::string_view nome, Atributos atributos) {
    marca(nome, atributos);
    out_ << ">\n";
    abertos_ += nome;
    abertos_ += '\n';
}

void Svg::fechar() {
    if (abertos_.empty()) return;
    // Each name on the stack ends in a newline. Dropping the last one lets the search find the end
    // of the name before: "svg\ng\n" closes "g" and leaves "svg\n".
    abertos_.pop_back();
    const std::size_t inicio = abertos_.rfind('\n');
    const std::size_t de = inicio == std::string::npos ? 0 : inicio + 1;
    out_ << "</" << abertos_.substr(de) << ">\n";
    abertos_.erase(de);
}
