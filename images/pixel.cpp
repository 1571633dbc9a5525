/*
 * Turns RGB into HSI and back, in doubles on the scale 0 to 1 that GRYtoFLT enters and Quantiza
 * leaves. An HSI colour is a COR with hue in r, saturation in g and intensity in b.
 */
#include "images/pixel.h"

#include <cmath>
#include <numbers>
#include <ostream>

namespace {

constexpr double VOLTA = 2 * std::numbers::pi;
constexpr double SEXTO_DE_VOLTA = std::numbers::pi / 3;
// Levels lie 1/256 apart, so one step from gray already gives 1/65536, about 0.000015.
constexpr double CROMA_MINIMO = 0.00001;  // Only a gray, which has no hue, lies below it.

COR Quantiza(double primeiro, double segundo, double terceiro) {
  const auto byte = [](double x) { return FLTtoGRY(static_cast<FLT>(x)); };
  return {byte(primeiro), byte(segundo), byte(terceiro)};
}

}  // namespace

std::ostream& operator<<(std::ostream& saida, COR c) {
  return saida << '(' << c.r << ',' << c.g << ',' << c.b << ')';
}

COR RGBtoHSI(COR c) {
  const double r = GRYtoFLT(c.r);
  const double g = GRYtoFLT(c.g);
  const double b = GRYtoFLT(c.b);
  // Never 0, so the divisions below hold: even black enters as three times 1/512.
  const double total = r + g + b;
  const double saturacao = 1 - 3 * std::min({r / total, g / total, b / total});

  double matiz = 0;
  const double croma = (r - g) * (r - g) + (r - b) * (g - b);
  if (croma >= CROMA_MINIMO) {
    matiz = std::acos(std::clamp(((r - g) + (r - b)) / 2 / std::sqrt(croma), -1.0, 1.0));
    // acos covers half a turn; blue (0,0,255) gives a third, mirrored to two thirds and stored as
    // 170.
    if (b > g) matiz = VOLTA - matiz;
  }
  return Quantiza(matiz / VOLTA, saturacao, total / 3);
}

COR HSItoRGB(COR c) {
  const double matiz = GRYtoFLT(c.r);
  const double saturacao = GRYtoFLT(c.g);
  const double intensidade = GRYtoFLT(c.b);

  const double fraco = (1 - saturacao) / 3;
  const auto forte = [&](double inicioDoSetor) {
    // Within a sector the angle runs from 0 to 120 degrees, so the divisor's cosine is at least
    // 0.5.
    const double angulo = VOLTA * (matiz - inicioDoSetor);
    return (1 + saturacao * std::cos(angulo) / std::cos(SEXTO_DE_VOLTA - angulo)) / 3;
  };
  double r = fraco;
  double g = fraco;
  double b = fraco;
  if (matiz <= 1.0 / 3) {
    r = forte(0);
    g = 1 - r - b;
  } else if (matiz <= 2.0 / 3) {
    g = forte(1.0 / 3);
    b = 1 - r - g;
  } else {
    b = forte(2.0 / 3);
    r = 1 - g - b;
  }
  // Bright saturated colours can pass 1 here; Quantiza clamps them to 255.
  return Quantiza(3 * intensidade * r, 3 * intensidade * g, 3 * intensidade * b);
}
