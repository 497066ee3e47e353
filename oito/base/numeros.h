// Whole numbers: as the command line gives them (digits alone), and the step
// that mixes seeds and fingerprints.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// A whole number made of digits alone, nothing before or after, that fits in
// T: "-1" is refused rather than wrapped round.
template <typename T>
std::optional<T> ler_numero(std::string_view texto) {
    T valor{};
    const char* fim = texto.data() + texto.size();
    const auto [ate, erro] = std::from_chars(texto.data(), fim, valor);
    if (texto.empty() || erro != std::errc{} || ate != fim) return std::nullopt;
    return valor;
}

// A seed: 0 to 18446744073709551615.
inline std::optional<std::uint64_t> ler_semente(std::string_view texto) {
    return ler_numero<std::uint64_t>(texto);
}

// What a usage error says of a seed that ler_semente() refuses.
inline std::string semente_invalida(std::string_view texto) {
    return "semente invalida: " + std::string(texto) +
           " (um numero inteiro de 0 a 18446744073709551615)";
}

// SplitMix64's step: adds the golden-ratio increment and mixes the bits.
inline std::uint64_t misturar(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}
