// What one peephole sees from 32 neighbouring pixels is a strip of 32 neighbouring bits of the
// halftone. The strips of 32 peepholes make a square of bits with a peephole in each word; its
// transpose has a pixel in each word, and that word is the pixel's pattern.
#include "programs/toskar/padroes.h"

#include <algorithm>

namespace toskar {
namespace {

// Several squares side by side, so that every step on them is a loop that can be vectorised.
constexpr int QUADRADOS = LOTE / 32;
using FAIXAS = std::uint32_t[QUADRADOS];

// The pixels of row l from column c on, leftmost in the top bit. Past the row's end, any bits.
void leFaixas(const IMGBIN& img, int l, int c, FAIXAS& faixas) {
  std::uint32_t palavras[QUADRADOS + 1];
  for (int q = 0; q <= QUADRADOS; ++q) palavras[q] = img.lin[l][std::min(c / 32 + q, img.npl - 1)];
  for (int q = 0; q < QUADRADOS; ++q) {
    faixas[q] = palavras[q] << c % 32 | palavras[q + 1] >> 1 >> (31 - c % 32);
  }
}

// Exchanges bit j of word k with bit k of word j: swaps the two blocks off the diagonal, and then
// does the same inside all blocks of half that side.
template <int LADO = 16, std::uint32_t MASCARA = 0x0000FFFF>
void transpoe(FAIXAS (&quadrados)[32]) {
  for (int bloco = 0; bloco < 32; bloco += 2 * LADO) {
    for (int k = bloco; k < bloco + LADO; ++k) {
      for (int q = 0; q < QUADRADOS; ++q) {
        const std::uint32_t troca = (quadrados[k][q] >> LADO ^ quadrados[k + LADO][q]) & MASCARA;
        quadrados[k][q] ^= troca << LADO;
        quadrados[k + LADO][q] ^= troca;
      }
    }
  }
  if constexpr (LADO > 1) transpoe<LADO / 2, MASCARA ^ MASCARA << LADO / 2>(quadrados);
}

}  // namespace

MIOLO mioloDe(const IMGBIN& img, const EE& janela) {
  MIOLO miolo(img.nl, img.nc);
  for (int k = 0; k < janela.n; ++k) miolo.inclui(janela.p[k].l, janela.p[k].c);
  return miolo;
}

void extraiPadroes(const IMGBIN& img, const EE& janela, int l, int c, int n,
                   std::uint32_t* padroes) {
  const int nw = palavrasPorPadrao(janela.n);
  for (int w = 0; w < nw; ++w) {
    FAIXAS quadrados[32] = {};
    for (int k = 32 * w; k < std::min(janela.n, 32 * (w + 1)); ++k) {
      leFaixas(img, l + janela.p[k].l, c + janela.p[k].c, quadrados[k % 32]);
    }
    transpoe(quadrados);
    for (int q = 0, i = 0; i < n; ++q) {
      for (int bit = 31; bit >= 0 && i < n; --bit, ++i) padroes[i * nw + w] = quadrados[bit][q];
    }
  }
}

}  // namespace toskar
