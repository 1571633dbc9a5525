// Filling the sample table, and handling its rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "programs/toskar/globais.h"
#include "programs/toskar/padroes.h"

namespace toskar {

/// The bit of AX under peephole k, seen from pixel (i, j).
int pixx(int i, int j, int k);

/// The gray of AY at (i, j).
BYTE pixy(int i, int j);

/// Makes dat: a row for each pixel, in the order of the image, and the scratch row.
void preencheTabela();

/// -1, 0 or 1 as the pattern of row a, read as one number, is below, equal to or above that of b.
inline int comparapad(int a, int b) {
  for (int w = dat.nw - 1; w >= 0; --w) {
    if (dat.padrao(a)[w] != dat.padrao(b)[w]) return dat.padrao(a)[w] < dat.padrao(b)[w] ? -1 : 1;
  }
  return 0;
}

/// The order of two rows: by pattern, then by gray.
inline int comparalin(int a, int b) {
  const int ordemDosPadroes = comparapad(a, b);
  return ordemDosPadroes != 0 ? ordemDosPadroes : (dat.y[a] > dat.y[b]) - (dat.y[a] < dat.y[b]);
}

/// The rows of dat, for the inner loops: with the width of a pattern known at compile time.
template <int NW>
struct LINHAS {
  std::uint32_t* x = dat.x;
  BYTE* y = dat.y;

  std::uint32_t* padrao(int linha) const { return x + std::int64_t{linha} * NW; }

  void copia(int destino, int origem) const {
    for (int w = 0; w < NW; ++w) padrao(destino)[w] = padrao(origem)[w];
    y[destino] = y[origem];
  }

  void troca(int a, int b) const {
    for (int w = 0; w < NW; ++w) std::swap(padrao(a)[w], padrao(b)[w]);
    std::swap(y[a], y[b]);
  }
};

/// Calls a generic function with the LINHAS that fit dat, and returns its result.
template <int NW = 0, class FUNCAO>
auto comLinhas(FUNCAO funcao) {
  if constexpr (NW < MAXIMO_DE_PALAVRAS) {
    if (dat.nw > NW) return comLinhas<NW + 1>(funcao);
  }
  return funcao(LINHAS<NW>());
}

/// Copies one row onto another.
inline void copialin(int destino, int origem) {
  comLinhas([=](auto linhas) { linhas.copia(destino, origem); });
}

/// Swaps two rows.
inline void trocalin(int a, int b) {
  comLinhas([=](auto linhas) { linhas.troca(a, b); });
}

}  // namespace toskar
