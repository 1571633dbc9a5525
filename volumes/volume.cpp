// The files of a volume. A 3-D IMG file is a magic text, a count, and one IMG record per slice.
#include "volumes/volume.h"

#include <iomanip>
#include <sstream>

#include "images/img.h"
#include "images/learq.h"

namespace {

// Goes to and from the file as raw memory, so its size and field order are part of the file
// format.
struct CABECALHO_I3D {
  MAGICA magica;
  int nz;
};
static_assert(sizeof(CABECALHO_I3D) == 12);

}  // namespace

template <class T>
void VOLUME<T>::LeImg(const char* nome) requires UM_DE<T, SHT, FLT> {
  constexpr const char* fim = "Fim inesperado 3";
  const OPERACAO leitura = operacao("LeImg");
  ARQUIVO arquivo(nome, ARQUIVO::LEITURA, RegrasDeBinario(leitura));
  CABECALHO_I3D cabecalho;
  // The read must be tested first: after a failed one the magic text may not have been set.
  if (!arquivo.le(&cabecalho) || cabecalho.magica != MAGICA::de<T>("I3D")) {
    leitura.falha("Formato incorreta 1");
  }
  // Each slice takes at least one record header, so a count too large for the file is refused
  // before redim allocates that many slices.
  if (!arquivo.comporta(cabecalho.nz, sizeof(CABECALHO_IMG))) leitura.falha(fim);
  redim(cabecalho.nz);
  for (int z = 0; z < nfatias; ++z) {
    LeRegistro(arquivo, fatia[z], leitura, "Formato incorreta 2", fim);
  }
}

template <class T>
void VOLUME<T>::ImpImg(const char* nome) const requires UM_DE<T, SHT, FLT> {
  const OPERACAO escrita = operacao("ImpImg");
  // All slices are tested before the file is opened, since opening for writing empties it and a
  // later refusal would cost the earlier contents.
  for (int z = 0; z < nfatias; ++z) ExigeLados(fatia[z], INTMAX, escrita, nome);
  ARQUIVO arquivo(nome, ARQUIVO::ESCRITA, RegrasDeBinario(escrita));
  const CABECALHO_I3D cabecalho{MAGICA::de<T>("I3D"), nfatias};
  arquivo.escreve(&cabecalho);
  for (int z = 0; z < nfatias; ++z) ImpRegistro(arquivo, fatia[z]);
  arquivo.fecha();
}

template <class T>
void VOLUME<T>::ImpTgaFatias(const char* base) const requires UM_DE<T, SHT, FLT> {
  for (int z = 0; z < nfatias; ++z) {
    std::ostringstream nome;
    // The width is a minimum: slice 7 gives 007 and slice 1000 gives 1000. to_string keeps a
    // locale from grouping the digits.
    nome << base << std::setfill('0') << std::setw(3) << std::to_string(z) << ".tga";
    IMGGRY((*this)(z)).imp(nome.str().c_str());
  }
}

template void VOLUME<FLT>::LeImg(const char*);
template void VOLUME<SHT>::LeImg(const char*);
template void VOLUME<FLT>::ImpImg(const char*) const;
template void VOLUME<SHT>::ImpImg(const char*) const;
template void VOLUME<FLT>::ImpTgaFatias(const char*) const;
template void VOLUME<SHT>::ImpTgaFatias(const char*) const;

void LeArq(I3DFLT& vol, const char* nome) {
  // Tested before LeImg, so a file of another type is refused with vol unchanged.
  if (TipoImg(nome) != I3D_FLT) RecusaTipo();
  vol.LeImg(nome);
}

void LeArq(I3DSHT& vol, const char* nome) {
  if (TipoImg(nome) != I3D_SHT) RecusaTipo();
  vol.LeImg(nome);
}
