/*
 * Writes a tree with its peepholes to a filter file and reads the pair back, refusing nodes that
 * would lead a walk outside the arrays or round in a loop.
 */
#include "programs/toskar/sqf.h"

#include "programs/common/filtro.h"

namespace toskar {
namespace {

constexpr int TAMANHO_DO_BUFFER = 30000;

}  // namespace

void ImpFiltro(const ARVSEQ& arvore, const EE& janela, const char* nome) {
  ImpListas<NODOSEQ>({janela.p, janela.p + janela.n}, {arvore.v, arvore.v + arvore.n}, nome,
                     TAMANHO_DO_BUFFER);
}

void LeFiltro(ARVSEQ& arvore, EE& janela, const char* nome) {
  LEITOR_DE_FILTRO leitor(nome, TAMANHO_DO_BUFFER);
  const int n = leitor.leContagem(0);
  // Checked before the list is read, because its entries go straight into janela.p.
  if (n > MAXIMO_DE_PONTOS) RecusaJanela();
  leitor.leLista(n, [&] { return janela.p; });
  janela.n = n;
  leitor.leNodos(arvore);

  // Both children lie further on, and inside the array: i + 1 <= r < arvore.n.
  for (int i = 0; i < arvore.n; ++i) {
    // The last node can only pass as a leaf, since no r lies between n - 1 and n.
    const NODOSEQ nodo = arvore.v[i];
    leitor.exige(nodo.folha() || (nodo.v() < n && i < nodo.r() && nodo.r() < arvore.n));
  }
}

}  // namespace toskar
