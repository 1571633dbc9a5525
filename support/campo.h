#pragma once

#include <array>
#include <bit>

#include "support/tipos.h"

/// A number inside a file header. It needs no alignment, so a struct of these has no gaps.
template <class T>
class CAMPO {
 public:
  CAMPO() = default;
  constexpr CAMPO(T valor) : bytes(std::bit_cast<BYTES>(valor)) {}
  constexpr operator T() const { return std::bit_cast<T>(bytes); }

 private:
  using BYTES = std::array<BYTE, sizeof(T)>;
  BYTES bytes;
};
