// The planar images with whole pixels. Halftones, packed in bits, are in imgbin.h.
#pragma once

#include <algorithm>
#include <concepts>
#include <iosfwd>
#include <type_traits>

#include "images/conversao.h"
#include "images/forma.h"
#include "images/pixel.h"
#include "images/tracos.h"

/// A rectangle of pixels with a centre, and a background that stands for all around it.
///
/// An image with a side below 1 is empty: it has no storage, and every position is outside.
/// Readers replace the whole image. Every failure ends through Erro.
template <class T>
struct IMAGEM {
  using PIXEL = T;

  T* dados = nullptr;  ///< All pixels, row by row.
  T** lin = nullptr;   ///< Where each row begins: pixel (l, c) is lin[l][c].
  T fundo{};           ///< What is read, and written, at any position outside.
  int nl = 0;          ///< Rows.
  int nc = 0;          ///< Columns.
  int lc = 0;          ///< The centre's row.
  int cc = 0;          ///< The centre's column.

  /// An empty image.
  IMAGEM() = default;

  /// An image whose pixels have no values yet (complex ones are 0).
  IMAGEM(int linhas, int colunas) : IMAGEM() { aloca(linhas, colunas); }

  /// An image of one value.
  IMAGEM(int linhas, int colunas, T v) : IMAGEM(linhas, colunas) { preenche(v); }

  /// An image of the listed values, row by row. Integer pixels keep their low bits.
  template <class... VALORES>
  requires(std::is_arithmetic_v<T> && sizeof...(VALORES) >= 2)
      IMAGEM(int linhas, int colunas, VALORES... valores)
      : IMAGEM(linhas, colunas) {
    using VALOR = std::conditional_t<std::integral<T>, int, double>;
    DistribuiValores(*this, {static_cast<VALOR>(valores)...});
  }

  IMAGEM(const IMAGEM& origem) : IMAGEM() { *this = origem; }

  /// An image converted from another class.
  template <CONVERSIVEL_EM<T> ORIGEM>
  explicit IMAGEM(const ORIGEM& origem) : IMAGEM() {
    *this = origem;
  }

  ~IMAGEM() { desaloca(); }

  IMAGEM& operator=(const IMAGEM& origem) {
    if (this != &origem) {
      redim(origem.nl, origem.nc);
      copiaDados(origem);
    }
    return *this;
  }

  /// Takes the size, background and pixels of an image of another class, but not its centre.
  template <CONVERSIVEL_EM<T> ORIGEM>
  IMAGEM& operator=(const ORIGEM& origem) {
    redim(origem.nl, origem.nc);
    converte(origem);
    return *this;
  }

  /// Sets size and centre, clears the background and allocates. Earlier storage is not released.
  void aloca(int linhas, int colunas) {
    fundo = T{};
    if (!AlocaLinhas(*this, linhas, colunas)) operacao("aloca").falha("Falta memoria");
  }

  /// Releases the storage.
  void desaloca() { LiberaLinhas(*this); }

  /// Releases the storage and allocates anew; no pixel is kept.
  void redim(int linhas, int colunas) {
    desaloca();
    aloca(linhas, colunas);
  }

  /// Copies background, centre and pixels from an image of the same size.
  void copiaDados(const IMAGEM& origem) { CopiaLinhas(*this, origem); }

  /// Converts background and pixels from an image of another class, keeping this size.
  template <CONVERSIVEL_EM<T> ORIGEM>
  void converte(const ORIGEM& origem) {
    ConverteImagem(*this, origem);
  }

  /// Sets every pixel, but not the background.
  void preenche(T v) { std::fill_n(dados, NumeroDePixels(*this), v); }

  /// The pixel at a position, or the background outside.
  T& operator()(int l, int c) { return Dentro(*this, l, c) ? lin[l][c] : fundo; }
  const T& operator()(int l, int c) const { return Dentro(*this, l, c) ? lin[l][c] : fundo; }
  T& operator()(PONTO p) { return (*this)(p.l, p.c); }
  const T& operator()(PONTO p) const { return (*this)(p.l, p.c); }

  /// The pixel that an access mode chooses; Posiciona lists the modes.
  T& operator()(int l, int c, char acesso) { return (*this)(Posiciona(*this, l, c, acesso)); }
  const T& operator()(int l, int c, char acesso) const {
    return (*this)(Posiciona(*this, l, c, acesso));
  }

  /// Reads a text matrix.
  void LeTxt(const char* nome);
  /// Writes a text matrix.
  void ImpTxt(const char* nome) const;

  /// Reads a TGA file of this class's own kind: 8-bit gray, or 24-bit colour.
  void LeTga(const char* nome) requires UM_DE<T, BYTE, COR>;
  /// Reads a colour-mapped TGA file through its palette.
  void LeTgaP(const char* nome) requires UM_DE<T, BYTE, COR>;
  /// Reads the palette indices of a colour-mapped TGA file.
  void LeTgaI(const char* nome) requires UM_DE<T, BYTE>;
  /// Writes an 8-bit gray TGA file, clamping 16-bit values.
  void imp(const char* nome) const requires UM_DE<T, BYTE, SHT>;
  /// Writes a 24-bit colour TGA file.
  void ImpTga(const char* nome) const requires UM_DE<T, COR>;

  /// Reads an IMG file.
  void LeImg(const char* nome) requires UM_DE<T, SHT, FLT, CPX>;
  /// Writes an IMG file, which keeps the centre and every bit of every pixel.
  void ImpImg(const char* nome) const requires UM_DE<T, SHT, FLT, CPX>;

  /// The elements of storage in a row of that many columns.
  static int elementosPorLinha(int colunas) { return colunas; }

  /// A member of this class, as its messages name it.
  static OPERACAO operacao(const char* membro) { return Operacao<T>("IMG", membro); }
};

using IMGGRY = IMAGEM<BYTE>;  ///< A gray image.
using IMGCOR = IMAGEM<COR>;   ///< A colour image.
using IMGSHT = IMAGEM<SHT>;   ///< A signed 16-bit image.
using IMGFLT = IMAGEM<FLT>;   ///< A floating-point image.
using IMGCPX = IMAGEM<CPX>;   ///< A complex image.

/// Writes the text of ImpTxt, in the stream's own formats.
template <class T>
std::ostream& operator<<(std::ostream& saida, const IMAGEM<T>& img);
