/*
 * Checks the IMG record of the three classes that are written with ImpImg and read with LeImg.
 * ConfereRegistro goes both ways for one image: the written bytes must match a record built by
 * hand, and reading that record must give back the pixels and the centre. The other tests cover
 * damaged records and failing files.
 */
#include "images/imagem.h"
#include "tests/apoio.h"

namespace {

template <class IMG>
void ConfereRegistro(IMG img, const std::string& bytes) {
  // The centre may lie outside the image and be negative; the record has to carry it unchanged.
  img.lc = -7;
  img.cc = 900;
  img.ImpImg("out");
  EXPECT_EQ(Conteudo("out"), bytes);

  IMG lida(5, 5);
  // Byte 7 is the 0x1A after the star. The reader must accept another value there, and bytes after
  // the last pixel.
  lida.LeImg(Grava(Troca(bytes, 7, "?") + "more"));
  EXPECT_TRUE(MesmosPixels(lida, img));
  EXPECT_EQ(Centro(lida), Centro(img));
}

TEST(Img, WritesAndReadsTheseBytes) {
  // Pixels lie lowest byte first: -2 is FE FF and 300 is 2C 01.
  ConfereRegistro(IMGSHT(2, 1, -2, 300),
                  CabecalhoImg("IMGSHT", 2, 2, 1, -7, 900) + Bytes({0xFE, 0xFF, 0x2C, 1}));
  ConfereRegistro(IMGFLT(1, 2, 1.0, -0.5),
                  CabecalhoImg("IMGFLT", 4, 1, 2, -7, 900) + Inteiros({0x3F800000, 0xBF000000}));
  ConfereRegistro(IMGCPX(1, 1, {1, 2}),
                  CabecalhoImg("IMGCPX", 8, 1, 1, -7, 900) + Inteiros({0x3F800000, 0x40000000}));
  // An image without columns is valid however many rows it claims, and its record is the header
  // alone.
  ConfereRegistro(IMGFLT(INTMAX, 0), CabecalhoImg("IMGFLT", 4, INTMAX, 0, -7, 900));
}

TEST(Img, RefusesDamagedAndShortFiles) {
  // Sides of -2 and -3 have the positive product 6, so the signs must be checked one by one. The
  // header has 28 bytes, and a cut to 27 counts as a wrong format and not as a short file.
  const std::pair<std::string, std::string> casos[] = {
      {CabecalhoImg("IMGFLT", 8, 0, 0), "Formato incorreta"},
      {CabecalhoImg("IMGCPX", 4, 0, 0), "Formato incorreta"},
      {CabecalhoImg("IMGCPX", 8, -2, -3), "Formato incorreta"},
      {CabecalhoImg("IMGCPX", 8, 0, 0).substr(0, 27), "Formato incorreta"},
      {CabecalhoImg("IMGCPX", 8, 1, 1) + "1234567", "Fim inesperado"},
      {CabecalhoImg("IMGCPX", 8, INTMAX, INTMAX), "Fim inesperado"},
  };
  for (const auto& caso : casos) {
    EXPECT_ERRO(IMGCPX().LeImg(Grava(caso.first)), "Erro IMGCPX::LeImg - " + caso.second);
  }
  EXPECT_ERRO_COM(IMGSHT().LeImg(INACESSIVEL), "Erro IMGSHT::LeImg - Abertura de ", INACESSIVEL);
}

TEST(Img, WriterFailsAloudAndSparesAnEarlierFile) {
  Grava("earlier", "out");
  EXPECT_ERRO_COM(IMGFLT(-2, 3).ImpImg("out"), "Erro IMGFLT::ImpImg - Tamanho invalido ", "out");
  // The size is checked before the file is opened, since opening it for writing would have emptied
  // it.
  EXPECT_EQ(Conteudo("out"), "earlier");
  EXPECT_ERRO_COM(IMGSHT().ImpImg(CHEIO), "Erro IMGSHT::ImpImg - Escrita de ", CHEIO);
  EXPECT_ERRO_COM(IMGSHT().ImpImg(INACESSIVEL), "Erro IMGSHT::ImpImg - Abertura de ", INACESSIVEL);
}

}  // namespace
