/*
 * Carries a tree and its window to and from a file, and checks on reading that the links keep to
 * the post-order.
 */
#include "programs/ferrith/rzf.h"

#include "programs/common/filtro.h"

namespace ferrith {

void ImpRzf(const ARVORE& arvore, const VETOR<PONTO>& janela, const char* nome) {
  ImpListas<NODO>({janela.v, janela.v + janela.n}, {arvore.v, arvore.v + arvore.n}, nome, TAMBUF);
}

void LeRzf(ARVORE& arvore, VETOR<PONTO>& janela, const char* nome) {
  LEITOR_DE_FILTRO leitor(nome, TAMBUF);
  const int entradas = leitor.leContagem(0);
  leitor.leLista(entradas, [&] {
    janela.redim(entradas);
    return janela.v;
  });
  leitor.leNodos(arvore);

  for (int i = 0; i < arvore.n; ++i) {
    const NODO nodo = arvore.v[i];
    // Each step to a child lowers the index, so a walk must end. Node 0 can only be a leaf.
    leitor.exige(nodo.folha() || (nodo.l >= 0 && nodo.l < i && nodo.r >= 0 && nodo.r < i));
  }
}

}  // namespace ferrith
