// The objects on which Wenlo works.
#pragma once

#include "images/imagem.h"
#include "images/imgbin.h"
#include "programs/toskar/arvseq.h"
#include "programs/toskar/ee.h"

namespace wenlo {

inline IMGBIN QX;              ///< The halftone.
inline IMGGRY QP;              ///< The gray image that is made from it.
inline toskar::EE janela;      ///< The peepholes of the filter.
inline toskar::ARVSEQ filtro;  ///< Its tree.

/// Wenlo's words for a window file that janela.LeJanela cannot open.
inline constexpr const char* JANELA_INEXISTENTE = "The specified window does not exist";

}  // namespace wenlo
