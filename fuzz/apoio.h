// What the fuzz targets share. In them Erro throws, and a refusal counts as a good end.
#pragma once

#include <cstdlib>
#include <string_view>

#include "images/imagem.h"

/// What Erro throws.
struct RECUSA {};

/// Each target defines this. It is given the bytes of one input.
void Exercita(std::string_view bytes);

/// Runs an action, and tells whether it got by without Erro.
template <class ACAO>
bool Tenta(ACAO acao) {
  try {
    acao();
    return true;
  } catch (const RECUSA&) {
    return false;
  }
}

/// Stops the fuzzer with a find, unless something holds.
inline void Garante(bool condicao) {
  if (!condicao) std::abort();
}

/// Writes a file in the current folder and returns its name.
const char* Grava(std::string_view bytes, const char* nome = "input");

/// A tiny gray sample. A hundredth of it still makes a batch for the fast loops.
IMGGRY Amostra();

/// Its halftone, as 0 and 255 on a white background.
IMGGRY Pontilhado();

/// Makes sure that every pixel of a result is what the plain walk gives.
inline void ConferePercurso(const IMGGRY& resultado, BYTE (*percorre)(int, int)) {
  for (int l = 0; l < resultado.nl; ++l) {
    for (int c = 0; c < resultado.nc; ++c) Garante(resultado(l, c) == percorre(l, c));
  }
}
