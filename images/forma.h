// The shape that IMGBIN shares with the other planar classes: the rules of position, and one
// block of storage with a table of its rows.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <type_traits>

#include "support/erro.h"
#include "support/memoria.h"
#include "support/tipos.h"

/// The pixel count of a size: 0 whenever a side is below 1.
constexpr std::int64_t NumeroDePixels(std::int64_t nl, std::int64_t nc) {
  return nl < 1 || nc < 1 ? 0 : nl * nc;
}

/// The pixel count of an image. No image has more than an int can count.
template <class IMG>
int NumeroDePixels(const IMG& img) {
  return static_cast<int>(NumeroDePixels(img.nl, img.nc));
}

/// The rows that have storage: none in an empty image, whatever its nl says.
template <class IMG>
int LinhasComPixels(const IMG& img) {
  return NumeroDePixels(img) > 0 ? img.nl : 0;
}

/// Whether two images have the same rows and columns.
template <class A, class B>
bool MesmoTamanho(const A& a, const B& b) {
  return a.nl == b.nl && a.nc == b.nc;
}

/// Whether a position lies inside an image. It is wide, so that sums cannot overflow on the way.
template <class IMG>
bool Dentro(const IMG& img, std::int64_t l, std::int64_t c) {
  return l >= 0 && l < img.nl && c >= 0 && c < img.nc;
}

/// A position that is outside every image, and so reaches the background.
inline constexpr PONTO FORA{-1, -1};

/// The position at an offset from another, or FORA when it lies outside the image.
template <class IMG>
PONTO Desloca(const IMG& img, PONTO posicao, PONTO deslocamento) {
  const std::int64_t l = std::int64_t{posicao.l} + deslocamento.l;
  const std::int64_t c = std::int64_t{posicao.c} + deslocamento.c;
  return Dentro(img, l, c) ? PONTO{static_cast<int>(l), static_cast<int>(c)} : FORA;
}

/// The position that an access mode gives to (l, c), or the end through Erro.
///
///   0 or 'n'  outside is the background     3 or 'r'  the image repeats
///   1 or 'x'  outside is the nearest pixel  4 or 'c'  like 'n', counting from the centre
///   2 or 'e'  outside is an error
template <class IMG>
PONTO Posiciona(const IMG& img, int l, int c, char acesso) {
  const auto repete = [](int i, int lado) { return i % lado < 0 ? i % lado + lado : i % lado; };
  const bool vazia = NumeroDePixels(img) == 0;
  switch (acesso) {
    case 0:
    case 'n': return {l, c};
    case 1:
    case 'x':
      return vazia ? FORA : PONTO{std::clamp(l, 0, img.nl - 1), std::clamp(c, 0, img.nc - 1)};
    case 2:
    case 'e':
      if (!Dentro(img, l, c)) Erro("Indice invalido");
      return {l, c};
    case 3:
    case 'r': return vazia ? FORA : PONTO{repete(l, img.nl), repete(c, img.nc)};
    case 4:
    case 'c': return Desloca(img, {img.lc, img.cc}, {l, c});
    default: Erro("Erro: Modo de acesso invalido");
  }
}

/// The elements of storage in a size: words for IMGBIN, pixels for the others.
template <class IMG>
std::int64_t NumeroDeElementos(std::int64_t nl, int nc) {
  return NumeroDePixels(nl, IMG::elementosPorLinha(nc));
}

/// Gives an image a size, its centre and new storage; false when the storage cannot be had.
template <class IMG>
bool AlocaLinhas(IMG& img, int nl, int nc) {
  using ELEMENTO = std::remove_pointer_t<decltype(img.dados)>;
  img.nl = nl;
  img.nc = nc;
  img.lc = static_cast<int>((std::int64_t{nl} - 1) / 2);
  img.cc = static_cast<int>((std::int64_t{nc} - 1) / 2);
  img.dados = nullptr;
  img.lin = nullptr;
  if (nl < 1 || nc < 1) return true;
  if (NumeroDePixels(nl, nc) > INTMAX) return false;

  img.dados = NovoArranjo<ELEMENTO>(NumeroDeElementos<IMG>(nl, nc));
  if (img.dados == nullptr) return false;
  img.lin = NovoArranjo<ELEMENTO*>(nl);
  if (img.lin == nullptr) return false;
  for (int l = 0; l < nl; ++l) img.lin[l] = img.dados + NumeroDeElementos<IMG>(l, nc);
  return true;
}

/// Releases an image's storage and leaves it 0 by 0, so that no position reaches what is gone.
template <class IMG>
void LiberaLinhas(IMG& img) {
  delete[] img.dados;
  delete[] img.lin;
  img.dados = nullptr;
  img.lin = nullptr;
  img.nl = img.nc = 0;
}

/// Copies background, centre and pixels between two images of one size, or ends through Erro.
template <class IMG>
void CopiaLinhas(IMG& destino, const IMG& origem) {
  if (!MesmoTamanho(destino, origem)) IMG::operacao("copiaDados").falha("Tamanho diferente");
  if (&destino == &origem) return;
  destino.fundo = origem.fundo;
  destino.lc = origem.lc;
  destino.cc = origem.cc;
  std::copy_n(origem.dados, NumeroDeElementos<IMG>(origem.nl, origem.nc), destino.dados);
}

/// Gives the pixels the listed values, row by row, or ends through Erro if they are too few.
template <class IMG, class VALOR>
void DistribuiValores(IMG& img, std::initializer_list<VALOR> valores) {
  if (std::ssize(valores) < NumeroDePixels(img)) IMG::operacao("preenche").falha("Faltam valores");
  for (int k = 0; k < NumeroDePixels(img); ++k) {
    img(k / img.nc, k % img.nc) = static_cast<typename IMG::PIXEL>(valores.begin()[k]);
  }
}

/// Turns an image upside down.
template <class IMG>
void InverteLinhas(IMG& img) {
  const int elementos = IMG::elementosPorLinha(img.nc);
  for (int l = 0; l < LinhasComPixels(img) / 2; ++l) {
    std::swap_ranges(img.lin[l], img.lin[l] + elementos, img.lin[img.nl - 1 - l]);
  }
}
