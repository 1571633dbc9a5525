// What the binary formats have in common: an image's storage, as one block of a file.
#pragma once

#include "images/forma.h"
#include "support/arquivo.h"
#include "support/erro.h"

/// The usual reason for refusing a file that ends inside its pixels.
inline constexpr const char* FIM_INESPERADO = "Fim inesperado";

/// Resizes an image and reads its storage. A size that the file cannot fill allocates nothing.
template <class IMG>
void LeBloco(ARQUIVO& arquivo, IMG& img, int nl, int nc, const OPERACAO& operacao,
             const char* motivo = FIM_INESPERADO) {
  const std::int64_t elementos = NumeroDeElementos<IMG>(nl, nc);
  if (!arquivo.comporta(elementos, sizeof *img.dados)) operacao.falha(motivo);
  img.redim(nl, nc);
  if (!arquivo.le(img.dados, elementos)) operacao.falha(motivo);
}

/// Refuses an image that a format cannot describe. Writers ask before they open the file.
template <class IMG>
void ExigeLados(const IMG& img, int ladoMaximo, const OPERACAO& operacao, const char* nome) {
  if (img.nl < 0 || img.nc < 0 || img.nl > ladoMaximo || img.nc > ladoMaximo) {
    operacao.falha("Tamanho invalido ", nome);
  }
}
