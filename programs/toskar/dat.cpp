/*
 * Sizes the two parallel arrays of the sample table, keeping x and y at the same number of rows.
 */
#include "programs/toskar/dat.h"

#include "programs/toskar/memoria.h"
#include "programs/toskar/padroes.h"

namespace toskar {
namespace {

constexpr std::int64_t BYTES_POR_PALAVRA = sizeof(std::uint32_t);

}  // namespace

void DAT::aloca(std::int64_t linhas, int bits) {
  if (linhas > INTMAX) Erro(FALTA_NO_ALOCA);
  n = static_cast<int>(linhas);
  nb = bits;
  nw = palavrasPorPadrao(nb);
  // The 64-bit factor comes first, so that nw * n is not multiplied as ints.
  x = static_cast<std::uint32_t*>(toskar::aloca(BYTES_POR_PALAVRA * nw * n));
  y = static_cast<BYTE*>(toskar::aloca(n));
}

void DAT::realoca(int linhas) {
  n = linhas;
  x = static_cast<std::uint32_t*>(toskar::realoca(x, BYTES_POR_PALAVRA * nw * n));
  y = static_cast<BYTE*>(toskar::realoca(y, n));
}

}  // namespace toskar
