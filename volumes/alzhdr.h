// The header file of an Analyze 7.5 pair.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/campo.h"

/// The header, byte for byte as it lies in a little-endian file.
struct ALZHDR {
  std::int32_t sizeof_hdr;
  char data_type[10];
  char db_name[18];
  std::int32_t extents;
  std::int16_t session_error;
  char regular;
  char hkey_un0;

  std::int16_t dim[8];  ///< The number of dimensions; then columns, rows, slices and volumes.
  char outros1[14];     ///< The fields named outros are only carried along.
  std::int16_t datatype;
  std::int16_t bitpix;
  std::int16_t dim_un0;
  float pixdim[8];   ///< From index 1, the spacing along each dimension.
  float vox_offset;  ///< Ignored: the voxels always begin at byte 0 of the image file.
  float funused1;
  char outros2[8];
  float cal_max;
  float cal_min;
  float compressed;
  char outros3[4];
  std::int32_t glmax;
  std::int32_t glmin;

  char outros4[104];
  signed char orient;
  CAMPO<std::int16_t> origem[5];  ///< These lie at odd offsets.
  char outros5[85];
};
static_assert(sizeof(ALZHDR) == 348);
static_assert(offsetof(ALZHDR, db_name) == 14 && offsetof(ALZHDR, extents) == 32);
static_assert(offsetof(ALZHDR, regular) == 38 && offsetof(ALZHDR, dim) == 40);
static_assert(offsetof(ALZHDR, datatype) == 70 && offsetof(ALZHDR, pixdim) == 76);
static_assert(offsetof(ALZHDR, vox_offset) == 108 && offsetof(ALZHDR, cal_max) == 124);
static_assert(offsetof(ALZHDR, glmax) == 140 && offsetof(ALZHDR, orient) == 252);
static_assert(offsetof(ALZHDR, origem) == 253 && offsetof(ALZHDR, outros5) == 263);

/// Reads a header file, testing nothing. A short file leaves the rest of h as it was.
void LeAlzHdr(ALZHDR& h, const char* nome);

/// Prints the main fields on standard output.
void ShowAlzHdr(const ALZHDR& h);

/// Prints the long listing on standard output.
void ShowAlzHdrAll(const ALZHDR& h);

/// Copies every byte of a header.
void CopiaAlzHdr(ALZHDR& dst, const ALZHDR& src);
