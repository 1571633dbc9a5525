// The conversions between planar classes.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "images/forma.h"
#include "images/pixel.h"

/// The function that makes a DESTINO pixel from an ORIGEM pixel. No other pairs convert.
template <class DESTINO, class ORIGEM>
inline constexpr auto CONVERSAO = nullptr;
// clang-format off
template <> inline constexpr auto CONVERSAO<bool, BYTE> = GRYtoBIN;
template <> inline constexpr auto CONVERSAO<bool, COR>  = CORtoBIN;
template <> inline constexpr auto CONVERSAO<bool, FLT>  = FLTtoBIN;
template <> inline constexpr auto CONVERSAO<BYTE, bool> = BINtoGRY;
template <> inline constexpr auto CONVERSAO<BYTE, COR>  = CORtoGRY;
template <> inline constexpr auto CONVERSAO<BYTE, FLT>  = FLTtoGRY;
template <> inline constexpr auto CONVERSAO<BYTE, SHT>  = INTtoGRY;
template <> inline constexpr auto CONVERSAO<COR,  bool> = BINtoCOR;
template <> inline constexpr auto CONVERSAO<COR,  BYTE> = GRYtoCOR;
template <> inline constexpr auto CONVERSAO<COR,  FLT>  = FLTtoCOR;
template <> inline constexpr auto CONVERSAO<SHT,  BYTE> = GRYtoSHT;
template <> inline constexpr auto CONVERSAO<FLT,  bool> = BINtoFLT;
template <> inline constexpr auto CONVERSAO<FLT,  BYTE> = GRYtoFLT;
template <> inline constexpr auto CONVERSAO<FLT,  COR>  = CORtoFLT;
template <> inline constexpr auto CONVERSAO<CPX,  FLT>  = FLTtoCPX;
// clang-format on

/// An image class whose pixels convert into DESTINO pixels.
template <class IMG, class DESTINO>
concept CONVERSIVEL_EM = !std::is_null_pointer_v<decltype(CONVERSAO<DESTINO, typename IMG::PIXEL>)>;

// Each ConverteLinha converts the start of a row of n pixels, and returns how many it did.

/// Between rows of whole pixels.
template <class DESTINO, class ORIGEM>
int ConverteLinha(DESTINO* destino, const ORIGEM* origem, int n) {
  for (int c = 0; c < n; ++c) destino[c] = CONVERSAO<DESTINO, ORIGEM>(origem[c]);
  return n;
}

/// Into a row of bits, in whole words.
template <class ORIGEM>
int ConverteLinha(std::uint32_t* destino, const ORIGEM* origem, int n) {
  for (int w = 0; w < n / 32; ++w, origem += 32) {
    std::uint32_t palavra = 0;
    for (int c = 0; c < 32; ++c) palavra = palavra << 1 | CONVERSAO<bool, ORIGEM>(origem[c]);
    destino[w] = palavra;
  }
  return n - n % 32;
}

/// From a row of bits, in whole words. Each byte looks up its eight pixels, already converted.
template <class DESTINO>
int ConverteLinha(DESTINO* destino, const std::uint32_t* origem, int n) {
  static constexpr auto OITO_PIXELS = [] {
    std::array<std::array<DESTINO, 8>, 256> tabela{};
    for (int byte = 0; byte < 256; ++byte) {
      for (int c = 0; c < 8; ++c) tabela[byte][c] = CONVERSAO<DESTINO, bool>(byte & 0x80 >> c);
    }
    return tabela;
  }();
  for (int w = 0; w < n / 32; ++w) {
    const std::uint32_t palavra = origem[w];
    for (int bit = 24; bit >= 0; bit -= 8, destino += 8) {
      std::memcpy(destino, OITO_PIXELS[palavra >> bit & 0xFF].data(), 8 * sizeof(DESTINO));
    }
  }
  return n - n % 32;
}

/// Converts background and pixels into an image that keeps its size and its centre.
template <class DESTINO, class ORIGEM>
void ConverteImagem(DESTINO& destino, const ORIGEM& origem) {
  constexpr auto regra = CONVERSAO<typename DESTINO::PIXEL, typename ORIGEM::PIXEL>;
  destino.fundo = regra(origem(FORA));
  for (int l = 0; l < LinhasComPixels(destino); ++l) {
    int c = 0;
    if (l < LinhasComPixels(origem)) {
      c = ConverteLinha(destino.lin[l], origem.lin[l], std::min(destino.nc, origem.nc));
    }
    for (; c < destino.nc; ++c) destino(l, c) = regra(origem(l, c));
  }
}
