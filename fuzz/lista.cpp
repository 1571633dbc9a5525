// Ferrith's window list, and a tree built with it, which Quillon's reader must accept.
#include "fuzz/apoio.h"
#include "programs/ferrith/amostras.h"
#include "programs/ferrith/arvore.h"
#include "programs/ferrith/janela.h"
#include "programs/ferrith/rzf.h"
#include "programs/toskar/ee.h"

void Exercita(std::string_view bytes) {
  using namespace ferrith;
  const char* nome = Grava(bytes);
  Tenta([nome] { toskar::EE().LeJanela(nome); });
  LeJanela(nome);
  AX = Pontilhado();
  AY = Amostra();
  NNodesLeaf = 1;
  Garante(Tenta([] {
    listaAmostras();
    constroiArvore();
    ImpFiltro(&filtro, "output");
    libera(filtro.v);
    LeRzf(filtro, janela, "output");
  }));
  libera(filtro.v);
  libera(amostras);
}
