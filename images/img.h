// The IMG record: an image just as it lies in memory. An IMG file holds one, a 3-D file many.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "images/bloco.h"
#include "images/imagem.h"
#include "support/arquivo.h"

/// The eight bytes that begin a record or a 3-D file: a class name, an asterisk and a Ctrl-Z.
struct MAGICA {
  std::array<char, 8> texto;

  /// The magic text of the class of that family and pixel type.
  template <class T>
  static MAGICA de(const char* familia) {
    MAGICA magica{};
    (NomeDaClasse<T>(familia) + "*\x1A").copy(magica.texto.data(), magica.texto.size());
    return magica;
  }

  /// The last byte is written but never looked at.
  bool operator==(const MAGICA& outra) const {
    return std::equal(texto.begin(), texto.end() - 1, outra.texto.begin());
  }
};

/// What stands before the pixels of a record.
struct CABECALHO_IMG {
  MAGICA magica;
  int bytesPorPixel;
  int nl, nc, lc, cc;
};
static_assert(sizeof(CABECALHO_IMG) == 28);

/// Reads a record, or fails for one of two reasons: a wrong header, or too few pixels.
template <class T>
void LeRegistro(ARQUIVO& arquivo, IMAGEM<T>& img, const OPERACAO& operacao, const char* formato,
                const char* fim) {
  CABECALHO_IMG cabecalho;
  if (!arquivo.le(&cabecalho) || cabecalho.magica != MAGICA::de<T>("IMG") ||
      cabecalho.bytesPorPixel != sizeof(T) || cabecalho.nl < 0 || cabecalho.nc < 0) {
    operacao.falha(formato);
  }
  LeBloco(arquivo, img, cabecalho.nl, cabecalho.nc, operacao, fim);
  img.lc = cabecalho.lc;
  img.cc = cabecalho.cc;
}

/// Writes the record of an image that has no negative side.
template <class T>
void ImpRegistro(ARQUIVO& arquivo, const IMAGEM<T>& img) {
  const CABECALHO_IMG cabecalho{MAGICA::de<T>("IMG"), sizeof(T), img.nl, img.nc, img.lc, img.cc};
  arquivo.escreve(&cabecalho);
  arquivo.escreve(img.dados, NumeroDePixels(img));
}
