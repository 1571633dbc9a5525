// How far a processed gray image lies from the ideal one.
#pragma once

#include <cmath>

#include "images/imagem.h"

namespace marveth {

/// The sums over the pixels inside a border, and what follows from them. A zero denominator is no
/// error: it gives an infinity or not-a-number.
struct ESTATISTICAS {
  int nl = 0;                ///< Rows of the images.
  int nc = 0;                ///< Columns of the images.
  int n = 0;                 ///< Rows and columns left out on each side.
  int diferentes = 0;        ///< Pixels that differ.
  int maiorIdeal = 0;        ///< The highest ideal gray.
  double somaAbsoluta = 0;   ///< Of the absolute differences.
  double somaQuadrados = 0;  ///< Of the squared differences.
  double somaIdeal = 0;      ///< Of the squared ideal grays.
  double somaDispersao = 0;  ///< Of the squared distances of the absolute differences from MAE.

  /// The pixels that were compared.
  int usados() const { return (nl - 2 * n) * (nc - 2 * n); }

  /// The mean absolute error.
  double mae() const { return somaAbsoluta / usados(); }

  /// The standard deviation of the absolute error.
  double desvio() const { return std::sqrt(somaDispersao / usados()); }

  /// The root of the mean square error.
  double mse() const { return std::sqrt(somaQuadrados / usados()); }

  /// The sum of squared differences on the scale 0 to 1. A gray step there is a power of two, so
  /// scaling the sum is exactly the same as scaling each of its terms.
  double somaNormalizada() const {
    constexpr double degrau = GRYtoFLT(1) - GRYtoFLT(0);
    return somaQuadrados * degrau * degrau;
  }

  /// The root of the mean square error on that scale.
  double nmse() const { return std::sqrt(somaNormalizada() / usados()); }

  /// The squared error against the energy of the ideal image.
  double nlse() const { return somaQuadrados / somaIdeal; }

  /// The squared error against the energy of an image of that one gray.
  double plse(double pico) const { return somaQuadrados / (usados() * pico * pico); }
};

/// Compares two images of one size, without a border of n that leaves at least one pixel.
ESTATISTICAS compara(const IMGGRY& ideal, const IMGGRY& processada, int n);

}  // namespace marveth
