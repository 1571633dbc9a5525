/*
 * Appends nodes to an array that insere reallocates when full, so an index stays good across a
 * call where a pointer into v may not.
 */
#include "programs/ferrith/nodo.h"

#include <cstdint>

#include "programs/common/construcao.h"
#include "support/memoria.h"

namespace ferrith {
namespace {

// In 64 bits, so that a large capacity times 12 does not overflow an int.
constexpr std::int64_t BYTES_POR_NODO = sizeof(NODO);

}  // namespace

void ARVORE::aloca(int capacidade) {
  cap = capacidade;
  n = 0;
  v = static_cast<NODO*>(::aloca(cap * BYTES_POR_NODO));
}

int insere(ARVORE* arvore, int e, int l, int r) {
  if (arvore->n >= arvore->cap) {
    if (arvore->cap == INTMAX) Erro(FALTA_NO_REALOCA);
    arvore->cap = CapacidadeSeguinte(arvore->cap);
    arvore->v = static_cast<NODO*>(realoca(arvore->v, arvore->cap * BYTES_POR_NODO));
  }
  arvore->v[arvore->n] = {e, l, r};
  return arvore->n++;
}

}  // namespace ferrith
