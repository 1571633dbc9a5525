// The 1-bit BMP file: these headers, a palette of two entries, then the rows, bottom first.
#pragma once

#include <cstdint>

#include "support/campo.h"

/// The file header and the information header of a BMP file.
struct CABECALHO_BMP {
  static constexpr std::uint16_t ASSINATURA = 0x4D42;  ///< "BM".

  CAMPO<std::uint16_t> Signature;
  CAMPO<std::uint32_t> FileSize;
  CAMPO<std::uint16_t> Reserved1;
  CAMPO<std::uint16_t> Reserved2;
  CAMPO<std::uint32_t> ImageDataOffset;
  CAMPO<std::uint32_t> HeaderSize;
  CAMPO<std::int32_t> ImageWidth;
  CAMPO<std::int32_t> ImageHeight;  ///< Negative when the top row comes first.
  CAMPO<std::uint16_t> NumberOfImagePlanes;
  CAMPO<std::uint16_t> BitsPerPixel;
  CAMPO<std::uint32_t> CompressionMethod;
  CAMPO<std::uint32_t> ImageDataSize;
  CAMPO<std::uint32_t> HorizontalResolution;
  CAMPO<std::uint32_t> VerticalResolution;
  CAMPO<std::uint32_t> NumberOfColorsUsed;
  CAMPO<std::uint32_t> NumberOfImportantColors;

  /// Whether the palette has two entries; a count of 0 means as many as the depth allows.
  bool temDuasCores() const { return NumberOfColorsUsed == 0 || NumberOfColorsUsed == 2; }

  /// Whether this looks like an uncompressed 1-bit file. The reader asks for more.
  bool pareceBinario() const {
    return Signature == ASSINATURA && BitsPerPixel == 1 && CompressionMethod == 0 && temDuasCores();
  }
};
static_assert(sizeof(CABECALHO_BMP) == 54);
