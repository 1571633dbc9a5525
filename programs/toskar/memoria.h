// The allocation of Toskar and Wenlo: that of the library, in words of their own.
#pragma once

#include <cstdint>

#include "support/memoria.h"

namespace toskar {

/// What aloca says when it fails.
inline constexpr const char* FALTA_NO_ALOCA = "Falta memoria no aloca";

/// A block of that many bytes, null for none, or the end through Erro.
inline void* aloca(std::int64_t bytes) { return RedimensionaBloco(nullptr, bytes, FALTA_NO_ALOCA); }

/// Resizes a block, keeping its start, or ends through Erro.
inline void* realoca(void* bloco, std::int64_t bytes) {
  return RedimensionaBloco(bloco, bytes, "Falta memoria no realoca");
}

}  // namespace toskar
