// Walking the Occam tree.
#pragma once

#include "programs/ferrith/nodo.h"
#include "support/tipos.h"

namespace quillon {

/// Reads an RZF file into a tree and janela.
void LeFiltro(ferrith::ARVORE* arvore, const char* nome);

/// The pixel of QX under window entry e, seen from (i, j). Ends through Erro if there is no e.
BYTE pixq(int i, int j, int e);

/// The gray of QP at (i, j).
BYTE pixp(int i, int j);

/// The gray that the tree gives to one pixel of QX.
BYTE percorre(int i, int j);

/// Gives every pixel of QP its gray, showing the progress on standard error.
void aplica();

}  // namespace quillon
