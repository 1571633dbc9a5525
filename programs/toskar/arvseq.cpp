/*
 * Allocates the node array of a tree and enlarges it up to the count that r can address.
 */
#include "programs/toskar/arvseq.h"

#include "programs/common/construcao.h"
#include "programs/toskar/memoria.h"
#include "support/erro.h"

namespace toskar {
namespace {

constexpr std::int64_t BYTES_POR_NODO = sizeof(NODOSEQ);

}  // namespace

void ARVSEQ::aloca(int capacidade) {
  cap = capacidade;
  n = 0;
  v = static_cast<NODOSEQ*>(toskar::aloca(cap * BYTES_POR_NODO));
}

void ARVSEQ::cresce() {
  // Tested even if there is room left: a child at index FOLHA would read as a leaf.
  if (n >= NODOSEQ::FOLHA) Erro("This program cannot build filters larger than 64 MBytes.");
  cap = CapacidadeSeguinte(cap);
  v = static_cast<NODOSEQ*>(realoca(v, cap * BYTES_POR_NODO));
}

}  // namespace toskar
