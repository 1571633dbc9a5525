#pragma once

#include <cstdint>

#include "support/tipos.h"

namespace toskar {

/// The sample table: a pattern and a gray in each row. It lives until the program ends.
struct DAT {
  std::uint32_t* x = nullptr;  ///< The patterns, nw words a row; the bits above nb are 0.
  BYTE* y = nullptr;           ///< The grays.
  int n = 0;                   ///< Rows.
  int nb = 0;                  ///< Bits in a pattern: the number of peepholes.
  int nw = 0;                  ///< Words in a pattern.

  /// Allocates rows without values. Earlier storage is not released.
  void aloca(std::int64_t linhas, int bits);

  /// Keeps that many of the first rows.
  void realoca(int linhas);

  /// The pattern of a row.
  std::uint32_t* padrao(int linha) const { return x + std::int64_t{linha} * nw; }
};

}  // namespace toskar
