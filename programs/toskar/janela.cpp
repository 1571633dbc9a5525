#include "programs/toskar/janela.h"

#include <cstdint>
#include <utility>

#include "programs/toskar/globais.h"

namespace toskar {
namespace {

int distanciaDoCentro(int posicao, int centro) {
  if (!std::in_range<int>(std::int64_t{posicao} - centro)) RecusaJanela();
  return posicao - centro;
}

}  // namespace

void preparaJanela() {
  janela.n = 0;
  for (int i = 0; i < LinhasComPixels(E); ++i) {
    for (int j = 0; j < E.nc; ++j) {
      if (E(i, j) == 0) continue;
      if (janela.n == MAXIMO_DE_PONTOS) RecusaJanela();
      janela.p[janela.n++] = {distanciaDoCentro(i, E.lc), distanciaDoCentro(j, E.cc)};
    }
  }
  ordenaee(0, janela.n - 1);
  for (ordem.n = 0; ordem.n < janela.n; ++ordem.n) ordem.p[ordem.n] = {ordem.n, 0};
}

// No other sort will do: the order that this one gives to equally distant peepholes numbers them
// in every SQF file, and breaks the ties in every tree.
void ordenaee(int lo, int hi) {
  PONTO* const p = janela.p;
  while (lo < hi) {
    const PONTO meio = p[(lo + hi) / 2];
    int i = lo;
    int j = hi;
    while (i <= j) {
      while (comparadist(p[i], meio) < 0) ++i;
      while (comparadist(meio, p[j]) < 0) --j;
      if (i <= j) trocapar(p[i++], p[j--]);
    }
    ordenaee(lo, j);
    lo = i;
  }
}

}  // namespace toskar
