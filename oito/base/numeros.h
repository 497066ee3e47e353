// Whole numbers: as the command line gives them (digits alone), the step
// that mixes seeds and fingerprints, and the fingerprint of a text.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "oito/base/texto.h"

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
    return palavras("semente inválida: ") + std::string(texto) +
           palavras(" (um número inteiro de 0 a 18446744073709551615)");
}

// SplitMix64's step: adds the golden-ratio increment and mixes the bits.
inline std::uint64_t misturar(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

// misturar's inverse: desmisturar(misturar(x)) == x for every x, so that a
// number made by mixing tells what was mixed.
inline std::uint64_t desmisturar(std::uint64_t x) {
    // x ^ (x >> s) is undone by xoring in the shifts of s, 2s, 3s... of its result.
    const auto sem_deslocamento = [](std::uint64_t y, int s) {
        std::uint64_t z = y;
        for (int d = s; d < 64; d += s) z ^= y >> d;
        return z;
    };
    // An odd number's inverse modulo 2^64, by Newton's steps (each doubles the bits right).
    const auto inverso = [](std::uint64_t c) {
        std::uint64_t i = c;
        for (int k = 0; k < 5; ++k) i *= 2 - c * i;
        return i;
    };
    x = sem_deslocamento(x, 31);
    x = sem_deslocamento(x * inverso(0x94d049bb133111ebu), 27);
    x = sem_deslocamento(x * inverso(0xbf58476d1ce4e5b9u), 30);
    return x - 0x9e3779b97f4a7c15u;
}

// FNV-1a, 64 bits, of a text: a fingerprint that depends on the bytes alone,
// the same in every run and on every system (std::hash promises neither), so
// that what is written to a file with it can be matched by a later run.
inline std::uint64_t impressao_fnv1a(std::string_view texto) {
    std::uint64_t h = 0xcbf29ce484222325u;
    for (const unsigned char c : texto) h = (h ^ c) * 0x100000001b3u;
    return h;
}
