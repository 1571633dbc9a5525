#include "programs/ferrith/amostras.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "programs/common/construcao.h"
#include "support/memoria.h"

namespace ferrith {
namespace {

// Halves go down.
int media(int a, int b) {
  const int n = b - a + 1;
  std::int64_t soma = 0;
  for (int k = a; k <= b; ++k) soma += pixy(k);
  return static_cast<int>((soma + (n - 1) / 2) / n);
}

std::array<int, 256> histograma(int a, int b) {
  std::array<int, 256> contas{};
  for (int k = a; k <= b; ++k) ++contas[pixy(k)];
  return contas;
}

// Ties go to the darkest.
int moda(int a, int b) {
  const auto contas = histograma(a, b);
  return static_cast<int>(std::ranges::max_element(contas) - contas.begin());
}

// The darkest gray with the least sum of absolute errors. That sum falls for as long as more
// samples lie above the gray than at or below it, so this is the lower median.
int mediana(int a, int b) {
  const auto contas = histograma(a, b);
  int cinza = 0;
  for (int ateAqui = contas[0]; ateAqui < b - a + 1 - ateAqui;) ateAqui += contas[++cinza];
  return cinza;
}

}  // namespace

void listaAmostras() {
  nl = AX.nl;
  nc = AX.nc;
  namostras = nl * nc;
  amostras = static_cast<PONTO*>(aloca(std::int64_t{sizeof(PONTO)} * namostras));
  for (int i = 0; i < nl; ++i) {
    for (int j = 0; j < nc; ++j) amostras[i * nc + j] = {i, j};
  }
}

bool mesmoCinza(int a, int b) {
  for (int k = a + 1; k <= b; ++k) {
    if (pixy(k) != pixy(a)) return false;
  }
  return true;
}

int particiona(int a, int b, int e) {
  const int brancas = PretosPrimeiro(
      a, b, [e](int k) { return pixx(k, e) == 0; },
      [](int i, int j) { std::swap(amostras[i], amostras[j]); });
  return brancas == a || brancas > b ? -1 : brancas;
}

int criafolha(int a, int b) {
  const int cinza = modo == 'm' ? media(a, b) : modo == 'f' ? moda(a, b) : mediana(a, b);
  return insere(&filtro, NODO::FOLHA, cinza, NODO::FOLHA);
}

}  // namespace ferrith
