/*
 * Checks the text form of the image classes in both directions. Le puts a text in a file and loads
 * it through LeTxt, while Texto saves an image through ImpTxt and hands back the characters of the
 * file "out". The reading tests compare pixels and centers, the refusal tests compare error
 * messages, and the writing test compares exact layouts.
 */
#include <sstream>

#include "images/imagem.h"
#include "images/imgbin.h"
#include "tests/apoio.h"

namespace {

template <class IMG>
IMG Le(const std::string& texto) {
  // Starts with a size that differs from those in the texts, so the tests also see LeTxt replace
  // it.
  IMG img(7, 7);
  img.LeTxt(Grava(texto));
  return img;
}

template <class IMG>
std::string Texto(const IMG& img) {
  img.ImpTxt("out");
  return Conteudo("out");
}

TEST(Txt, ReadsTheTokenDialect) {
  EXPECT_TRUE(MesmosPixels(Le<IMGBIN>("// a\r\n2,2\r\nx .\r\n0 true"), IMGBIN(2, 2, 1, 0, 0, 1)));
  EXPECT_TRUE(MesmosPixels(Le<IMGGRY>("1 3 -4 7 300"), IMGGRY(1, 3, 0, 7, 255)));
  EXPECT_TRUE(MesmosPixels(Le<IMGCOR>("1 2 1 2 3 1 2 3"), IMGCOR(1, 2, {1, 2, 3})));

  // With no center in the text, 1 by 3 pixels keep the default 0, 1. A lone 5 replaces just the
  // row, and the word eof ends the reading before the 5 behind it.
  const std::pair<const char*, PONTO> centros[] = {
      {"", {0, 1}}, {"5", {5, 1}}, {"5 -6 ***", {5, -6}}, {"eof 5", {0, 1}}};
  for (const auto& [resto, centro] : centros) {
    EXPECT_EQ(Centro(Le<IMGGRY>(std::string("1 3 0 0 0 ") + resto)), centro) << resto;
  }
  // A negative size takes no pixels from the text, so 5 and 6 are already the center.
  EXPECT_EQ(Centro(Le<IMGGRY>("-2 -3 5 6")), (PONTO{5, 6}));
}

TEST(Txt, ReadsTheStreamDialect) {
  EXPECT_TRUE(MesmosPixels(Le<IMGFLT>("1 3\r\n-4 +7 300\r\n"), IMGFLT(1, 3, 0, 7, 255)));
  EXPECT_TRUE(MesmosPixels(Le<IMGCPX>("1 1 9"), IMGCPX(1, 1, {9, 0})));

  // The rest is joined to the last pixel without a space: ".5 5 6" turns it into 0.5, and the
  // center keeps its default.
  const std::pair<const char*, PONTO> centros[] = {
      {"", {0, 1}}, {" 5 -6\r\n", {5, -6}}, {" 5 6 7", {5, 6}}, {".5 5 6", {0, 1}}};
  for (const auto& [resto, centro] : centros) {
    EXPECT_EQ(Centro(Le<IMGSHT>(std::string("1 3 0 0 0") + resto)), centro) << resto;
  }
}

TEST(Txt, RefusesBadAndShortFiles) {
  // 4294967297 is 2^32 + 1 and would pass for 1 if it were cut to 32 bits.
  EXPECT_ERRO(Le<IMGGRY>("4294967297 1 5"), "LeNum(int)");
  EXPECT_ERRO(Le<IMGGRY>("1 1 5 x"), "LeNum(int)");
  EXPECT_ERRO(Le<IMGBIN>("1 2 10 "), "LeNum(bool)");
  EXPECT_ERRO(Le<IMGBIN>("2000000000 2 1"), "LeNum(bool)");
  EXPECT_ERRO(Le<IMGCOR>("2147483647 2147483647 5"), "LeNum(BYTE)");

  // The digit in the message tells the stage: 1 for the size, 2 for the pixels, 3 for half a
  // center and 4 for what follows the center. Both 0.5 and 4294967297 end in 2, although the class
  // holds floats.
  const std::pair<const char*, std::string> casos[] = {
      {"1,1 5", "1"},   {"1 2 0.5 1", "2"},     {"1 1 4294967297", "2"}, {"2000000000 2 5", "2"},
      {"1 1 5 0", "3"}, {"1 1 5 0 0 7\n", "4"}, {"1 1 5 0 0 x", "4"}};
  for (const auto& caso : casos) {
    EXPECT_ERRO_COM(Le<IMGFLT>(caso.first), "Erro IMGFLT::LeTxt " + caso.second + " - Leitura ",
                    "file");
  }
  EXPECT_ERRO_COM(IMGBIN().LeTxt(INACESSIVEL), "Erro IMGBIN::LeTxt - Abertura ", INACESSIVEL);
  EXPECT_ERRO_COM(IMGCPX().LeTxt(INACESSIVEL), "Erro IMGCPX::LeTxt - Abertura ", INACESSIVEL);
}

TEST(Txt, WritesEachClassInItsLayout) {
  EXPECT_EQ(Texto(IMGBIN(2, 2, 1, 0, 0, 1)), "2 2\n\n1 0 \n0 1 \n\n0 0\n");
  EXPECT_EQ(Texto(IMGGRY(1, 3, 0, 65, 255)), "1 3\n\n  0  65 255 \n\n0 1\n");
  EXPECT_EQ(Texto(IMGCOR(1, 1, {1, 20, 255})), "1 1\n\n  1  20 255    \n\n0 0\n");
  EXPECT_EQ(Texto(IMGSHT(1, 2, -5, 3000)), "1 2\n\n -5 3000 \n\n0 0\n");
  EXPECT_EQ(Texto(IMGFLT(1, 2, 2, 1 / 3.0)), "1 2\n\n  2 0.333333 \n\n0 0\n");
  EXPECT_EQ(Texto(IMGCPX(1, 1, {1.5F, -2})), "1 1\n\n(1.5,-2) \n\n0 0\n");
  // Two rows without columns still end their lines, which gives the two extra line breaks.
  EXPECT_EQ(Texto(IMGGRY(2, 0)), "2 0\n\n\n\n\n0 0\n");

  std::ostringstream saida;
  // The hex flag set on the stream reaches the pixels, so 255 comes out as ff in its field of
  // three.
  saida << IMGBIN(1, 2, 1, 0) << std::hex << IMGGRY(1, 1, 255);
  EXPECT_EQ(saida.str(), "1 2\n\n10\n\n0 0\n1 1\n\n ff \n\n0 0\n");

  EXPECT_ERRO_COM(IMGCOR().ImpTxt(INACESSIVEL), "Erro IMGCOR::ImpTxt - Abertura ", INACESSIVEL);
  EXPECT_ERRO_COM(IMGBIN().ImpTxt(CHEIO), "Erro IMGBIN::ImpTxt - Escrita de ", CHEIO);
}

}  // namespace
