/*
 * Fills a window from arguments or from a text file, and compares points by their distance from
 * the centre. Both ways of filling refuse a count above MAXIMO_DE_PONTOS before they write to p,
 * whose size is fixed.
 */
#include "programs/toskar/ee.h"

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "support/arquivo.h"
#include "support/erro.h"
#include "support/inteiros.h"

namespace toskar {
namespace {

constexpr const char* FALTAM_NUMEROS = "Elemento estruturante 1";
constexpr const char* SOBRA_TEXTO = "Elemento estruturante 2";

// Unsigned, because the two largest squares add up to one more than 63 bits hold.
std::uint64_t distanciaAoQuadrado(PONTO p) {
  const auto quadrado = [](std::int64_t x) { return static_cast<std::uint64_t>(x * x); };
  return quadrado(p.l) + quadrado(p.c);
}

}  // namespace

void EE::show() const {
  std::puts("EE::show");
  for (int i = 0; i < n; ++i) std::printf("i=%d l=%d c=%d\n", i, p[i].l, p[i].c);
}

void EE::defineDaLista(int quantos, std::initializer_list<int> coordenadas) {
  if (quantos > MAXIMO_DE_PONTOS) RecusaJanela();
  // Half the list, rounded down: five numbers make two pairs, so a count of 3 is refused. Surplus
  // numbers are ignored.
  if (quantos < 0 || quantos > std::ssize(coordenadas) / 2) Erro(FALTAM_NUMEROS);
  const int* par = coordenadas.begin();
  for (n = 0; n < quantos; ++n, par += 2) p[n] = {par[0], par[1]};
}

void EE::LeJanela(const char* nome, const char* inexistente) {
  const ARQUIVO arquivo(nome, ARQUIVO::LEITURA,
                        {.abertura = inexistente, .aberturaCitaNome = false});
  const auto leNumero = [&] { return Exige(LeInteiro(arquivo.fluxo()), FALTAM_NUMEROS); };
  const int quantos = leNumero();
  if (quantos < 0) Erro(FALTAM_NUMEROS);
  if (quantos > MAXIMO_DE_PONTOS) RecusaJanela();
  // A number that is missing ends the program, so no caller goes on with a window filled in part.
  for (n = 0; n < quantos; ++n) p[n] = {leNumero(), leNumero()};
  if (PulaEspacos(arquivo.fluxo())) Erro(SOBRA_TEXTO);
}

void RecusaJanela() { Erro("Too large window"); }

int comparadist(PONTO a, PONTO b) {
  const std::uint64_t da = distanciaAoQuadrado(a);
  const std::uint64_t db = distanciaAoQuadrado(b);
  // Two comparisons, because an unsigned difference would wrap: 25 against 9 gives 1 - 0, and 9
  // against 25 gives 0 - 1.
  return (da > db) - (da < db);
}

void trocapar(PONTO& a, PONTO& b) { std::swap(a, b); }

}  // namespace toskar
