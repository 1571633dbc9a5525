// The 4-D images.
#pragma once

#include "support/memoria.h"
#include "volumes/volume.h"

/// A list of volumes, each with a shape of its own. Every failure ends through Erro.
template <class T>
struct SERIE {
  VOLUME<T>* volume = nullptr;  ///< The volumes; null when there are none.
  int nvolumes = 0;             ///< Their count as last given to aloca, even if negative.

  /// An image without volumes.
  SERIE() = default;

  /// An image of nt volumes of nz empty slices.
  explicit SERIE(int nt, int nz = 0) : SERIE(nt, nz, 0, 0) {}

  /// An image of nt volumes of nz slices whose pixels have no values yet.
  SERIE(int nt, int nz, int nl, int nc) : SERIE() {
    aloca(nt);
    for (int t = 0; t < nt; ++t) volume[t].redim(nz, nl, nc);
  }

  SERIE(const SERIE& o) : SERIE() { *this = o; }
  ~SERIE() { desaloca(); }

  SERIE& operator=(const SERIE& o) {
    if (this != &o) {
      redim(o.nvolumes);
      copiaDados(o);
    }
    return *this;
  }

  /// Gives the image nt empty volumes. Earlier ones are not released.
  void aloca(int nt) {
    if (!AlocaArranjo(volume, nvolumes, nt)) operacao("aloca").falha("Falta memoria");
  }

  /// Releases the volumes.
  void desaloca() { LiberaArranjo(volume, nvolumes); }

  /// Releases the volumes and makes nt empty ones.
  void redim(int nt) {
    desaloca();
    aloca(nt);
  }

  /// Assigns each volume from an image that has at least as many.
  void copiaDados(const SERIE& o) {
    for (int t = 0; t < nvolumes; ++t) volume[t] = o(t);
  }

  /// Volume t.
  VOLUME<T>& operator()(int t) { return volume[confere(t, 1)]; }
  const VOLUME<T>& operator()(int t) const { return volume[confere(t, 1)]; }

  /// Slice z of volume t.
  IMAGEM<T>& operator()(int t, int z) { return volume[confere(t, 2)](z); }
  const IMAGEM<T>& operator()(int t, int z) const { return volume[confere(t, 2)](z); }

  /// A pixel of that slice, or the slice's background outside it.
  T& operator()(int t, int z, int l, int c) requires UM_DE<T, BYTE> {
    return volume[confere(t, 3)](z)(l, c);
  }

  /// A member of this class, as its messages name it.
  static OPERACAO operacao(const char* membro) { return Operacao<T>("I4D", membro); }

 private:
  // The message bears the number of the accessor that was used.
  int confere(int t, int acessor) const {
    if (t < 0 || t >= nvolumes) {
      operacao("operator()").falha(("Indice invalido " + std::to_string(acessor)).c_str());
    }
    return t;
  }
};

using I4DSHT = SERIE<SHT>;   ///< A signed 16-bit 4-D image.
using I4DGRY = SERIE<BYTE>;  ///< A gray 4-D image.
using I4DFLT = SERIE<FLT>;   ///< A floating-point 4-D image.
