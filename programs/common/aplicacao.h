// What the two appliers do alike.
#pragma once

#include <algorithm>
#include <numeric>

#include "images/imagem.h"
#include "programs/common/console.h"
#include "programs/common/miolo.h"

/// The child for a pixel that is 0 or 1, chosen by a mask instead of a branch.
inline unsigned FilhoSemDesvio(unsigned branco, unsigned filhoPreto, unsigned filhoBranco) {
  return filhoPreto ^ ((filhoPreto ^ filhoBranco) & -branco);
}

/// Walks pixels 0 to n - 1 of a batch down a tree, and stores their grays.
///
/// Each pixel takes the very path that it would take alone. But a lone walk waits at every node
/// for a load and for a branch that cannot be predicted. Here all pixels take one step in turn, so
/// their loads overlap, and those that have reached a leaf drop out without a branch.
///
/// The guide knows the tree: raiz(), folha(no), cinza(no) and filho(no, pixel). It is asked for
/// the child of a leaf too, which must be safe to read and is then dropped.
template <class GUIA>
void CaminhaEmLote(GUIA guia, unsigned n, BYTE* cinzas) {
  unsigned pixels[LOTE];
  unsigned nos[LOTE];
  std::iota(pixels, pixels + n, 0);
  std::fill_n(nos, n, guia.raiz());
  while (n > 0) {
    unsigned restam = 0;
    for (unsigned i = 0; i < n; ++i) {
      const unsigned pixel = pixels[i];
      const unsigned no = nos[i];
      const bool chegou = guia.folha(no);
      const BYTE cinza = guia.cinza(no);
      nos[restam] = guia.filho(no, pixel);
      pixels[restam] = pixel;
      restam += !chegou;
      cinzas[pixel] = cinza;  // Means nothing before the leaf, which writes last.
    }
    n = restam;
  }
}

/// Fills an image row by row, with a progress line before each hundredth of its pixels.
///
/// lote(l, c, n, cinzas) gives runs of up to LOTE pixels in the core, percorre(l, c) the others.
template <class PERCORRE, class EM_LOTE>
void PreencheComProgresso(IMGGRY& img, const MIOLO& miolo, PERCORRE percorre, EM_LOTE lote) {
  const int total = NumeroDePixels(img);
  const int passo = std::max(total / 100, 1);
  for (int feitos = 0; feitos < total;) {
    if (feitos % passo == 0) MostraProgresso(feitos * 100.0 / total);
    const int coluna = feitos % img.nc;
    const int trecho = std::min(img.nc - coluna, passo - feitos % passo);
    miolo.visita(
        feitos / img.nc, coluna, trecho, [&](int l, int c) { img(l, c) = percorre(l, c); },
        [&](int l, int c, int n) { lote(l, c, n, img.lin[l] + c); });
    feitos += trecho;
  }
  MostraProgresso(100.0);
}
