/*
 * Turns the bytes of a stream into upper-case words, and the words into checked values. Characters
 * pass through LeCarac, which settles line ends, letter case and the end marks, so the code above
 * it compares with capitals and FIM. LePalavra skips separators and comments and gathers one word,
 * which the LeNum overloads interpret. Failure travels as the words EOF and ERRO until a reader
 * meets them.
 */
#include "support/palavras.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "support/erro.h"
#include "support/inteiros.h"

namespace {

constexpr int FIM = -1;
constexpr int CONTROL_Z = 26;
constexpr const char* PALAVRA_FIM = "EOF";
constexpr const char* PALAVRA_ERRO = "ERRO";

// Each of these two tells whether the comment ended before the input did.
bool PulaComentarioDeLinha(std::FILE* f) {
  for (int c = LeCarac(f); c != FIM; c = LeCarac(f)) {
    if (c == '\n') return true;
  }
  return false;
}

bool PulaComentarioDeBloco(std::FILE* f) {
  for (int anterior = 0, c = LeCarac(f); c != FIM; anterior = c, c = LeCarac(f)) {
    if (anterior == '*' && c == '/') return true;
  }
  return false;
}

bool Entre(std::string_view palavra, std::initializer_list<std::string_view> palavras) {
  return std::ranges::find(palavras, palavra) != palavras.end();
}

std::optional<double> DecimalInicial(const char* texto) {
  // Cut off the letters, or strtod would take hexadecimal numbers, INF and NAN as well.
  std::string numeral = texto;
  // Words arrive in capitals, so 1E5 stays whole, while 0X10 is cut to 0 and INF to nothing.
  numeral = numeral.substr(0, numeral.find_first_not_of("+-.0123456789E"));
  char* fim = nullptr;
  const double valor = std::strtod(numeral.c_str(), &fim);
  if (fim == numeral.c_str()) return std::nullopt;
  return valor;
}

template <class T, class ANALISADOR>
T LeNumeroOuLimite(std::FILE* f, T minimo, T maximo, ANALISADOR analisa, const char* rotulo) {
  const std::string palavra = LePalavra(f);
  if (Entre(palavra, {"MAX", "M", "+MAX", "+M"})) return maximo;
  if (Entre(palavra, {"-MAX", "-M", "."})) return minimo;
  return static_cast<T>(Exige(analisa(palavra.c_str()), rotulo));
}

}  // namespace

int LeCarac(std::FILE* f) {
  const int c = std::getc(f);
  if (c == EOF || c == CONTROL_Z) return FIM;
  if (c == '\r') {
    const int seguinte = std::getc(f);
    if (seguinte == '\n') return seguinte;
    // A lone CR is returned as it is and the character after it goes back for the next call;
    // ungetc ignores an EOF. LePalavra treats such a CR as invalid.
    std::ungetc(seguinte, f);
  }
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

bool Separador(int c) {
  return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '(' || c == ')';
}

bool CaracValido(int c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

std::string LePalavra(std::FILE* f) {
  int c = LeCarac(f);
  for (; Separador(c) || c == '/'; c = LeCarac(f)) {
    if (c != '/') continue;
    const int segundo = LeCarac(f);
    if (segundo == '/') {
      if (!PulaComentarioDeLinha(f)) return PALAVRA_FIM;
    } else if (segundo != '*' || !PulaComentarioDeBloco(f)) {
      return PALAVRA_ERRO;
    }
  }
  if (c == FIM) return PALAVRA_FIM;

  std::string palavra;
  for (; CaracValido(c); c = LeCarac(f)) palavra += static_cast<char>(c);
  if (c != FIM && !Separador(c)) return PALAVRA_ERRO;
  return palavra;
}

void LeNum(std::FILE* f, BYTE& v) {
  const std::int64_t valor = Exige(NumeralInicial(LePalavra(f).c_str()), "LeNum(BYTE)");
  // The clamp works in 64 bits before the narrowing, which alone would turn 300 into 44 instead of
  // 255.
  v = static_cast<BYTE>(std::clamp<std::int64_t>(valor, 0, 255));
}

void LeNum(std::FILE* f, int& v) { v = Exige(InteiroInicial(LePalavra(f).c_str()), "LeNum(int)"); }

void LeNumFim(std::FILE* f, int& v) {
  const std::string palavra = LePalavra(f);
  v = palavra == PALAVRA_FIM ? INTMIN : Exige(InteiroInicial(palavra.c_str()), "LeNum(int)");
}

void LeNum(std::FILE* f, bool& v) {
  const std::string palavra = LePalavra(f);
  v = Entre(palavra, {"TRUE", "1", "T", "V", "X"});
  // A word outside both lists leaves v false as well, so the second list is what tells an error
  // from a real FALSE.
  if (!v && !Entre(palavra, {"FALSE", "0", "F", "."})) Erro("LeNum(bool)");
}

void LeNum(std::FILE* f, SHT& v) {
  v = LeNumeroOuLimite(f, SHTMIN, SHTMAX, InteiroInicial, "LeNum(SHT)");
}

void LeNum(std::FILE* f, FLT& v) {
  constexpr FLT infinito = std::numeric_limits<FLT>::infinity();
  v = LeNumeroOuLimite(f, -infinito, infinito, DecimalInicial, "LeNum(FLT)");
}

void LeNum(std::FILE* f, double& v) {
  v = LeNumeroOuLimite(f, -INFINITO, INFINITO, DecimalInicial, "LeNum(double)");
}
