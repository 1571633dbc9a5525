#include "programs/marveth/estatisticas.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace marveth {
namespace {

// That many squared grays still add up within an int.
constexpr int PIXELS_POR_TRECHO = INTMAX / (255 * 255);

// The terms are integers and the totals stay far below 2^53, so they are exact in any order, and
// a loop over ints, which the compiler vectorises, gives what a loop over doubles would.
void somaTrecho(const BYTE* ideal, const BYTE* processada, int n, ESTATISTICAS& e) {
  int diferentes = 0;
  int absolutas = 0;
  int quadrados = 0;
  int ideais = 0;
  BYTE maior = 0;
  for (int c = 0; c < n; ++c) {
    const int d = ideal[c] - processada[c];
    diferentes += d != 0;
    absolutas += std::abs(d);
    quadrados += d * d;
    ideais += ideal[c] * ideal[c];
    maior = std::max(maior, ideal[c]);
  }
  e.diferentes += diferentes;
  e.somaAbsoluta += absolutas;
  e.somaQuadrados += quadrados;
  e.somaIdeal += ideais;
  e.maiorIdeal = std::max<int>(e.maiorIdeal, maior);
}

// Calls visita(ideal, processada, n) for the pixels inside the border, in the order of the image.
template <class VISITA>
void visitaTrechos(const IMGGRY& ideal, const IMGGRY& processada, int borda, VISITA visita) {
  for (int l = borda; l < ideal.nl - borda; ++l) {
    for (int c = borda, n = 0; c < ideal.nc - borda; c += n) {
      n = std::min(PIXELS_POR_TRECHO, ideal.nc - borda - c);
      visita(ideal.lin[l] + c, processada.lin[l] + c, n);
    }
  }
}

}  // namespace

ESTATISTICAS compara(const IMGGRY& ideal, const IMGGRY& processada, int n) {
  ESTATISTICAS e{.nl = ideal.nl, .nc = ideal.nc, .n = n};
  visitaTrechos(ideal, processada, n,
                [&](const BYTE* i, const BYTE* p, int pixels) { somaTrecho(i, p, pixels, e); });

  // These terms are rounded as they are added, so their order shows: one by one, then.
  std::array<double, 256> dispersao;
  for (int d = 0; d < 256; ++d) dispersao[d] = (d - e.mae()) * (d - e.mae());
  visitaTrechos(ideal, processada, n, [&](const BYTE* i, const BYTE* p, int pixels) {
    double soma = e.somaDispersao;
    for (int c = 0; c < pixels; ++c) soma += dispersao[std::abs(i[c] - p[c])];
    e.somaDispersao = soma;
  });
  return e;
}

}  // namespace marveth
