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

// Text with &, <, > and quotes as entities.
std::string escapar(std::string_view texto);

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
