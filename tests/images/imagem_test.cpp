/*
 * Checks what the image classes share, which is size, centre, background, access modes, copies and
 * filling from listed values, and then how IMGBIN packs its bits. An access outside the image can
 * give a reference to one stored background pixel, which can be written as well as read and which
 * redim resets. Many checks use that pixel to see where an access ended.
 */
#include "images/imagem.h"

#include "images/imgbin.h"
#include "tests/apoio.h"

namespace {

TEST(Imagem, SizeGivesCentreAndStorage) {
  IMGGRY img(4, 5);
  EXPECT_EQ(Centro(img), (PONTO{1, 2}));
  EXPECT_EQ(img.lin[3], img.dados + 15);

  img.fundo = 9;
  img.redim(-2, -3);
  // (-2 - 1) / 2 truncates to -1, and (-3 - 1) / 2 is -2. The product of the two sides would be 6,
  // yet such an image has no pixels.
  EXPECT_EQ(Centro(img), (PONTO{-1, -2}));
  EXPECT_EQ(NumeroDePixels(img), 0);
  EXPECT_EQ(img.dados, nullptr);
  for (const char modo : {'n', 'x', 'r', 'c'}) EXPECT_EQ(&img(0, 0, modo), &img.fundo);
  EXPECT_EQ(img.fundo, 0);

  img.redim(2, 2);
  img.desaloca();
  EXPECT_TRUE(img.dados == nullptr && img.lin == nullptr && &img(0, 0) == &img.fundo);
  EXPECT_EQ(IMGCPX(2, 2)(1, 1), CPX(0, 0));
  // INTMIN - 1 does not fit an int, so the centre needs a wider type before the halving.
  EXPECT_EQ(IMGGRY(INTMIN, 1).lc, -(1 << 30));
}

TEST(Imagem, AccessModesChooseTheirPixel) {
  // Each mode has a number and a letter: n gives the background outside, x the nearest pixel, r
  // wraps around, and c counts from the centre, here (1, 1). For r, row 7 becomes 7 - 6 = 1 and
  // column -9 becomes -9 + 12 = 3. INTMAX plus the centre must land outside and not overflow.
  const struct {
    const char modos[2];
    PONTO pedido, obtido;
  } casos[] = {
      {{0, 'n'}, {2, 3}, {2, 3}},   {{0, 'n'}, {3, 0}, FORA},      {{0, 'n'}, {0, -1}, FORA},
      {{1, 'x'}, {-5, 10}, {0, 3}}, {{1, 'x'}, {7, -2}, {2, 0}},   {{2, 'e'}, {1, 2}, {1, 2}},
      {{3, 'r'}, {-1, -1}, {2, 3}}, {{3, 'r'}, {7, -9}, {1, 3}},   {{3, 'r'}, {3, 4}, {0, 0}},
      {{4, 'c'}, {0, 1}, {1, 2}},   {{4, 'c'}, {INTMAX, 0}, FORA}, {{4, 'c'}, {-2, 0}, FORA},
  };
  IMGGRY cinza(3, 4);
  IMGBIN bits(3, 4);
  for (const auto& [modos, pedido, obtido] : casos) {
    for (const char modo : modos) {
      // Comparing addresses proves that a mode gives the pixel itself and not an equal value. A
      // bit has no address, so its word and mask stand for it.
      EXPECT_EQ(&cinza(pedido.l, pedido.c, modo), &cinza(obtido));
      EXPECT_EQ(bits(pedido.l, pedido.c, modo).palavra, bits(obtido).palavra);
      EXPECT_EQ(bits(pedido.l, pedido.c, modo).mascara, bits(obtido).mascara);
    }
  }
  EXPECT_ERRO(cinza(3, 0, 'e'), "Indice invalido");
  EXPECT_ERRO(bits(0, 0, 5), "Erro: Modo de acesso invalido");
}

template <class IMG>
void ConfereCopias(IMG origem) {
  // A centre outside the image, which no size of 2 by 2 would give by default, shows whether
  // copies take it over.
  origem.lc = 40;
  origem(FORA) = origem(0, 1);
  IMG destino(5, 5);
  destino = origem;
  destino = *&destino;
  const IMG copia(destino);
  EXPECT_TRUE(MesmosPixels(copia, origem));
  EXPECT_EQ(Centro(copia), Centro(origem));
  EXPECT_EQ(copia.fundo, origem.fundo);
  EXPECT_NE(copia.dados, destino.dados);
}

TEST(Imagem, CopiesTakeEverythingAndShareNothing) {
  ConfereCopias(IMGFLT(2, 2, 1.5, 2.5, 3, 4));
  ConfereCopias(IMGBIN(2, 2, true, false, 0, 1));
}

TEST(Imagem, ListedValuesFillRowByRow) {
  const IMGGRY cinza(2, 2, 10, 20, 30, 0x128);
  EXPECT_EQ(std::vector<int>(cinza.dados, cinza.dados + 4), (std::vector{10, 20, 30, 0x28}));
  EXPECT_EQ(IMGGRY(1, 1, 5, 6)(0, 0), 5);
  EXPECT_EQ(IMGSHT(1, 3, 1, 2, 70000)(0, 2), 4464);
  // 256 counts as true although its low byte is 0, and the bits 101 from the top make 0xA0000000.
  EXPECT_EQ(IMGBIN(1, 3, true, false, 256).dados[0], 0xA0000000);
}

TEST(Imagem, RefusesWhatItCannotHold) {
  EXPECT_ERRO(IMGGRY(2, 2, 1, 2, 3), "Erro IMGGRY::preenche - Faltam valores");
  EXPECT_ERRO(IMGSHT(2, 3).copiaDados(IMGSHT(3, 2)), "Erro IMGSHT::copiaDados - Tamanho diferente");
  EXPECT_ERRO(IMGCOR(65536, 65536), "Erro IMGCOR::aloca - Falta memoria");
  // These 2^31 pixels are one more than INTMAX and are refused, though packed they would take just
  // 2^26 words.
  EXPECT_ERRO(IMGBIN(65536, 32768), "Erro IMGBIN::aloca - falta memoria");
}

TEST(ImgBin, PacksRowsIntoWholeWordsFromTheTopBit) {
  IMGBIN img(2, 33);
  EXPECT_EQ(img.ntot, 4);
  EXPECT_EQ(IMGBIN(1, 32).npl, 1);
  img(0, 0) = img(0, 31) = img(1, 32) = true;
  EXPECT_EQ(std::vector(img.dados, img.dados + 4),
            (std::vector<std::uint32_t>{0x80000001, 0, 0, 0x80000000}));
  img.preenche(true);
  // The 31 bits after column 32 stay 0 even when the whole image is set.
  EXPECT_EQ(img.dados[1], 0x80000000);

  EXPECT_TRUE(img(100, 100));
  img(-1, 5) = false;
  EXPECT_FALSE(img(100, 100));
  img.redim(0, 0);
  EXPECT_TRUE(img(100, 100));
}

}  // namespace
