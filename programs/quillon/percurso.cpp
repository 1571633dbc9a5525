#include "programs/quillon/percurso.h"

#include <cstddef>
#include <span>
#include <vector>

#include "programs/common/aplicacao.h"
#include "programs/ferrith/rzf.h"
#include "programs/quillon/globais.h"

namespace quillon {
namespace {

using ferrith::NODO;

// The tree, for a run of pixels in the core: there each entry lies at a fixed distance in memory.
struct GUIA {
  const BYTE* pixels;
  const std::ptrdiff_t* saltos;
  const NODO* nos = filtro.v;

  static unsigned raiz() { return filtro.n - 1; }
  bool folha(unsigned no) const { return nos[no].folha(); }
  BYTE cinza(unsigned no) const { return static_cast<BYTE>(nos[no].l); }
  unsigned filho(unsigned no, unsigned pixel) const {
    const int branco = pixels[pixel + saltos[nos[no].e]] & 1;
    return FilhoSemDesvio(branco, nos[no].l, nos[no].r);
  }
};

// The core for the entries that the tree tests. A tree that names a missing entry has none, so
// that percorre, which checks each entry, is the one to meet it.
MIOLO mioloDaArvore() {
  MIOLO miolo(QX.nl, QX.nc);
  for (const NODO& nodo : std::span(filtro.v, filtro.n)) {
    if (nodo.folha()) continue;
    if (nodo.e < 0 || nodo.e >= janela.n) return {0, 0};
    miolo.inclui(janela(nodo.e).l, janela(nodo.e).c);
  }
  return miolo;
}

}  // namespace

void LeFiltro(ferrith::ARVORE* arvore, const char* nome) { ferrith::LeRzf(*arvore, janela, nome); }

BYTE pixq(int i, int j, int e) { return QX(Desloca(QX, {i, j}, janela(e))); }

BYTE pixp(int i, int j) { return QP(i, j); }

BYTE percorre(int i, int j) {
  const NODO* nodo = &filtro.v[filtro.n - 1];
  while (!nodo->folha()) nodo = &filtro.v[pixq(i, j, nodo->e) == 0 ? nodo->l : nodo->r];
  return static_cast<BYTE>(nodo->l);
}

void aplica() {
  std::vector<std::ptrdiff_t> saltos{0};  // The e of a leaf, -1, reads the pixel itself.
  for (int e = 0; e < janela.n; ++e) {
    saltos.push_back(std::ptrdiff_t{janela(e).l} * QX.nc + janela(e).c);
  }
  PreencheComProgresso(QP, mioloDaArvore(), percorre, [&](int l, int c, int n, BYTE* cinzas) {
    CaminhaEmLote(GUIA{QX.lin[l] + c, saltos.data() + 1}, n, cinzas);
  });
}

}  // namespace quillon
