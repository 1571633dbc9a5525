/*
 * Builds the sample table from AX and AY, with pixel (i, j) in row i * AX.nc + j. Patterns come in
 * batches from extraiPadroes inside the core and bit by bit through pixx elsewhere; both must put
 * peephole k in the same bit.
 */
#include "programs/toskar/tabela.h"

namespace toskar {

int pixx(int i, int j, int k) { return std::as_const(AX)(Desloca(AX, {i, j}, janela.p[k])); }

BYTE pixy(int i, int j) { return AY(i, j); }

void preencheTabela() {
  // Added in 64 bits, so that the extra row cannot overflow an int.
  dat.aloca(std::int64_t{NumeroDePixels(AX)} + 1, janela.n);
  std::copy_n(AY.dados, NumeroDePixels(AY), dat.y);

  const auto umPixel = [](int i, int j) {
    std::uint32_t* padrao = dat.padrao(i * AX.nc + j);
    std::fill_n(padrao, dat.nw, 0);
    for (int k = 0; k < dat.nb; ++k) {
      padrao[k / 32] |= static_cast<std::uint32_t>(pixx(i, j, k)) << k % 32;
    }
  };
  const auto varios = [](int i, int j, int n) {
    extraiPadroes(AX, janela, i, j, n, dat.padrao(i * AX.nc + j));
  };
  const MIOLO miolo = mioloDe(AX, janela);
  for (int i = 0; i < AX.nl; ++i) miolo.visita(i, 0, AX.nc, umPixel, varios);
}

}  // namespace toskar
