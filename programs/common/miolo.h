#pragma once

#include <algorithm>
#include <cstdint>

#include "support/tipos.h"

/// The most pixels that a fast loop is given at a time.
inline constexpr int LOTE = 256;

/// The core of an image: the pixels whose whole window lies inside it. The fast loops work there
/// without testing any position, and leave the border to the plain ones.
class MIOLO {
 public:
  /// The core for a window without offsets: the whole image.
  MIOLO(int linhas, int colunas) : nl(linhas), nc(colunas), fim{linhas, colunas} {}

  /// Shrinks to the pixels from which this offset also stays inside.
  void inclui(std::int64_t dl, std::int64_t dc) {
    encolhe(inicio.l, fim.l, -dl, nl - dl);
    encolhe(inicio.c, fim.c, -dc, nc - dc);
  }

  /// Whether a pixel belongs to the core.
  bool contem(PONTO p) const {
    return p.l >= inicio.l && p.l < fim.l && p.c >= inicio.c && p.c < fim.c;
  }

  /// Visits n pixels of row l from column c, left to right: lote(l, c, n) for runs of up to
  /// LOTE in the core, and borda(l, c) for each of the others.
  template <class BORDA, class EM_LOTE>
  void visita(int l, int c, int n, BORDA borda, EM_LOTE lote) const {
    for (const int limite = c + n; c < limite;) {
      const int quantos = std::min(LOTE, std::min(limite, fim.c) - c);
      if (contem({l, c}) && quantos >= MENOR_LOTE) {
        lote(l, c, quantos);
        c += quantos;
      } else {
        borda(l, c++);
      }
    }
  }

 private:
  static constexpr int MENOR_LOTE = 16;  // A shorter run does not repay what a batch costs.

  // Intersects the interval [de, ate) with another.
  static void encolhe(int& de, int& ate, std::int64_t minimo, std::int64_t limite) {
    de = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(de, minimo), INTMAX));
    ate = static_cast<int>(std::min<std::int64_t>(ate, std::max<std::int64_t>(limite, 0)));
  }

  int nl;
  int nc;
  PONTO inicio{0, 0};
  PONTO fim;  // One past the last row and the last column.
};
