// An Analyze pair, read and written again: the header file, and then the image file.
#include "volumes/analyze.h"

#include "fuzz/apoio.h"

namespace {

template <class ALZ>
void LeEEscreve() {
  ALZ par;
  if (Tenta([&] { par.LeAlz("input"); })) Garante(Tenta([&] { par.ImpAlz("output"); }));
}

}  // namespace

void Exercita(std::string_view bytes) {
  const std::string_view cabecalho = bytes.substr(0, sizeof(ALZHDR));
  Grava(cabecalho, "input.hdr");
  Grava(bytes.substr(cabecalho.size()), "input.img");
  LeEEscreve<ALZSHT>();
  LeEEscreve<ALZGRY>();
  LeEEscreve<ALZFLT>();
}
