/*
 * Collapses each run of rows with the same pattern into a single row, whose gray is picked by one
 * of three rules. The table must already be sorted by pattern and then by gray: reduz finds a run
 * by comparing each row with the run's first, and moda needs equal grays side by side.
 */
#include "programs/toskar/reducao.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <span>

#include "programs/toskar/tabela.h"

namespace toskar {
namespace {

// The grays of one pattern, in ascending order.
using CINZAS = std::span<const BYTE>;

BYTE media(CINZAS cinzas) {
  const auto soma = std::accumulate(cinzas.begin(), cinzas.end(), std::int64_t{0});
  return DBLtoGRY(static_cast<double>(soma) / static_cast<double>(cinzas.size()));
}

BYTE moda(CINZAS cinzas) {
  BYTE melhor = cinzas[0];
  int maiorSerie = 1;
  int serie = 1;
  for (std::size_t k = 1; k < cinzas.size(); ++k) {
    serie = cinzas[k] == cinzas[k - 1] ? serie + 1 : 1;
    // Strictly greater, so the earlier and darker series keeps a tie: 3 3 7 7 gives 3.
    if (serie > maiorSerie) {
      maiorSerie = serie;
      melhor = cinzas[k];
    }
  }
  return melhor;
}

BYTE maioriaDosBits(CINZAS cinzas) {
  int resultado = 0;
  for (int bit = 1; bit <= 0x80; bit <<= 1) {
    const auto acesos = std::ranges::count_if(cinzas, [bit](BYTE g) { return (g & bit) != 0; });
    // A strict majority despite the integer division: 2 of 4 leaves the bit clear, 2 of 3 sets it.
    if (acesos > std::ssize(cinzas) / 2) resultado |= bit;
  }
  return static_cast<BYTE>(resultado);
}

void reduz(BYTE (*escolheCinza)(CINZAS)) {
  const int amostras = dat.n - 1;
  int saida = 0;
  for (int i = 0, j = 0; i < amostras; i = j) {
    for (j = i + 1; j < amostras && comparapad(i, j) == 0;) ++j;
    if (j - i > 1) dat.y[i] = escolheCinza({dat.y + i, dat.y + j});
    // saida never passes i, so no row is overwritten before it has been read.
    copialin(saida++, i);
  }
  dat.realoca(saida);
}

}  // namespace

void escolheav() { reduz(media); }

void escolhemo() { reduz(moda); }

void escolhebi() { reduz(maioriaDosBits); }

}  // namespace toskar
