// The objects on which every phase of Toskar works.
#pragma once

#include "images/imagem.h"
#include "images/imgbin.h"
#include "programs/toskar/arvseq.h"
#include "programs/toskar/dat.h"
#include "programs/toskar/ee.h"

namespace toskar {

inline IMGBIN AX;      ///< The sample halftone.
inline IMGGRY AY;      ///< The gray image that it should become.
inline IMGFLT E;       ///< The window matrix.
inline EE janela;      ///< The peepholes, nearest first.
inline EE ordem;       ///< In each l a peephole's number: those tested so far, then the others.
inline ARVSEQ filtro;  ///< The tree.
inline DAT dat;        ///< The sample table.
inline int pivo;       ///< The table's last row, which is scratch space for the sort.

}  // namespace toskar
