/*
 * Checks the conversions between image classes, by constructor and by converte. Confere fills a
 * source and the expected result with the same pattern of two values, converts, and compares
 * pixels, background and centre. Each call therefore needs just two source values and what they
 * become.
 */
#include "images/imagem.h"
#include "images/imgbin.h"
#include "tests/apoio.h"

namespace {

// These conversions must not compile, and the build stops if one of them starts to.
static_assert(!std::is_constructible_v<IMGSHT, IMGFLT> && !std::is_assignable_v<IMGFLT, IMGCPX>);

// Two pixel values and what they become, in rows that are long enough for the loops over words.
template <class DESTINO, class ORIGEM>
void Confere(std::array<typename ORIGEM::PIXEL, 2> de,
             std::array<typename DESTINO::PIXEL, 2> para) {
  SCOPED_TRACE(DESTINO::operacao("from ").nome + ORIGEM::operacao("").nome);
  ORIGEM origem(2, 75);
  DESTINO esperada(2, 75);
  for (int k = 0; k < 150; ++k) {
    // The condition holds when k % 11 is 0, 1, 5, 6 or 10, a period that does not line up with
    // 32-bit words. The 75 columns make two whole words and 11 bits more.
    origem(k / 75, k % 75) = de[k * k % 11 < 4];
    esperada(k / 75, k % 75) = para[k * k % 11 < 4];
  }
  // The centre is moved to show that it is not taken over: the result has the default one, (2 - 1)
  // / 2 = 0 and (75 - 1) / 2 = 37.
  origem.lc = 9;
  for (const int fundo : {0, 1}) {
    origem(FORA) = de[fundo];
    const DESTINO destino(origem);
    EXPECT_TRUE(MesmosPixels(destino, esperada));
    EXPECT_EQ(destino(FORA), para[fundo]);
    EXPECT_EQ(Centro(destino), (PONTO{0, 37}));
  }
}

TEST(Conversao, EveryPairFollowsItsRule) {
  const COR preto(0, 0, 0), branco(255, 255, 255);
  Confere<IMGBIN, IMGGRY>({127, 128}, {false, true});
  Confere<IMGBIN, IMGCOR>({COR(255, 127, 0), COR(255, 128, 0)}, {false, true});
  Confere<IMGBIN, IMGFLT>({0.4F, 0.5F}, {false, true});
  Confere<IMGGRY, IMGBIN>({false, true}, {0, 255});
  Confere<IMGGRY, IMGCOR>({COR(10, 20, 31), branco}, {20, 255});
  Confere<IMGGRY, IMGFLT>({0.25F, 2}, {64, 255});
  Confere<IMGGRY, IMGSHT>({-5, 300}, {0, 255});
  Confere<IMGCOR, IMGBIN>({false, true}, {preto, branco});
  Confere<IMGCOR, IMGGRY>({0, 7}, {preto, COR(7, 7, 7)});
  Confere<IMGCOR, IMGFLT>({0.5F, 1}, {COR(128, 128, 128), branco});
  Confere<IMGSHT, IMGGRY>({1, 200}, {1, 200});
  Confere<IMGFLT, IMGBIN>({false, true}, {0, 1});
  // Gray g becomes (g + 0.5) / 256, so 0 gives 0.001953125 and 255 gives 0.998046875.
  Confere<IMGFLT, IMGGRY>({0, 255}, {0.001953125F, 0.998046875F});
  Confere<IMGFLT, IMGCOR>({COR(1, 1, 2), branco}, {4 / 3.0F, 255});
  Confere<IMGCPX, IMGFLT>({-1.5F, 2}, {CPX(-1.5F, 0), CPX(2, 0)});
}

TEST(Conversao, ConverteKeepsTheSizeOfItsTarget) {
  const IMGBIN origem(2, 2, false, true, 0, 0);
  IMGGRY maior(3, 3);
  maior.converte(origem);
  EXPECT_TRUE(MesmosPixels(maior, IMGGRY(3, 3, 0, 255, 255, 0, 0, 255, 255, 255, 255)));
  IMGGRY menor(1, 1);
  // The source has two whole words in each row but the target holds one pixel, so the copy must
  // stop at the smaller size.
  menor.converte(IMGBIN(2, 64, true));
  EXPECT_TRUE(MesmosPixels(menor, IMGGRY(1, 1, 255)));
}

}  // namespace
