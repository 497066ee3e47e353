// What the chart tests read of an SVG file: whether it is well-formed XML,
// checked apart from the writer, and the attributes of its elements.
#pragma once

#include <map>
#include <string>
#include <vector>

// Empty when `x` is well-formed: one root, every element closed in order,
// attribute values quoted, no bare '<' or '&' in text or values; else what
// is wrong.
std::string erro_de_xml(const std::string& x);

// The value of attribute `atributo` of the element whose id is `id`.
std::string atributo_de(const std::string& svg, const std::string& id, const std::string& atributo);

// An element as a chart test reads it: its attributes and its text (what
// stands before its first child or its end).
struct ElementoXml {
    std::map<std::string, std::string> atributos;
    std::string texto;
    double numero(const std::string& atributo) const { return std::stod(atributos.at(atributo)); }
};

// The elements named `nome`, in order, inside the element whose id is `id`
// (at any depth, up to that element's end); none when no element has that id.
std::vector<ElementoXml> elementos_em(const std::string& svg, const std::string& id,
                                      const std::string& nome);

// Every element named `nome` in order, each with the attributes it inherits
// from the elements around it (its own in their place) and its text, with
// the five entities read back. Only for well-formed XML.
std::vector<ElementoXml> elementos_com_heranca(const std::string& svg, const std::string& nome);
