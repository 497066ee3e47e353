// What the chart tests read of an SVG file: whether it is well-formed XML,
// checked apart from the writer, and the attributes of its elements.
#pragma once

#include <string>

// Empty when `x` is well-formed: one root, every element closed in order,
// attribute values quoted, no bare '<' or '&' in text or values; else what
// is wrong.
std::string erro_de_xml(const std::string& x);

// The value of attribute `atributo` of the element whose id is `id`.
std::string atributo_de(const std::string& svg, const std::string& id, const std::string& atributo);
