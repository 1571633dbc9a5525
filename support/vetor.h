#pragma once

#include "support/erro.h"
#include "support/memoria.h"

/// A one-dimensional array whose every access is checked.
template <class T>
struct VETOR {
  int n = 0;       ///< The count as last given to aloca; there are no elements below 1.
  T* v = nullptr;  ///< The elements, which start without values; null when there are none.

  explicit VETOR(int quantos = 0) { aloca(quantos); }
  VETOR(const VETOR&) = delete;
  VETOR& operator=(const VETOR&) = delete;
  ~VETOR() { delete[] v; }

  /// Gives the array new elements. Earlier ones are not released: redim does that.
  void aloca(int quantos) {
    if (!AlocaArranjo(v, n, quantos)) Erro("Erro VETOR::aloca - Falta memoria");
  }

  /// Releases the elements and allocates new ones.
  void redim(int quantos) {
    delete[] v;
    aloca(quantos);
  }

  /// Element i, or the end through Erro.
  T& operator()(int i) { return v[confere(i)]; }
  const T& operator()(int i) const { return v[confere(i)]; }

 private:
  int confere(int i) const {
    if (i < 0 || i >= n) Erro("Erro VETOR::operator() - Indice invalido");
    return i;
  }
};
