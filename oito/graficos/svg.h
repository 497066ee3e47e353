// A small SVG writer: elements with attributes and text, escaped, nested by
// opening and closing groups.
#pragma once

#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

using Atributos = std::initializer_list<std::pair<std::string_view, std::string>>;

// A coordinate or length with at most one decimal: small files, and finer
// than a pixel.
std::string numero_svg(double v);

// Text with &, <, > and quotes as entities; anything else, UTF-8 as the
// declaration says, as it is.
std::string escapar(std::string_view texto);

// About how wide `texto` stands in sans-serif of `tamanho` pixels, at most:
// each character (a UTF-8 sequence counting as one) 0.6 of the size, 0.64 in
// bold. DejaVu Sans, wide among the usual faces, averages 0.55 and 0.61 on
// the charts' words.
double largura_do_texto(std::string_view texto, double tamanho, bool negrito = false);

class Svg {
  public:
    // Writes the XML declaration and opens the root element.
    Svg(std::ostream& out, int largura, int altura);
    // Closes whatever is still open.
    ~Svg();
    Svg(const Svg&) = delete;
    Svg& operator=(const Svg&) = delete;

    // <nome attributes/>, or <nome attributes>texto</nome> when there is text.
    void elemento(std::string_view nome, Atributos atributos, std::string_view texto = {});
    // <nome attributes> ... until fechar().
    void abrir(std::string_view nome, Atributos atributos = {});
    void fechar();

  private:
    void marca(std::string_view nome, Atributos atributos);
    std::ostream& out_;
    std::string abertos_;  // names of the open elements, separated by '\n'
};
