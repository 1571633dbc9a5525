// A radix sort in place, from the most significant digit. Rows that compare equal are equal in
// every bit, so it leaves the same table as any other sort.
#include "programs/toskar/ordenacao.h"

#include <algorithm>
#include <array>
#include <bit>

#include "programs/toskar/tabela.h"

namespace toskar {
namespace {

constexpr int BITS_DO_CINZA = 8;
constexpr int MAXIMO_DE_BITS = 8;  // In a digit.
constexpr int POUCAS_LINHAS = 16;  // Insertion sorts this many sooner than buckets do.

// Where each bucket's rows begin, or end.
using LIMITES = std::array<int, 1 << MAXIMO_DE_BITS>;

void ordenaPorInsercao(int inicio, int fim) {
  for (int i = inicio + 1; i < fim; ++i) {
    copialin(pivo, i);
    int j = i;
    for (; j > inicio && comparalin(pivo, j - 1) < 0; --j) copialin(j, j - 1);
    copialin(j, pivo);
  }
}

// Orders rows by one digit, and tells where the rows of each of its values end.
template <int NW, class DIGITO>
void distribui(LINHAS<NW> linhas, int inicio, int fim, int baldes, DIGITO digito, LIMITES& fins) {
  std::fill_n(fins.begin(), baldes, 0);
  for (int i = inicio; i < fim; ++i) ++fins[digito(i)];
  LIMITES vagas;
  for (int b = 0, soma = inicio; b < baldes; ++b) {
    vagas[b] = soma;
    fins[b] = soma += fins[b];
  }

  // Each swap settles one row for good. The row that it displaces waits for the next sweep, so
  // that no swap has to wait for the one before.
  for (int pendentes = fim - inicio; pendentes > 0;) {
    for (int b = 0; b < baldes; ++b) {
      pendentes -= fins[b] - vagas[b];
      for (int i = vagas[b]; i < fins[b]; ++i) linhas.troca(i, vagas[digito(i)]++);
    }
  }
}

// Sorts rows whose patterns agree in all but that many of their lowest bits.
template <int NW>
void ordenaPorDigitos(LINHAS<NW> linhas, int inicio, int fim, int bits) {
  if (fim - inicio <= POUCAS_LINHAS) return ordenaPorInsercao(inicio, fim);
  LIMITES fins;
  if (bits == 0) {
    const auto cinza = [=](int i) { return linhas.y[i]; };
    return distribui(linhas, inicio, fim, 1 << BITS_DO_CINZA, cinza, fins);
  }

  // A digit stays within one word, and has no more values than there are rows.
  const int palavra = (bits - 1) / 32;
  const int largura = std::min({MAXIMO_DE_BITS, bits - 32 * palavra,
                                static_cast<int>(std::bit_width<unsigned>(fim - inicio)) - 1});
  const int restantes = bits - largura;
  const int baldes = 1 << largura;
  const auto digito = [=](int i) {
    return linhas.padrao(i)[palavra] >> restantes % 32 & (baldes - 1);
  };
  distribui(linhas, inicio, fim, baldes, digito, fins);
  for (int b = 0; b < baldes; inicio = fins[b++]) {
    if (fins[b] - inicio > 1) ordenaPorDigitos(linhas, inicio, fins[b], restantes);
  }
}

}  // namespace

void ordena(int lo, int hi) {
  pivo = dat.n - 1;
  comLinhas([=](auto linhas) { ordenaPorDigitos(linhas, lo, hi + 1, dat.nb); });
}

}  // namespace toskar
