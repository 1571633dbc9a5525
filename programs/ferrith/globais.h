// The objects on which every phase of Ferrith works.
#pragma once

#include "images/imagem.h"
#include "programs/ferrith/nodo.h"
#include "support/vetor.h"

namespace ferrith {

inline IMGGRY AX;            ///< The sample halftone, as 0 and 255, on a white background.
inline IMGGRY AY;            ///< The gray image that it should become.
inline VETOR<PONTO> janela;  ///< The offsets that a node may test, in the order of their file.
inline ARVORE filtro;        ///< The tree.
inline char modo = 'm';      ///< A leaf's gray: 'm' the mean, 'f' the mode, 'a' the median.
inline int NNodesLeaf;       ///< A node with no more samples than this is a leaf.
inline int nl;               ///< Rows of the sample images.
inline int nc;               ///< Their columns.
inline PONTO* amostras;      ///< Every pixel's position; each node owns a range of these.
inline int namostras;        ///< How many there are.

}  // namespace ferrith
