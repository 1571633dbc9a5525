/*
 * Pins the exact results of the pixel conversions at the values where a threshold, a rounding or a
 * clamp decides. Most tests are tables of an input and its result. The conversion to HSI and back
 * is also run as a round trip, where a small loss is allowed.
 */
#include "images/pixel.h"

#include <cmath>
#include <sstream>

#include "tests/apoio.h"

namespace {

TEST(Pixel, ThresholdsAndRoundingsFallOnTheRightSide) {
  // A colour goes by the mean of its parts: 382 / 3 is 127.33 and stays black, while 383 / 3 is
  // 127.67 and counts as white.
  EXPECT_FALSE(GRYtoBIN(127) || CORtoBIN({127, 128, 127}) || FLTtoBIN(0.49999F));
  EXPECT_TRUE(GRYtoBIN(128) && CORtoBIN({128, 128, 127}) && FLTtoBIN(0.5F) && FLTtoBIN(NAN));
  EXPECT_EQ(CORtoGRY({0, 0, 1}), 0);
  EXPECT_EQ(CORtoGRY({0, 1, 1}), 1);

  // A double is already on the scale 0 to 255 and is rounded and clamped, whereas a FLT has 1 as
  // white: 0.5 gives 128. NAN becomes gray 0 in both, though FLTtoBIN makes it true.
  const std::pair<double, int> duplos[] = {{127.5, 128}, {127.49, 127}, {-0.6, 0},
                                           {254.6, 255}, {1e300, 255},  {NAN, 0}};
  for (const auto& [x, cinza] : duplos) EXPECT_EQ(DBLtoGRY(x), cinza) << x;
  const std::pair<FLT, int> reais[] = {{0.5F, 128},     {1.0F, 255},     {-0.001F, 0},
                                       {1 / 256.0F, 1}, {INFINITY, 255}, {NAN, 0}};
  for (const auto& [x, cinza] : reais) EXPECT_EQ(FLTtoGRY(x), cinza) << x;
}

TEST(Pixel, ColourPrintsAsCharacters) {
  std::ostringstream texto;
  texto << COR(72, 73, 74);
  EXPECT_EQ(texto.str(), "(H,I,J)");
}

TEST(Pixel, ConvertsBetweenColourSpaces) {
  // Hue spreads the circle over one byte, so green lies at 85 and blue at 170. Intensity is the
  // mean: 350 / 3 gives 117.
  const std::pair<COR, COR> paraHsi[] = {
      {{255, 0, 0}, {0, 254, 85}},      {{0, 255, 0}, {85, 254, 85}},
      {{0, 0, 255}, {170, 254, 85}},    {{128, 128, 128}, {0, 0, 128}},
      {{200, 100, 50}, {13, 145, 117}}, {{255, 255, 0}, {42, 255, 170}},
      {{0, 255, 255}, {128, 255, 170}}};
  for (const auto& [rgb, hsi] : paraHsi) EXPECT_EQ(RGBtoHSI(rgb), hsi);
  // Without saturation the hue has no effect and the result is gray. Full red at intensity 128
  // would need 3 * 128 = 384 and is cut to 255.
  const std::pair<COR, COR> paraRgb[] = {{{0, 0, 128}, {128, 128, 128}},
                                         {{128, 0, 200}, {200, 200, 200}},
                                         {{43, 128, 100}, {124, 126, 50}},
                                         {{0, 255, 128}, {255, 5, 0}}};
  for (const auto& [hsi, rgb] : paraRgb) EXPECT_EQ(HSItoRGB(hsi), rgb);

  // The smallest part is blue, red and green in turn, so the way back passes through each third of
  // the hue circle.
  for (const COR cor : {COR(200, 100, 50), COR(50, 200, 100), COR(100, 50, 200)}) {
    const COR volta = HSItoRGB(RGBtoHSI(cor));
    EXPECT_LE(std::abs(volta.r - cor.r) + std::abs(volta.g - cor.g) + std::abs(volta.b - cor.b), 6);
  }
}

}  // namespace
