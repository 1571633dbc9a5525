/*
 * Builds the tree in preorder by sorting dat in place: a node picks a peephole, its black rows are
 * moved before its white ones, and each part becomes a subtree. Nodes of more than 255 rows go
 * through constroi, which counts afresh and keeps the peepholes tested on the way down at the
 * front of the shared ordem. Smaller ones go through constroiPequena, which derives one child's
 * counts from the other's.
 */
#include "programs/toskar/arvore.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "programs/common/construcao.h"
#include "programs/toskar/contagem.h"
#include "programs/toskar/tabela.h"

namespace toskar {
namespace {

// Makes the node a leaf if its rows all have one gray, and tells whether it did.
bool tentaFolha(int primeira, int ultima, int no) {
  if (!iguais(primeira, ultima)) return false;
  filtro.v[no] = NODOSEQ::de(dat.y[primeira], NODOSEQ::FOLHA);
  return true;
}

template <int NW>
int particionaLinhas(LINHAS<NW> linhas, int primeira, int ultima, int k) {
  return PretosPrimeiro(
      primeira, ultima, [=](int i) { return bitDoPadrao(linhas.padrao(i), k) == 0; },
      [=](int i, int j) { linhas.troca(i, j); });
}

// How many rows are white at each peephole, in one pass.
template <int NW>
auto contaBrancos(LINHAS<NW> linhas, int primeira, int ultima) {
  std::array<int, 32 * MAXIMO_DE_PALAVRAS> brancos{};
  for (int i = primeira, n = 0; i <= ultima; i += n) {
    // A CONTAGEM holds bytes, so a large node is counted in slices and summed in ints: 600 rows as
    // 255, 255 and 90.
    n = std::min(LINHAS_POR_CONTAGEM, ultima - i + 1);
    const auto parte = CONTAGEM(linhas, i, i + n - 1).brancos();
    std::transform(parte.begin(), parte.end(), brancos.begin(), brancos.begin(), std::plus());
  }
  return brancos;
}

// What constroi does, for a node of so few rows that its counts fit in bytes.
//
// It needs no ordem: the rows agree on every peephole tested so far, so those have the worst
// imbalance of all, and some other peephole separates two of the patterns.
template <int NW>
void constroiPequena(LINHAS<NW> linhas, int primeira, int ultima, int no, CONTAGEM<NW> contagem) {
  if (tentaFolha(primeira, ultima, no)) return;
  const int k = contagem.maisEquilibrado(ultima - primeira + 1);
  const int s = particionaLinhas(linhas, primeira, ultima, k);
  // Only the black rows are counted again. If 90 rows are white at some peephole and 30 of them
  // are in this part, the subtraction leaves 60 for the other.
  const CONTAGEM pretas(linhas, primeira, s - 1);
  contagem -= pretas;

  constroiPequena(linhas, primeira, s - 1, filtro.acrescenta(), pretas);
  const int r = filtro.acrescenta();
  filtro.v[no] = NODOSEQ::de(k, r);
  constroiPequena(linhas, s, ultima, r, contagem);
}

}  // namespace

void constroiArvore() {
  // With at most one leaf a row, a tree has at most 2n - 1 nodes: 9 for 5 rows. The limit on dat.n
  // keeps the doubling within an int.
  filtro.aloca(2 * std::min(dat.n, NODOSEQ::FOLHA));
  constroi(0, dat.n - 1, filtro.acrescenta(), 0);
}

void constroi(int primeira, int ultima, int no, int profundidade) {
  if (ultima - primeira < LINHAS_POR_CONTAGEM) {
    return comLinhas([=](auto linhas) {
      constroiPequena(linhas, primeira, ultima, no, CONTAGEM(linhas, primeira, ultima));
    });
  }
  if (tentaFolha(primeira, ultima, no)) return;
  const int c = escolhe(primeira, ultima, profundidade);
  // In ordem, l is the number of a peephole, not a row offset.
  const int k = ordem.p[c].l;
  adianta(profundidade, c);
  const int s = particiona(primeira, ultima, k);

  // The new node directly follows this one, which is why its index is not stored.
  constroi(primeira, s - 1, filtro.acrescenta(), profundidade + 1);
  const int r = filtro.acrescenta();
  // Written only now, because r depends on the size of the black subtree, and by index, because
  // filtro.v may have moved while that grew.
  filtro.v[no] = NODOSEQ::de(k, r);
  constroi(s, ultima, r, profundidade + 1);
  restaura(profundidade, c);
}

int escolhe(int primeira, int ultima, int profundidade) {
  const auto brancos =
      comLinhas([=](auto linhas) { return contaBrancos(linhas, primeira, ultima); });
  const auto desequilibrioDe = [&](PONTO entrada) {
    const int pretos = ultima - primeira + 1 - brancos[entrada.l];
    return std::abs(pretos - brancos[entrada.l]);
  };
  // The first of equals wins. The rotations keep the untested entries in their order, so this
  // favours the one that stood first in ordem.
  const PONTO* melhor =
      std::ranges::min_element(ordem.p + profundidade, ordem.p + ordem.n, {}, desequilibrioDe);
  return static_cast<int>(melhor - ordem.p);
}

int desequilibrio(int primeira, int ultima, int k) {
  int saldo = 0;
  for (int i = primeira; i <= ultima; ++i) saldo += bitDoPadrao(dat.padrao(i), k) == 1 ? 1 : -1;
  return std::abs(saldo);
}

int particiona(int primeira, int ultima, int k) {
  return comLinhas([=](auto linhas) { return particionaLinhas(linhas, primeira, ultima, k); });
}

bool iguais(int primeira, int ultima) {
  // A single row passes without a comparison, so the recursion ends there at the latest.
  for (int i = primeira + 1; i <= ultima; ++i) {
    if (dat.y[i] != dat.y[primeira]) return false;
  }
  return true;
}

void adianta(int a, int b) {
  // A rotation, not a swap, to keep the others in order: for A B C D, a=1 and b=3 give A D B C.
  if (a < b) std::rotate(ordem.p + a, ordem.p + b, ordem.p + b + 1);
}

void restaura(int a, int b) {
  if (a < b) std::rotate(ordem.p + a, ordem.p + a + 1, ordem.p + b + 1);
}

void showfilt() {
  std::puts("****************** showfilt *********************");
  for (int i = 0; i < filtro.n; ++i) {
    std::printf("i=%d v=%d r=%d\n", i, filtro.v[i].v(), filtro.v[i].r());
  }
  std::putchar('\n');
}

}  // namespace toskar
