/*
 * Scans markup held in a string by position, without building a tree. The checker walks the whole
 * input once with a single cursor and a stack of open names, and stops at the first problem. The
 * three readers jump from mark to mark with find and report no malformed input, so a caller should
 * have an empty result from the checker first. They also count on attributes written as a space,
 * the name, an equals sign and a double-quoted value. No state is kept between calls, and results
 * are copies that outlive the input.
 */
#include "xml.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

// Takes a strict subset of XML: a comment, CDATA section or doctype gives "bad start tag", because
// no name can be read after its '<'.
std::string erro_de_xml(const std::string& x) {
    const auto letra_de_nome = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' ||
               c == ':';
    };
    // Each '&' needs a later ';' with one of the five names exactly between, so a numeric
    // reference such as &#10; is refused too.
    const auto entidades_ok = [](std::string_view t) {
        for (std::size_t i = t.find('&'); i != std::string::npos; i = t.find('&', i + 1)) {
            const std::size_t fim = t.find(';', i);
            if (fim == std::string::npos) return false;
            const std::string_view e = t.substr(i + 1, fim - i - 1);
            if (e != "amp" && e != "lt" && e != "gt" && e != "quot" && e != "apos") return false;
        }
        return true;
    };
    // The one cursor, which the two lambdas below capture by reference: calling them moves it on.
    std::size_t i = 0;
    const auto nome = [&] {
        const std::size_t de = i;
        while (i < x.size() && letra_de_nome(x[i])) ++i;
        return x.substr(de, i - de);
    };
    const auto brancos = [&] {
        while (i < x.size() && std::isspace(static_cast<unsigned char>(x[i]))) ++i;
    };
    // The search sets the cursor only when the prefix matched, leaving it on "?>" for the step
    // past it.
    if (!x.starts_with("<?xml ") || (i = x.find("?>")) == std::string::npos)
        return "no XML declaration";
    i += 2;
    std::vector<std::string> abertos;
    int raizes = 0;
    while (i < x.size()) {
        if (x[i] != '<') {
            // With no further '<', find gives npos, and min turns that into the end of the input.
            const std::size_t fim = std::min(x.find('<', i), x.size());
            const std::string_view texto(x.data() + i, fim - i);
            if (abertos.empty() && texto.find_first_not_of(" \n\t") != std::string::npos)
                return "text outside the root";
            if (!entidades_ok(texto)) return "bare & in text";
            i = fim;
            continue;
        }
        ++i;
        if (i < x.size() && x[i] == '/') {
            ++i;
            const std::string n = nome();
            // Only the innermost open element may close: in <a><b></a> the top of the stack is b,
            // so "a" is unmatched.
            if (abertos.empty() || abertos.back() != n) return "</" + n + "> unmatched";
            abertos.pop_back();
            if (i >= x.size() || x[i] != '>') return "bad end tag";
            ++i;
            continue;
        }
        const std::string elemento = nome();
        if (elemento.empty() || std::isdigit(static_cast<unsigned char>(elemento[0])))
            return "bad start tag";
        // The count rises only while nothing is open, so nested elements don't add to it.
        if (abertos.empty() && ++raizes > 1) return "two roots";
        for (;;) {
            const std::size_t antes = i;
            brancos();
            if (i < x.size() && (x[i] == '>' || x[i] == '/')) break;
            // No blank was skipped, so this attribute touches what came before it, as in
            // a="1"b="2". Input that ends inside the tag is also caught in this loop, which breaks
            // only on '>' or '/'.
            if (i == antes) return "bad attribute in " + elemento;
            if (nome().empty()) return "bad attribute in " + elemento;
            if (i + 1 >= x.size() || x[i] != '=' || x[i + 1] != '"')
                return "unquoted attribute in " + elemento;
            const std::size_t fim = x.find('"', i + 2);
            if (fim == std::string::npos) return "unclosed attribute in " + elemento;
            const std::string_view valor(x.data() + i + 2, fim - i - 2);
            if (valor.find('<') != std::string::npos || !entidades_ok(valor))
                return "bare < or & in an attribute of " + elemento;
            i = fim + 1;
        }
        // A self-closed element never enters the stack, since no end tag will come to take it off.
        if (x.compare(i, 2, "/>") == 0) {
            i += 2;
        } else if (i < x.size() && x[i] == '>') {
            abertos.push_back(elemento);
            ++i;
        } else {
            return "bad start tag " + elemento;
        }
    }
    if (!abertos.empty()) return "<" + abertos.back() + "> not closed";
    return raizes == 1 ? "" : "no root";
}

std::string atributo_de(const std::string& svg, const std::string& id,
                        const std::string& atributo) {
    const std::size_t elemento = svg.find("id=\"" + id + "\"");
    if (elemento == std::string::npos) return "";
    const std::size_t fim_do_elemento = svg.find('>', elemento);
    // The leading space keeps "x" from matching inside "cx". The search runs forward from the id,
    // and a match past the tag's '>' belongs to another element.
    const std::size_t at = svg.find(" " + atributo + "=\"", elemento);
    if (at == std::string::npos || at > fim_do_elemento) return "";
    // The 3 covers the space, the equals sign and the opening quote: for cx="5", at + 2 + 3 lands
    // on the 5.
    const std::size_t de = at + atributo.size() + 3;
    return svg.substr(de, svg.find('"', de) - de);
}

std::vector<ElementoXml> elementos_em(const std::string& svg, const std::string& id,
                                      const std::string& nome) {
    std::vector<ElementoXml> achados;
    const std::size_t marca = svg.find(" id=\"" + id + "\"");
    if (marca == std::string::npos) return achados;
    const std::size_t abre = svg.rfind('<', marca);
    const std::size_t fim_do_nome = svg.find_first_of(" >/", abre + 1);
    const std::string recipiente = svg.substr(abre + 1, fim_do_nome - abre - 1);
    // Its end: the end tag that closes it, counting those of its kind within.
    std::size_t fim = svg.size();
    // Depth among elements of the container's own kind. The walk begins at its own start tag,
    // which raises this to 1, so the end tag that brings it back to 0 is the container's.
    int fundo = 0;
    for (std::size_t i = abre; i < svg.size(); i = svg.find('<', i + 1)) {
        if (svg.compare(i, recipiente.size() + 2, "</" + recipiente) == 0) {
            if (--fundo == 0) {
                fim = i;
                break;
            }
        } else if (svg.compare(i, recipiente.size() + 1, "<" + recipiente) == 0 &&
                   std::string(" >/").find(svg[i + recipiente.size() + 1]) != std::string::npos) {
            const std::size_t fecha = svg.find('>', i);
            if (svg[fecha - 1] != '/') ++fundo;
        }
    }
    for (std::size_t i = svg.find("<" + nome, abre); i < fim; i = svg.find("<" + nome, i + 1)) {
        // The name must end here, or "<text" would also match "<textPath".
        if (std::string(" >/").find(svg[i + nome.size() + 1]) == std::string::npos) continue;
        ElementoXml e;
        const std::size_t fecha = svg.find('>', i);
        for (std::size_t a = svg.find('=', i); a < fecha; a = svg.find('=', a + 1)) {
            const std::size_t antes = svg.rfind(' ', a);
            const std::size_t de = a + 2;
            const std::size_t ate = svg.find('"', de);
            e.atributos[svg.substr(antes + 1, a - antes - 1)] = svg.substr(de, ate - de);
            // Resuming from the closing quote keeps an '=' inside a value from being read as
            // another attribute.
            a = ate;
        }
        // Text and values stay as written here, entities included, unlike in the function below.
        if (svg[fecha - 1] != '/')
            e.texto = svg.substr(fecha + 1, svg.find('<', fecha) - fecha - 1);
        achados.push_back(std::move(e));
    }
    return achados;
}

std::vector<ElementoXml> elementos_com_heranca(const std::string& svg, const std::string& nome) {
    const auto sem_entidades = [](std::string t) {
        // The ampersand comes last so that nothing is decoded twice: "&amp;lt;" must end as
        // "&lt;", not "<".
        const std::pair<const char*, const char*> entidades[] = {
            {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
        for (const auto& [entidade, letra] : entidades)
            for (std::size_t i = t.find(entidade); i != std::string::npos;
                 i = t.find(entidade, i + 1))
                t.replace(i, std::string_view(entidade).size(), letra);
        return t;
    };
    std::vector<ElementoXml> achados;
    // One map for each open element, on top of an empty one at the bottom that gives the root
    // something to inherit.
    std::vector<std::map<std::string, std::string>> herdados{{}};
    for (std::size_t i = svg.find('<', svg.find("?>")); i != std::string::npos;
         i = svg.find('<', i + 1)) {
        if (svg[i + 1] == '/') {
            herdados.pop_back();
            continue;
        }
        const std::size_t fecha = svg.find('>', i);
        const std::size_t fim_do_nome = svg.find_first_of(" />", i + 1);
        ElementoXml e;
        // Starts from a copy of the parent's full set, which the element's own values then
        // overwrite: a rect with fill="blue" inside a g with fill="red" ends up blue. Every
        // attribute passes down, even an id.
        e.atributos = herdados.back();
        for (std::size_t a = svg.find('=', i); a < fecha; a = svg.find('=', a + 1)) {
            const std::size_t antes = svg.rfind(' ', a);
            const std::size_t ate = svg.find('"', a + 2);
            e.atributos[svg.substr(antes + 1, a - antes - 1)] =
                sem_entidades(svg.substr(a + 2, ate - a - 2));
            a = ate;
        }
        const bool vazio = svg[fecha - 1] == '/';
        if (!vazio) {
            // Pushed whatever the element's name, since each end tag pops one map; a self-closed
            // element has no end tag and must not push. This has to come before the move below
            // empties e.
            herdados.push_back(e.atributos);
            e.texto = sem_entidades(svg.substr(fecha + 1, svg.find('<', fecha) - fecha - 1));
        }
        if (svg.compare(i + 1, fim_do_nome - i - 1, nome) == 0 &&
            fim_do_nome - i - 1 == nome.size())
            achados.push_back(std::move(e));
        i = fecha;
    }
    return achados;
}
