// The planar image of halftones.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "images/conversao.h"
#include "images/forma.h"
#include "images/tracos.h"

/// A reference to one bit of a word.
struct REFBIT {
  std::uint32_t* palavra;  ///< The word that holds the bit.
  std::uint32_t mascara;   ///< The bit's place in it.

  REFBIT(std::uint32_t* onde, std::uint32_t bit) : palavra(onde), mascara(bit) {}
  REFBIT(const REFBIT&) = default;

  operator bool() const { return (*palavra & mascara) != 0; }

  REFBIT& operator=(bool v) {
    *palavra = v ? *palavra | mascara : *palavra & ~mascara;
    return *this;
  }

  /// Copies the bit, as any reference would.
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): a bit may well be given its own value.
  REFBIT& operator=(const REFBIT& outro) { return *this = static_cast<bool>(outro); }
};

/// An image of one bit per pixel, 1 being white. Its members mean what those of IMAGEM mean.
///
/// Each row fills whole words, with the leftmost pixel in the most significant bit. The bits
/// beyond the last column belong to no pixel.
struct IMGBIN {
  using PIXEL = bool;

  std::uint32_t* dados = nullptr;  ///< All words, row by row.
  std::uint32_t** lin = nullptr;   ///< Where each row begins.
  std::uint32_t fundo = 1;         ///< Bit 0 is the background, which starts white.
  int nl = 0;                      ///< Rows.
  int nc = 0;                      ///< Columns.
  int npl = 0;                     ///< Words in a row.
  int ntot = 0;                    ///< Words in the image.
  int lc = 0;                      ///< The centre's row.
  int cc = 0;                      ///< The centre's column.

  /// An empty image.
  IMGBIN() = default;

  /// A black image.
  IMGBIN(int linhas, int colunas) : IMGBIN() { aloca(linhas, colunas); }

  /// An image of one value.
  IMGBIN(int linhas, int colunas, bool v) : IMGBIN(linhas, colunas) { preenche(v); }

  /// An image of the listed values, row by row; any but 0 is white.
  template <class... VALORES>
  IMGBIN(int linhas, int colunas, bool primeiro, bool segundo, VALORES... outros)
      : IMGBIN(linhas, colunas) {
    DistribuiValores(*this, {primeiro, segundo, static_cast<bool>(outros)...});
  }

  IMGBIN(const IMGBIN& origem) : IMGBIN() { *this = origem; }

  /// An image converted from another class.
  template <CONVERSIVEL_EM<bool> ORIGEM>
  explicit IMGBIN(const ORIGEM& origem) : IMGBIN() {
    *this = origem;
  }

  ~IMGBIN() { desaloca(); }

  IMGBIN& operator=(const IMGBIN& origem);

  /// Takes the size, background and pixels of an image of another class, but not its centre.
  template <CONVERSIVEL_EM<bool> ORIGEM>
  IMGBIN& operator=(const ORIGEM& origem) {
    redim(origem.nl, origem.nc);
    converte(origem);
    return *this;
  }

  /// Sets size and centre, whitens the background and allocates. Earlier storage is not released.
  void aloca(int linhas, int colunas);

  /// Releases the storage.
  void desaloca();

  /// Releases the storage and allocates anew; no pixel is kept.
  void redim(int linhas, int colunas);

  /// Copies background, centre and words from an image of the same size.
  void copiaDados(const IMGBIN& origem) { CopiaLinhas(*this, origem); }

  /// Converts background and pixels from an image of another class, keeping this size.
  template <CONVERSIVEL_EM<bool> ORIGEM>
  void converte(const ORIGEM& origem) {
    ConverteImagem(*this, origem);
  }

  /// Sets every pixel, but not the background.
  void preenche(bool v);

  /// The pixel at a position, or the background outside.
  REFBIT operator()(int l, int c) {
    return Dentro(*this, l, c) ? REFBIT(&lin[l][c >> 5], mascara(c)) : REFBIT(&fundo, 1);
  }
  bool operator()(int l, int c) const {
    return (Dentro(*this, l, c) ? lin[l][c >> 5] & mascara(c) : fundo & 1) != 0;
  }
  REFBIT operator()(PONTO p) { return (*this)(p.l, p.c); }
  bool operator()(PONTO p) const { return (*this)(p.l, p.c); }

  /// The pixel that an access mode chooses; Posiciona lists the modes.
  REFBIT operator()(int l, int c, char acesso) { return (*this)(Posiciona(*this, l, c, acesso)); }
  bool operator()(int l, int c, char acesso) const {
    return (*this)(Posiciona(*this, l, c, acesso));
  }

  /// Reads a text matrix.
  void LeTxt(const char* nome);
  /// Writes a text matrix.
  void ImpTxt(const char* nome) const;

  /// Reads an uncompressed 1-bit BMP file; the brighter palette entry becomes white.
  void LeBmp(const char* nome);
  /// Writes an uncompressed 1-bit BMP file.
  void ImpBmp(const char* nome) const;

  /// The words in a row of that many columns.
  static int elementosPorLinha(int colunas) { return colunas < 1 ? 0 : (colunas - 1) / 32 + 1; }

  /// The place of a column's pixel within its word.
  static std::uint32_t mascara(int c) { return 0x80000000U >> (c & 31); }

  /// A member of this class, as its messages name it.
  static OPERACAO operacao(const char* membro) { return Operacao<bool>("IMG", membro); }
};

/// Writes the text of ImpTxt, but with nothing between the bits of a row.
std::ostream& operator<<(std::ostream& saida, const IMGBIN& img);
