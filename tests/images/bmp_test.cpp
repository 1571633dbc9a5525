/*
 * Checks the BMP reader and writer of IMGBIN against one small drawing that exists twice, as file
 * bytes in BMP and as pixels from Desenho. Le stores the bytes in a file and reads them into an
 * image of another size, so the reader has to set the size itself. Refusals come from changing or
 * cutting the good file, or from headers with unusable sizes, and are compared by their message.
 */
#include <filesystem>

#include "images/imgbin.h"
#include "tests/apoio.h"

namespace {

// Two rows of 33 pixels; the top one is white at columns 0 and 32, the bottom one at column 9.
const std::string TOPO = Bytes({0x80, 0, 0, 0, 0x80, 0, 0, 0});
// Column 9 is the second bit from the top of byte 1, hence 0x40. The 5 bytes that 33 bits need are
// padded to 8.
const std::string BASE = Bytes({0, 0x40, 0, 0, 0, 0, 0, 0});
const std::string BMP = CabecalhoBmp(2, 33) + BASE + TOPO;

IMGBIN Desenho(bool tinta = true) {
  IMGBIN img(2, 33, !tinta);
  img(0, 0) = img(0, 32) = img(1, 9) = tinta;
  return img;
}

IMGBIN Le(const std::string& bytes) {
  IMGBIN img(7, 7);
  img.LeBmp(Grava(bytes));
  return img;
}

TEST(Bmp, ReadsEitherRowOrderAndEitherPalette) {
  EXPECT_TRUE(MesmosPixels(Le(BMP + "more"), Desenho()));
  EXPECT_TRUE(MesmosPixels(Le(CabecalhoBmp(-2, 33) + TOPO + BASE), Desenho()));
  // The 9 in the first palette entry exceeds the 3 in the second, so a 0 bit is now the lighter
  // colour and the drawing comes out inverted; the fourth byte, 255, does not count.
  EXPECT_TRUE(MesmosPixels(Le(Troca(BMP, 54, Bytes({0, 0, 9, 0, 0, 0, 3, 255}))), Desenho(false)));
  EXPECT_TRUE(MesmosPixels(Le(Troca(BMP, 54, Bytes({255, 255, 255}))), Desenho()));
  const std::string comTamanhos = Troca(Troca(BMP, 2, Bytes({78})), 34, Bytes({16}));
  EXPECT_TRUE(MesmosPixels(Le(Troca(comTamanhos, 46, Bytes({0}))), Desenho()));
}

TEST(Bmp, RefusesDamagedAndShortFiles) {
  // Sizes of INTMAX by INTMAX must fail as a short file and not at the allocation.
  const std::pair<std::string, std::string> casos[] = {
      {Troca(BMP, 1, "A"), "BMP invalido"},
      {Troca(BMP, 10, Bytes({63})), "ImageDataOffset"},
      {Troca(BMP, 14, Bytes({108})), "HeaderSize"},
      {Troca(BMP, 26, Bytes({2})), "NumberOfImagePlanes"},
      {Troca(BMP, 28, Bytes({8})), "BMP nao-binario"},
      {Troca(BMP, 30, Bytes({1})), "BMP compactado"},
      {Troca(BMP, 46, Bytes({1})), "BMP nao-binario"},
      {Troca(BMP, 34, Bytes({16})), "Numero de bytes"},
      {CabecalhoBmp(0, 8), "BMP invalido"},
      {CabecalhoBmp(8, 0), "BMP invalido"},
      {CabecalhoBmp(8, -8), "BMP invalido"},
      {CabecalhoBmp(INTMAX, INTMAX), "Fim inesperado"},
      {CabecalhoBmp(INTMIN, 1), "Fim inesperado"},
      {"", "BMP invalido"},
      {BMP.substr(0, 11), "ImageDataOffset"},
      {BMP.substr(0, 20), "NumberOfImagePlanes"},
      {BMP.substr(0, 33), "BMP compactado"},
      {BMP.substr(0, 49), "BMP nao-binario"},
      {BMP.substr(0, 57), "Fim inesperado"},
      {BMP.substr(0, 77), "Fim inesperado"},
  };
  for (const auto& caso : casos) EXPECT_ERRO(Le(caso.first), "Erro IMGBIN::LeBmp - " + caso.second);
  EXPECT_ERRO_COM(IMGBIN().LeBmp(INACESSIVEL), "Erro IMGBIN::LeBmp - Abertura de ", INACESSIVEL);
}

TEST(Bmp, WritesEveryByteOrFails) {
  Desenho().ImpBmp("out");
  // Byte 2 begins the file size, which CabecalhoBmp leaves at 0: 62 bytes of headers and 2 rows of
  // 8 make 78.
  EXPECT_EQ(Conteudo("out"), Troca(BMP, 2, Bytes({78})));

  EXPECT_ERRO_COM(IMGBIN(3, 0).ImpBmp("empty"), "Erro IMGBIN:ImpBmp - Imagem nula ", "empty");
  // The refused statement ran in a child process in this same folder, so a file opened before the
  // check would still be here.
  EXPECT_FALSE(std::filesystem::exists("empty"));
  EXPECT_ERRO_COM(Desenho().ImpBmp(INACESSIVEL), "Erro IMGBIN::ImpBmp - abertura de ", INACESSIVEL);
  EXPECT_ERRO_COM(Desenho().ImpBmp(CHEIO), "Erro IMGBIN::ImpBmp - Escrita de ", CHEIO);
}

}  // namespace
