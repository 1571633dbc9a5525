// Analyze 7.5 pairs: a header in base.hdr, and nothing but voxels in base.img.
#pragma once

#include "volumes/alzhdr.h"
#include "volumes/serie.h"

/// A 4-D image with its Analyze header. Every failure ends through Erro.
template <class T>
struct ANALYZE {
  ALZHDR hdr{};  ///< Written as it stands, so its sizes must agree with img.
  SERIE<T> img;  ///< The voxels.

  /// A pair without voxels, with a header of zeros.
  ANALYZE() = default;

  /// A pair of that size, columns before rows, with a new header that holds those spacings.
  ANALYZE(int nt, int nz, int nc, int nl, float dz, float dx, float dy) requires UM_DE<T, SHT, FLT>;

  /// A pair of that size, with all else in its header copied from a model.
  ANALYZE(int nt, int nz, int nc, int nl, const ALZHDR& modelo) requires UM_DE<T, SHT, FLT>;

  /// Reads base.hdr and base.img.
  void LeAlz(const char* base);

  /// Writes base.hdr and base.img. Earlier files keep their bytes if the header's sizes or bitpix
  /// are wrong, or if either file cannot be opened.
  void ImpAlz(const char* base) const;
};

using ALZSHT = ANALYZE<SHT>;   ///< A pair of signed 16-bit voxels.
using ALZGRY = ANALYZE<BYTE>;  ///< A pair of 8-bit voxels, whose file has the last row first.
using ALZFLT = ANALYZE<FLT>;   ///< A pair of floating-point voxels.
