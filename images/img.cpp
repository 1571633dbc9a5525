/*
 * Loads an image from one record and saves it as one, for the three pixel types instantiated at
 * the end, leaving the layout to LeRegistro and ImpRegistro.
 */
#include "images/img.h"

template <class T>
void IMAGEM<T>::LeImg(const char* nome) requires UM_DE<T, SHT, FLT, CPX> {
  const OPERACAO leitura = operacao("LeImg");
  ARQUIVO arquivo(nome, ARQUIVO::LEITURA, RegrasDeBinario(leitura));
  LeRegistro(arquivo, *this, leitura, "Formato incorreta", FIM_INESPERADO);
}

template <class T>
void IMAGEM<T>::ImpImg(const char* nome) const requires UM_DE<T, SHT, FLT, CPX> {
  const OPERACAO escrita = operacao("ImpImg");
  // The sides are checked before the file is opened for writing, since ImpRegistro relies on none
  // being negative.
  ExigeLados(*this, INTMAX, escrita, nome);
  ARQUIVO arquivo(nome, ARQUIVO::ESCRITA, RegrasDeBinario(escrita));
  ImpRegistro(arquivo, *this);
  arquivo.fecha();
}

template void IMAGEM<SHT>::LeImg(const char*);
template void IMAGEM<FLT>::LeImg(const char*);
template void IMAGEM<CPX>::LeImg(const char*);
template void IMAGEM<SHT>::ImpImg(const char*) const;
template void IMAGEM<FLT>::ImpImg(const char*) const;
template void IMAGEM<CPX>::ImpImg(const char*) const;
