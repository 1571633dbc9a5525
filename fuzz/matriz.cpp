// Toskar's window matrix, and a tree built with it, which Wenlo's reader must accept.
#include "fuzz/apoio.h"
#include "images/learq.h"
#include "programs/toskar/arvore.h"
#include "programs/toskar/janela.h"
#include "programs/toskar/ordenacao.h"
#include "programs/toskar/reducao.h"
#include "programs/toskar/sqf.h"
#include "programs/toskar/tabela.h"

void Exercita(std::string_view bytes) {
  using namespace toskar;
  LeArq(E, Grava(bytes));
  preparaJanela();
  AX = Pontilhado();
  AY = Amostra();
  Garante(Tenta([] {
    preencheTabela();
    ordena(0, dat.n - 2);
    escolheav();
    constroiArvore();
    ImpFiltro(filtro, janela, "output");
    libera(filtro.v);
    LeFiltro(filtro, janela, "output");
  }));
  libera(filtro.v);
  dat.realoca(0);
}
