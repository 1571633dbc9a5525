#include "images/imgbin.h"

#include <algorithm>

IMGBIN& IMGBIN::operator=(const IMGBIN& origem) {
  if (this != &origem) {
    redim(origem.nl, origem.nc);
    copiaDados(origem);
  }
  return *this;
}

void IMGBIN::aloca(int linhas, int colunas) {
  (*this)(FORA) = true;
  if (!AlocaLinhas(*this, linhas, colunas)) operacao("aloca").falha("falta memoria");
  npl = elementosPorLinha(nc);
  ntot = LinhasComPixels(*this) * npl;
  // Writing a pixel reads its word, and the bits beyond the last column end up in BMP files.
  std::fill_n(dados, ntot, 0);
}

void IMGBIN::desaloca() {
  LiberaLinhas(*this);
  npl = ntot = 0;
}

void IMGBIN::redim(int linhas, int colunas) {
  desaloca();
  aloca(linhas, colunas);
}

void IMGBIN::preenche(bool v) {
  for (int l = 0; l < LinhasComPixels(*this); ++l) {
    for (int c = 0; c < nc; ++c) (*this)(l, c) = v;
  }
}
