// The objects on which Quillon works.
#pragma once

#include "images/imagem.h"
#include "programs/ferrith/nodo.h"
#include "support/vetor.h"

namespace quillon {

inline IMGGRY QX;               ///< The halftone, as 0 and 255, on a white background.
inline IMGGRY QP;               ///< The gray image that is made from it.
inline VETOR<PONTO> janela;     ///< The window of the filter.
inline ferrith::ARVORE filtro;  ///< Its tree.

}  // namespace quillon
