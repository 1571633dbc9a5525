// The uncompressed TGA file: this header, a palette if it has one, then the pixels.
#pragma once

#include <cstdint>

#include "support/campo.h"
#include "support/tipos.h"

/// The header of a TGA file.
struct CABECALHO_TGA {
  /// The values of ImageType that are read.
  enum ESPECIE : BYTE { MAPEADA = 1, COLORIDA = 2, CINZA = 3 };

  BYTE IDLength;
  BYTE ColorMapType;
  BYTE ImageType;
  CAMPO<std::uint16_t> ColorMapOrigin;
  CAMPO<std::uint16_t> ColorMapLength;
  BYTE ColorMapEntrySize;
  CAMPO<std::uint16_t> XOrigin;
  CAMPO<std::uint16_t> YOrigin;
  CAMPO<std::uint16_t> ImageWidth;
  CAMPO<std::uint16_t> ImageHeight;
  BYTE PixelDepth;
  BYTE ImageDescriptor;

  /// Whether this is the one form of that kind that is read.
  bool descreve(ESPECIE especie) const;
};
static_assert(sizeof(CABECALHO_TGA) == 18);
