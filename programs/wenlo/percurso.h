// Walking the sequential tree.
#pragma once

#include <cstdint>

#include "support/tipos.h"

namespace wenlo {

/// A pixel position in one 32-bit value. It reaches as far as a TGA file does.
struct POS {
  std::uint16_t l;
  std::uint16_t c;
};

/// The bit of QX under peephole k, seen from a position.
int pixq(POS posicao, int k);

/// The gray of QP at a position.
BYTE pixp(POS posicao);

/// The gray that the tree gives to one pixel of QX.
BYTE percorre(int l, int c);

/// Gives every pixel of QP its gray, showing the progress on standard error.
void aplica();

}  // namespace wenlo
