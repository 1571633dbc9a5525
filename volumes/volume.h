// The 3-D images.
#pragma once

#include "images/imagem.h"
#include "support/memoria.h"

/// A list of planar slices, each with a size of its own. Every failure ends through Erro.
template <class T>
struct VOLUME {
  IMAGEM<T>* fatia = nullptr;  ///< The slices; null when there are none.
  int nfatias = 0;             ///< Their count as last given to aloca, even if negative.

  /// A volume without slices.
  VOLUME() = default;

  /// A volume of nz empty slices.
  explicit VOLUME(int nz) { aloca(nz); }

  /// A volume of nz slices whose pixels have no values yet.
  VOLUME(int nz, int nl, int nc) : VOLUME() { redim(nz, nl, nc); }

  VOLUME(const VOLUME& o) : VOLUME() { *this = o; }
  ~VOLUME() { desaloca(); }

  VOLUME& operator=(const VOLUME& o) {
    if (this != &o) {
      redim(o.nfatias);
      copiaDados(o);
    }
    return *this;
  }

  /// Gives the volume nz empty slices. Earlier ones are not released.
  void aloca(int nz) {
    if (!AlocaArranjo(fatia, nfatias, nz)) operacao("aloca").falha("Falta memoria");
  }

  /// Releases the slices.
  void desaloca() { LiberaArranjo(fatia, nfatias); }

  /// Releases the slices and makes nz new ones, empty unless a size is given.
  void redim(int nz, int nl = 0, int nc = 0) {
    desaloca();
    aloca(nz);
    for (int z = 0; z < nz; ++z) fatia[z].redim(nl, nc);
  }

  /// Assigns each slice from a volume that has at least as many.
  void copiaDados(const VOLUME& o) {
    for (int z = 0; z < nfatias; ++z) fatia[z] = o(z);
  }

  /// Slice z.
  IMAGEM<T>& operator()(int z) { return fatia[confere(z)]; }
  const IMAGEM<T>& operator()(int z) const { return fatia[confere(z)]; }

  /// Reads a 3-D IMG file.
  void LeImg(const char* nome) requires UM_DE<T, SHT, FLT>;
  /// Writes a 3-D IMG file.
  void ImpImg(const char* nome) const requires UM_DE<T, SHT, FLT>;
  /// Writes each slice as a gray TGA file: base000.tga, base001.tga and so on.
  void ImpTgaFatias(const char* base) const requires UM_DE<T, SHT, FLT>;

  /// A member of this class, as its messages name it.
  static OPERACAO operacao(const char* membro) { return Operacao<T>("I3D", membro); }

 private:
  int confere(int z) const {
    if (z < 0 || z >= nfatias) operacao("operator()").falha("Indice invalido");
    return z;
  }
};

using I3DFLT = VOLUME<FLT>;   ///< A floating-point volume.
using I3DSHT = VOLUME<SHT>;   ///< A signed 16-bit volume.
using I3DGRY = VOLUME<BYTE>;  ///< A gray volume.

/// Reads a file that holds a float volume.
void LeArq(I3DFLT& vol, const char* nome);

/// Reads a file that holds a 16-bit volume.
void LeArq(I3DSHT& vol, const char* nome);
