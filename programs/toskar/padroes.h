// The patterns of a halftone, many pixels at a time. Wenlo shares this.
//
// The pattern of a pixel has the halftone bit under peephole k in bit k % 32 of word k / 32.
#pragma once

#include <cstdint>

#include "images/imgbin.h"
#include "programs/common/miolo.h"
#include "programs/toskar/ee.h"

namespace toskar {

/// The words in a pattern of that many bits.
constexpr int palavrasPorPadrao(int bits) { return (bits + 31) / 32; }

/// The words in the longest pattern.
inline constexpr int MAXIMO_DE_PALAVRAS = palavrasPorPadrao(MAXIMO_DE_PONTOS);

/// Bit k of a pattern.
inline int bitDoPadrao(const std::uint32_t* padrao, unsigned k) {
  return static_cast<int>(padrao[k / 32] >> k % 32 & 1);
}

/// The pixels of a halftone whose whole window lies inside it.
MIOLO mioloDe(const IMGBIN& img, const EE& janela);

/// Stores the patterns of up to LOTE pixels of that core, from (l, c) rightwards, in a row.
void extraiPadroes(const IMGBIN& img, const EE& janela, int l, int c, int n,
                   std::uint32_t* padroes);

}  // namespace toskar
