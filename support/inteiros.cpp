/*
 * Parses decimal integers from strings and streams. LeInteiro only gathers the characters of a
 * numeral; InteiroInicial converts them through NumeralInicial and rejects what does not fit an
 * int.
 */
#include "support/inteiros.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <utility>

std::optional<std::int64_t> NumeralInicial(const char* texto) {
  char* fim = nullptr;
  const std::int64_t valor = std::strtoll(texto, &fim, 10);
  // No digits were consumed, which tells a missing number from a real 0.
  if (fim == texto) return std::nullopt;
  return valor;
}

std::optional<int> InteiroInicial(const char* texto) {
  const auto valor = NumeralInicial(texto);
  if (!valor || !std::in_range<int>(*valor)) return std::nullopt;
  return static_cast<int>(*valor);
}

std::optional<int> LeInteiro(std::FILE* f) {
  if (!PulaEspacos(f)) return std::nullopt;
  std::string numeral;
  int c = std::getc(f);
  // A sign counts only in first place: 12-5 gives 12 and leaves -5 unread.
  while (std::isdigit(c) || (numeral.empty() && (c == '+' || c == '-'))) {
    numeral += static_cast<char>(c);
    c = std::getc(f);
  }
  std::ungetc(c, f);
  return InteiroInicial(numeral.c_str());
}

bool PulaEspacos(std::FILE* f) {
  int c = std::getc(f);
  while (std::isspace(c)) c = std::getc(f);
  return std::ungetc(c, f) != EOF;
}
