// The sample list, and what is done to a range a..b of it.
#pragma once

#include "programs/ferrith/globais.h"

namespace ferrith {

/// Lists every pixel of the sample images in amostras, row by row.
void listaAmostras();

/// The pixel of AX under window entry e, seen from sample k: 0 or 255.
inline BYTE pixx(int k, int e) { return AX(Desloca(AX, amostras[k], janela(e))); }

/// The gray of sample k.
inline BYTE pixy(int k) { return AY(amostras[k]); }

/// Whether all the samples have the same gray.
bool mesmoCinza(int a, int b);

/// Puts the samples that are black at entry e first, and returns where the white ones begin; -1
/// if either side is empty.
int particiona(int a, int b, int e);

/// Appends a leaf with the gray that modo takes from the samples, and returns its index.
int criafolha(int a, int b);

}  // namespace ferrith
