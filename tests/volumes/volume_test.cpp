/*
 * Checks volumes, which are rows of slices, and series, which are rows of volumes. The byte
 * strings at the top spell out a volume file by hand and describe the same volume as Desigual,
 * whose two slices differ in size. ConfereDesigual then tells whether a copy or a file kept the
 * slices intact. The other tests cover damaged files, failing writes, slices saved as TGA files
 * and the index checks at each level.
 */
#include "volumes/volume.h"

#include "tests/apoio.h"
#include "volumes/serie.h"

namespace {

// A volume file starts with these 8 characters and a count of 4 bytes. Each slice follows with its
// own header and pixels, low byte first: -5 is FB FF, and 300 is 2C 01.
const std::string INICIO = "I3DSHT*\x1A";
const std::string PRIMEIRA = CabecalhoImg("IMGSHT", 2, 1, 2, 9, 0) + Bytes({0xFB, 0xFF, 0x2C, 1});
const std::string SEGUNDA = CabecalhoImg("IMGSHT", 2, 1, 1) + Bytes({7, 0});
const std::string I3D = INICIO + Inteiros({2}) + PRIMEIRA + SEGUNDA;

I3DSHT Desigual() {
  I3DSHT vol(2);
  vol(0) = IMGSHT(1, 2, -5, 300);
  // Differs from the default center column of 0, so a copy or a file that lost the center would
  // show.
  vol(0).lc = 9;
  vol(1) = IMGSHT(1, 1, 7);
  return vol;
}

void ConfereDesigual(const I3DSHT& vol) {
  ASSERT_EQ(vol.nfatias, 2);
  for (const int z : {0, 1}) EXPECT_TRUE(MesmosPixels(vol(z), Desigual()(z)));
  EXPECT_EQ(vol(0).lc, 9);
}

TEST(Volume, HoldsAndCopiesSlicesOfAnySize) {
  I3DSHT vol(5, 4, 5);
  EXPECT_EQ(Centro(vol(4)), (PONTO{1, 2}));
  vol = Desigual();
  // Self-assignment must keep the slices; *& keeps compilers from warning about it.
  vol = *&vol;
  const I3DSHT copia(vol);
  // Changes the source after the copy, which must have pixels of its own.
  vol(1)(0, 0) = 0;
  ConfereDesigual(copia);

  vol.redim(4);
  EXPECT_EQ(vol(3).nl, 0);
  vol.desaloca();
  EXPECT_EQ(vol.fatia, nullptr);
  EXPECT_ERRO(vol(0), "Erro I3DSHT::operator() - Indice invalido");
  EXPECT_EQ(I3DGRY(-3).nfatias, -3);
  EXPECT_ERRO(I3DGRY(1)(-1), "Erro I3DGRY::operator() - Indice invalido");
  EXPECT_ERRO(I3DFLT(2).copiaDados(I3DFLT(1)), "Erro I3DFLT::operator() - Indice invalido");
}

TEST(Volume, WritesAndReadsTheseBytes) {
  Desigual().ImpImg("out");
  EXPECT_EQ(Conteudo("out"), I3D);
  I3DSHT vol(7, 1, 1);
  // The reader accepts another eighth character and ignores what follows the last slice. The 7
  // slices held before are replaced.
  LeArq(vol, Grava(Troca(I3D, 7, "?") + "more"));
  ConfereDesigual(vol);

  I3DFLT vazio(1);
  LeArq(vazio, Grava("I3DFLT*\x1A" + Inteiros({-1}) + "more"));
  EXPECT_EQ(vazio.nfatias, -1);
  EXPECT_ERRO(LeArq(vazio, Grava(I3D)), "Tipo de imagem invalido");
  EXPECT_ERRO(LeArq(vol, Grava(PRIMEIRA)), "Tipo de imagem invalido");
}

TEST(Volume, RefusesDamagedAndShortFiles) {
  const std::string uma = INICIO + Inteiros({1});
  const std::string longa = CabecalhoImg("IMGSHT", 2, 1, 20) + std::string(40, 'x');
  // The number in the message is 1 for the volume header, 2 for a slice header and 3 for data that
  // ends early. A slice header cut short counts as 2, but a slice missing altogether as 3. The
  // huge sizes must end as short files too, not in overflow or a failed request for memory.
  const std::pair<std::string, std::string> casos[] = {
      {Troca(I3D, 3, "FLT"), "Formato incorreta 1"},
      {I3D.substr(0, 11), "Formato incorreta 1"},
      {uma + CabecalhoImg("IMGFLT", 2, 0, 0), "Formato incorreta 2"},
      {uma + CabecalhoImg("IMGSHT", 4, 0, 0), "Formato incorreta 2"},
      {uma + CabecalhoImg("IMGSHT", 2, 1, -1), "Formato incorreta 2"},
      {INICIO + Inteiros({2}) + longa + SEGUNDA.substr(0, 27), "Formato incorreta 2"},
      {I3D.substr(0, I3D.size() - 1), "Fim inesperado 3"},
      {uma + CabecalhoImg("IMGSHT", 2, INTMAX, INTMAX), "Fim inesperado 3"},
      {INICIO + Inteiros({INTMAX}) + PRIMEIRA, "Fim inesperado 3"},
  };
  for (const auto& caso : casos) {
    EXPECT_ERRO(I3DSHT().LeImg(Grava(caso.first)), "Erro I3DSHT::LeImg - " + caso.second);
  }
  EXPECT_ERRO_COM(I3DFLT().LeImg(INACESSIVEL), "Erro I3DFLT::LeImg - Abertura de ", INACESSIVEL);
}

TEST(Volume, WriterFailsAloudAndSparesAnEarlierFile) {
  Grava("earlier", "out");
  // The sizes are checked before the file is opened, so the earlier contents survive.
  EXPECT_ERRO_COM(I3DFLT(1, 2, -1).ImpImg("out"), "Erro I3DFLT::ImpImg - Tamanho invalido ", "out");
  EXPECT_EQ(Conteudo("out"), "earlier");
  EXPECT_ERRO_COM(I3DFLT().ImpImg(CHEIO), "Erro I3DFLT::ImpImg - Escrita de ", CHEIO);
  EXPECT_ERRO_COM(I3DFLT().ImpImg(INACESSIVEL), "Erro I3DFLT::ImpImg - Abertura de ", INACESSIVEL);
}

TEST(Volume, ExportsNumberedSlices) {
  // The %s has to appear literally in the file names, which would fail if the base served as a
  // format.
  const std::string base = "%s" + std::string(100, 'b');
  Desigual().ImpTgaFatias(base.c_str());
  // Pixels are held to the gray range: -5 becomes 0, and 300 becomes 255.
  EXPECT_EQ(Conteudo(base + "000.tga"), CabecalhoTga(3, 1, 2) + Bytes({0, 255}));
  EXPECT_EQ(Conteudo(base + "001.tga"), CabecalhoTga(3, 1, 1) + Bytes({7}));

  I3DFLT muitas(1001);
  // Slice 1000 needs four digits, so the number must be able to grow beyond its usual three.
  muitas(1000) = IMGFLT(1, 1, 0.5F);
  muitas.ImpTgaFatias("s");
  // Floats run from 0 to 1: 0.5 * 255 = 127.5 is rounded to 128.
  EXPECT_EQ(Conteudo("s1000.tga"), CabecalhoTga(3, 1, 1) + Bytes({128}));
  EXPECT_ERRO_COM(muitas.ImpTgaFatias("no/s"), "Erro IMGGRY::imp - Abertura de ", "no/s000.tga");
}

TEST(Serie, HoldsAndCopiesVolumesOfAnyShape) {
  I4DSHT serie(2, 3, 4, 5);
  EXPECT_EQ(serie(1, 2).nc, 5);
  serie(0) = Desigual();
  I4DSHT destino(7, 1);
  destino = serie;
  destino = *&destino;
  const I4DSHT copia(destino);
  destino.desaloca();
  EXPECT_EQ(destino.volume, nullptr);
  EXPECT_EQ(copia.nvolumes, 2);
  EXPECT_EQ(copia(1).nfatias, 3);
  ConfereDesigual(copia(0));

  I4DGRY cinza(1, 1, 2, 2);
  // Row 1, column 0 of a slice with 2 columns is pixel 1 * 2 + 0 = 2. A pixel outside the slice
  // gives its fundo, whereas wrong volumes and slices are errors.
  EXPECT_EQ(&cinza(0, 0, 1, 0), cinza(0, 0).dados + 2);
  EXPECT_EQ(&cinza(0, 0, 5, 5), &cinza(0, 0).fundo);

  // The closing digit tells the forms apart: 1 for a volume alone, 2 with a slice, 3 with a pixel.
  // In a valid volume the slice check belongs to I3DSHT, so that message has no digit.
  EXPECT_ERRO(serie(2), "Erro I4DSHT::operator() - Indice invalido 1");
  EXPECT_ERRO(serie(-1, 0), "Erro I4DSHT::operator() - Indice invalido 2");
  EXPECT_ERRO(serie(1, 3), "Erro I3DSHT::operator() - Indice invalido");
  EXPECT_ERRO(cinza(1, 0, 0, 0), "Erro I4DGRY::operator() - Indice invalido 3");
  EXPECT_ERRO(I4DFLT(2).copiaDados(I4DFLT(1)), "Erro I4DFLT::operator() - Indice invalido 1");
}

}  // namespace
