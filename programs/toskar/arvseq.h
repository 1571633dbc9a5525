// The nodes of a sequential tree. Wenlo shares them.
#pragma once

#include <cstdint>

#include "support/tipos.h"

namespace toskar {

/// One node, as one 32-bit word. The nodes lie in preorder, so the child for a black pixel is
/// always the next word.
struct NODOSEQ {
  static constexpr int FOLHA = 0xFFFFFF;  ///< The r of a leaf, and so the most nodes in a tree.

  std::uint32_t palavra;

  /// The node with those fields.
  static NODOSEQ de(int v, int r) { return {static_cast<std::uint32_t>(r) << 8 | v}; }

  /// Bits 0 to 7: the peephole to test, or a leaf's gray.
  BYTE v() const { return static_cast<BYTE>(palavra); }

  /// Bits 8 to 31: the child for a white pixel, or FOLHA.
  int r() const { return static_cast<int>(palavra >> 8); }

  /// Whether a walk ends here.
  bool folha() const { return r() == FOLHA; }
};

/// A growing array of nodes, with the root first. It lives until the program ends.
struct ARVSEQ {
  NODOSEQ* v = nullptr;  ///< The nodes.
  int cap = 0;           ///< How many there is room for.
  int n = 0;             ///< How many are in use.

  /// Starts empty, with room for that many nodes. Earlier storage is not released.
  void aloca(int capacidade);

  /// Appends a node without a value and returns its index; ends through Erro if r cannot hold it.
  int acrescenta() {
    if (n >= cap || n >= NODOSEQ::FOLHA) cresce();
    return n++;
  }

 private:
  void cresce();
};

}  // namespace toskar
