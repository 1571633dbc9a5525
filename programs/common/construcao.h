// What the two builders do alike.
#pragma once

#include <algorithm>
#include <array>

#include "images/forma.h"
#include "support/erro.h"

/// Ends through Erro unless the two sample images have the same size, and pixels.
template <class ENTRADA, class SAIDA>
void ExigeAmostras(const ENTRADA& entrada, const SAIDA& saida) {
  if (!MesmoTamanho(entrada, saida)) Erro("Error: Two images must have the same dimensions.");
  if (NumeroDePixels(entrada) == 0) Erro("Error: The sample images are empty.");
}

/// The capacity to which a full array of nodes grows: by half, and by one at the least.
inline int CapacidadeSeguinte(int capacidade) {
  return capacidade + std::min(std::max(capacidade / 2, 1), INTMAX - capacidade);
}

/// Moves the black ones among items a..b to the front, and returns where the white ones begin.
///
/// A branch on each colour would be mispredicted half the time. So every item is swapped with the
/// first white one, and that boundary then moves if the item was black. The order inside each side
/// comes out arbitrary, and no tree depends on it.
template <class PRETO, class TROCA>
int PretosPrimeiro(int a, int b, PRETO preto, TROCA troca) {
  int brancos = a;
  for (int n = 0; a <= b; a += n) {
    // A batch's colours are read first, so that their cache misses overlap.
    std::array<bool, 256> pretos;
    n = std::min<int>(pretos.size(), b - a + 1);
    for (int i = 0; i < n; ++i) pretos[i] = preto(a + i);
    for (int i = 0; i < n; ++i) {
      troca(a + i, brancos);
      brancos += pretos[i];
    }
  }
  return brancos;
}
