// What a volume does with its slices, and a 4-D image with its volumes.
#pragma once

#include "support/memoria.h"

/// Makes that many empty parts, none below 1; false when the storage cannot be had.
template <class PARTE>
bool AlocaPartes(PARTE*& partes, int& n, int quantas) {
  n = quantas;
  partes = n > 0 ? NovoArranjo<PARTE>(n) : nullptr;
  return n < 1 || partes != nullptr;
}

/// Releases the parts and leaves none.
template <class PARTE>
void LiberaPartes(PARTE*& partes, int& n) {
  delete[] partes;
  partes = nullptr;
  n = 0;
}
