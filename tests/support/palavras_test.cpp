/*
 * Checks how text is split into tokens and how tokens become numbers. Both helpers write the text
 * to a file and read it through ARQUIVO: Palavras joins the tokens with bars up to the one that
 * ends the reading, and Numero reads a single value of type T. The tables set out which characters
 * separate, which ones are errors, and what each number type does beyond its range.
 */
#include "support/palavras.h"

#include <cmath>

#include "support/arquivo.h"
#include "tests/apoio.h"

namespace {

ARQUIVO Abre(const std::string& texto) { return {Grava(texto), ARQUIVO::LEITURA, {}}; }

// The tokens of a text, up to the first that is EOF or ERRO.
std::string Palavras(const std::string& texto) {
  // One open file serves the whole loop, as each call goes on where the previous one stopped.
  const ARQUIVO arquivo = Abre(texto);
  std::string palavras;
  while (true) {
    const std::string palavra = LePalavra(arquivo.fluxo());
    if (palavra == "EOF" || palavra == "ERRO") return palavras + palavra;
    palavras += palavra + "|";
  }
}

// The type of leitor picks the LeNum overload for T, and LeNumFim can take its place. The
// temporary file object lives until the call has returned, so the stream is open while it is read.
template <class T>
T Numero(const std::string& texto, void (*leitor)(std::FILE*, T&) = LeNum) {
  T valor;
  leitor(Abre(texto).fluxo(), valor);
  return valor;
}

TEST(LePalavra, SplitsTokensAndSkipsComments) {
  const std::pair<const char*, const char*> casos[] = {
      {"", "EOF"},
      {"12,34;(5)\t-a.b+\n", "12|34|5|-A.B+|EOF"},
      {"1 // x *\n2", "1|2|EOF"},
      {"1// x\n2", "ERRO"},
      {"/* a **/5 /**//* / */6", "5|6|EOF"},
      {"/*/ 5", "ERRO"},
      {"1 // open", "1|EOF"},
      {"1 /", "1|ERRO"},
      {"/x", "ERRO"},
      {"1 * 2", "1|ERRO"},
      {"1\xE9", "ERRO"},
      {"1\r\n// x\r\n2\r\n", "1|2|EOF"},
      {"1\r2", "ERRO"},
      {"1 \x1A 2", "1|EOF"},
      {"/* \x1A */ 2", "ERRO"},
  };
  for (const auto& [texto, esperado] : casos) EXPECT_EQ(Palavras(texto), esperado) << texto;
}

TEST(LeNum, ReadsTheLeadingNumeralOrASpecialWord) {
  EXPECT_EQ(Numero<int>("12AB"), 12);
  EXPECT_EQ(Numero<int>("+7.9"), 7);
  // A leading zero does not mean octal.
  EXPECT_EQ(Numero<int>("010"), 10);
  EXPECT_EQ(Numero<int>("-2147483648"), INTMIN);
  EXPECT_EQ(Numero<int>(" eof 3", LeNumFim), INTMIN);
  EXPECT_EQ(Numero<int>("3", LeNumFim), 3);

  EXPECT_EQ(Numero<BYTE>("300"), 255);
  EXPECT_EQ(Numero<BYTE>("-4"), 0);
  // This is 2^64 + 1, which would wrap to 1 in 64 bits; BYTE takes its nearest limit instead.
  EXPECT_EQ(Numero<BYTE>("18446744073709551617"), 255);

  for (const char* sim : {"true", "1", "t", "v", "x"}) EXPECT_TRUE(Numero<bool>(sim));
  for (const char* nao : {"false", "0", "f", "."}) EXPECT_FALSE(Numero<bool>(nao));

  // SHT wraps where BYTE stops at its limit: 70000 - 65536 = 4464. What exceeds an int, such as
  // 4294967297, fails.
  EXPECT_EQ(Numero<SHT>("70000"), 4464);
  for (const char* maior : {"max", "m", "+max", "+m"}) EXPECT_EQ(Numero<SHT>(maior), 32767);
  for (const char* menor : {"-max", "-m", "."}) EXPECT_EQ(Numero<SHT>(menor), -32768);

  EXPECT_EQ(Numero<FLT>("-.5e-1x"), -0.05F);
  EXPECT_EQ(Numero<FLT>("."), -INFINITY);
  // Reading stops at the x, so hexadecimal is not understood.
  EXPECT_EQ(Numero<double>("0x10"), 0);
  EXPECT_EQ(Numero<double>("max"), 1e60);
}

TEST(LeNum, FailsWithItsLabel) {
  // 2147483648 is one more than the largest int.
  for (const char* texto : {"", "-", ".", "2147483648", "4294967297"}) {
    EXPECT_ERRO(Numero<int>(texto), "LeNum(int)");
  }
  EXPECT_ERRO(Numero<int>("4294967297", LeNumFim), "LeNum(int)");
  EXPECT_ERRO(Numero<BYTE>("x"), "LeNum(BYTE)");
  EXPECT_ERRO(Numero<bool>("2"), "LeNum(bool)");
  EXPECT_ERRO(Numero<SHT>("4294967297"), "LeNum(SHT)");
  EXPECT_ERRO(Numero<FLT>("nan"), "LeNum(FLT)");
  EXPECT_ERRO(Numero<double>("e5"), "LeNum(double)");
}

}  // namespace
