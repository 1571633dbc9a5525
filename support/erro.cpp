// Erro has this file to itself, so that a program can link another in its place.
#include "support/erro.h"

#include <cstdio>
#include <cstdlib>

void Erro(const char* mensagem, const char* detalhe) {
  std::fprintf(stderr, "%s %s\n", mensagem, detalhe);
  std::exit(1);
}
