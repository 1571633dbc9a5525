// The scalar types and the constants that everything else shares.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>

static_assert(std::endian::native == std::endian::little,
              "every file format here is read and written as it lies in memory");
static_assert(sizeof(int) == 4 && std::numeric_limits<float>::is_iec559);

using BYTE = std::uint8_t;  ///< A gray level: 0 is black, 255 is white.
using SHT = std::int16_t;   ///< A signed 16-bit pixel.
using FLT = float;          ///< A floating-point pixel.

/// A pixel position, or an offset from one: row, then column.
struct PONTO {
  int l;
  int c;

  friend bool operator==(PONTO, PONTO) = default;
};

inline constexpr double EPSILON = 1e-10;  ///< A probability below this counts as none.
inline constexpr double INFINITO = 1e60;  ///< Stands for infinity among doubles.
inline constexpr SHT SHTMAX = std::numeric_limits<SHT>::max();  ///< The largest SHT.
inline constexpr SHT SHTMIN = std::numeric_limits<SHT>::min();  ///< The smallest SHT.
inline constexpr int INTMAX = std::numeric_limits<int>::max();  ///< The largest int.
inline constexpr int INTMIN = std::numeric_limits<int>::min();  ///< Also "no number was given".
inline constexpr int TAMBUF = 65536;  ///< Bytes in the buffer of a binary image file.
