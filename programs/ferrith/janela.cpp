/*
 * Parses a text file of numbers into the shared janela, and ends the program at the first number
 * that is missing or out of range.
 */
#include "programs/ferrith/janela.h"

#include "programs/ferrith/globais.h"
#include "support/arquivo.h"
#include "support/inteiros.h"

namespace ferrith {

void LeJanela(const char* nome) {
  constexpr const char* invalida = "Error: Invalid window file ";
  constexpr int bytesPorPar = 4;  // At the least: two digits, each behind a blank or a sign.
  const ARQUIVO arquivo(nome, ARQUIVO::LEITURA,
                        {.abertura = "Specified window does not exist", .aberturaCitaNome = false});
  const auto leNumero = [&] { return Exige(LeInteiro(arquivo.fluxo()), invalida, nome); };

  const int n = leNumero();
  if (n < 0 || !arquivo.comporta(n, bytesPorPar)) Erro(invalida, nome);
  janela.redim(n);
  // A braced list is evaluated from left to right, so the row is read before the column.
  for (int i = 0; i < n; ++i) janela(i) = {leNumero(), leNumero()};
}

}  // namespace ferrith
