// Decimal integers in texts and in plain text files. None of them ever wraps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>

/// The integer that a text begins with, after white space, saturated to 64 bits.
std::optional<std::int64_t> NumeralInicial(const char* texto);

/// Like NumeralInicial, but nothing for a value beyond 32 bits.
std::optional<int> InteiroInicial(const char* texto);

/// The next integer of a file, after white space; nothing for other text or beyond 32 bits.
std::optional<int> LeInteiro(std::FILE* f);

/// Skips white space, and tells whether anything follows it.
bool PulaEspacos(std::FILE* f);
