// The pixel types, and the functions on single pixels.
//
// A gray level as a float lies on the scale 0 to 1. The one exception is CORtoFLT.
#pragma once

#include <algorithm>
#include <complex>
#include <iosfwd>
#include <utility>

#include "support/tipos.h"

/// A colour. One that is made without values is not initialised.
struct COR {
  BYTE r;
  BYTE g;
  BYTE b;

  COR() = default;
  constexpr COR(BYTE vermelho, BYTE verde, BYTE azul) : r(vermelho), g(verde), b(azul) {}
  friend constexpr bool operator==(COR, COR) = default;
};
static_assert(sizeof(COR) == 3);

/// A complex pixel: the real part, then the imaginary part.
using CPX = std::complex<FLT>;

/// Writes "(r,g,b)" with each component as one character, not as digits.
std::ostream& operator<<(std::ostream& saida, COR c);

/// Reverses four bytes in place, and returns its argument.
inline void* InverteBytes(void* p) {
  BYTE* bytes = static_cast<BYTE*>(p);
  std::swap(bytes[0], bytes[3]);
  std::swap(bytes[1], bytes[2]);
  return p;
}

/// Swaps red and blue in place, and returns its argument: files store blue first.
constexpr COR& TrocaRB(COR& c) {
  std::swap(c.r, c.b);
  return c;
}

/// 255 for white, 0 for black.
constexpr BYTE BINtoGRY(bool v) { return v ? 255 : 0; }

/// The mean of the components, rounded.
constexpr BYTE CORtoGRY(COR c) { return static_cast<BYTE>((c.r + c.g + c.b + 1) / 3); }

/// Clamps to 0..255.
constexpr BYTE INTtoGRY(int v) { return static_cast<BYTE>(std::clamp(v, 0, 255)); }

/// Clamps to 0..255 and drops the fraction; not-a-number gives 0.
constexpr BYTE TruncaEmCinza(double y) {
  return y > 0 ? static_cast<BYTE>(std::min(y, 255.0)) : BYTE{0};
}

/// The nearest gray to a value on the scale 0 to 255, halves going up.
constexpr BYTE DBLtoGRY(double x) { return TruncaEmCinza(x + 0.5); }

/// The gray whose interval on the scale 0 to 1 holds x.
constexpr BYTE FLTtoGRY(FLT x) { return TruncaEmCinza(256.0 * x); }

/// White from 128 up.
constexpr bool GRYtoBIN(BYTE g) { return g >= 128; }

/// White when the colour's gray is.
constexpr bool CORtoBIN(COR c) { return GRYtoBIN(CORtoGRY(c)); }

/// White from 0.5 up, and for not-a-number.
constexpr bool FLTtoBIN(FLT x) { return !(x < 0.5F); }

/// The gray in all three components.
constexpr COR GRYtoCOR(BYTE g) { return {g, g, g}; }

/// White or black.
constexpr COR BINtoCOR(bool v) { return GRYtoCOR(BINtoGRY(v)); }

/// The value's gray in all three components.
constexpr COR FLTtoCOR(FLT x) { return GRYtoCOR(FLTtoGRY(x)); }

/// The same number in 16 bits.
constexpr SHT GRYtoSHT(BYTE g) { return g; }

/// The middle of the gray's interval on the scale 0 to 1.
constexpr FLT GRYtoFLT(BYTE g) { return static_cast<FLT>(2 * g + 1) / 512; }

/// 1 for white, 0 for black.
constexpr FLT BINtoFLT(bool v) { return v ? 1.0F : 0.0F; }

/// The mean of the components, still on the scale 0 to 255.
constexpr FLT CORtoFLT(COR c) { return static_cast<FLT>((c.r + c.g + c.b) / 3.0); }

/// The value as the real part.
constexpr CPX FLTtoCPX(FLT x) { return {x, 0}; }

/// Red, green and blue to hue, saturation and intensity, each spread over 0..255.
COR RGBtoHSI(COR c);

/// Hue, saturation and intensity to red, green and blue.
COR HSItoRGB(COR c);
