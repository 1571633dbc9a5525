// Heap allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "support/tipos.h"

/// What realoca says when it fails.
inline constexpr const char* FALTA_NO_REALOCA = "Erro: Falta memoria no realoca.";

/// A block of n bytes, or the end through Erro. An n below 1 gives null.
void* aloca(std::int64_t n);

/// Resizes a block to n bytes, or ends through Erro. An n below 1 releases it and gives null.
void* realoca(void* p, std::int64_t n);

/// Releases a block that came from aloca or realoca.
void libera(void* p);

/// Like realoca, with the caller's own message for an exhausted heap.
void* RedimensionaBloco(void* p, std::int64_t n, const char* mensagem);

/// An array for delete[], or null when the heap has none or n is negative or beyond an int.
template <class T>
T* NovoArranjo(std::int64_t n) {
  if (n < 0 || n > INTMAX) return nullptr;
  return new (std::nothrow) T[static_cast<std::size_t>(n)];
}

/// Gives a counted array new elements, none below 1; false when the storage cannot be had.
template <class T>
bool AlocaArranjo(T*& v, int& n, int quantos) {
  n = quantos;
  v = n > 0 ? NovoArranjo<T>(n) : nullptr;
  return n < 1 || v != nullptr;
}

/// Releases the elements of a counted array and leaves none.
template <class T>
void LiberaArranjo(T*& v, int& n) {
  delete[] v;
  v = nullptr;
  n = 0;
}
