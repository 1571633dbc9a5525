// The nodes of an Occam tree. Quillon shares them.
#pragma once

namespace ferrith {

/// One node. The nodes lie in post-order: children before their parent, and the root last.
struct NODO {
  static constexpr int FOLHA = -1;  ///< The e and the r of a leaf.

  int e;  ///< The window entry to test.
  int l;  ///< The child for a black pixel, or a leaf's gray.
  int r;  ///< The child for a white pixel.

  /// Whether a walk ends here.
  bool folha() const { return e == FOLHA; }
};
static_assert(sizeof(NODO) == 12);

/// A growing array of nodes. It lives until the program ends.
struct ARVORE {
  NODO* v = nullptr;  ///< The nodes.
  int cap = 0;        ///< How many there is room for.
  int n = 0;          ///< How many are in use.

  /// Starts empty, with room for that many nodes. Earlier storage is not released.
  void aloca(int capacidade);
};

/// Appends a node and returns its index.
int insere(ARVORE* arvore, int e, int l, int r);

}  // namespace ferrith
