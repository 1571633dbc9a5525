/*
 * Sends allocation and resizing alike through RedimensionaBloco, since realloc of a null pointer
 * allocates.
 */
#include "support/memoria.h"

#include <cstdlib>

#include "support/erro.h"

void* aloca(std::int64_t n) {
  return RedimensionaBloco(nullptr, n, "Erro: Falta memoria no aloca.");
}

void* realoca(void* p, std::int64_t n) { return RedimensionaBloco(p, n, FALTA_NO_REALOCA); }

void libera(void* p) { std::free(p); }

void* RedimensionaBloco(void* p, std::int64_t n, const char* mensagem) {
  // Handled before the cast, which would turn a negative n into a huge size.
  if (n < 1) {
    libera(p);
    return nullptr;
  }
  void* bloco = std::realloc(p, static_cast<std::size_t>(n));
  if (bloco == nullptr) Erro(mensagem);
  return bloco;
}
