#pragma once

#include <cstdint>

#include "support/erro.h"
#include "support/memoria.h"

/// A two-dimensional array, stored row by row, whose every access is checked.
template <class T>
struct MATRIZ {
  T* v = nullptr;  ///< The elements, which start without values; null when nc is below 1.
  int nl = 0;      ///< Rows.
  int nc = 0;      ///< Columns.

  MATRIZ(int linhas, int colunas) { aloca(linhas, colunas); }
  MATRIZ(const MATRIZ&) = delete;
  MATRIZ& operator=(const MATRIZ&) = delete;
  ~MATRIZ() { delete[] v; }

  /// Gives the array new elements. Earlier ones are not released.
  void aloca(int linhas, int colunas) {
    nl = linhas;
    nc = colunas;
    v = nc > 0 ? NovoArranjo<T>(std::int64_t{nl} * nc) : nullptr;
    if (nc > 0 && v == nullptr) Erro("Erro MATRIZ::aloca - Falta memoria");
  }

  /// The element in row i and column j, or the end through Erro.
  T& operator()(int i, int j) { return v[confere(i, j)]; }
  const T& operator()(int i, int j) const { return v[confere(i, j)]; }

 private:
  int confere(int i, int j) const {
    if (i < 0 || i >= nl || j < 0 || j >= nc) Erro("Erro MATRIZ::operator() - Indice invalido");
    return i * nc + j;
  }
};
