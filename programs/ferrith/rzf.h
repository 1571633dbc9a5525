// The RZF file, which carries an Occam tree from Ferrith to Quillon.
#pragma once

#include "programs/ferrith/nodo.h"
#include "support/tipos.h"
#include "support/vetor.h"

namespace ferrith {

/// Writes a tree and its window.
void ImpRzf(const ARVORE& arvore, const VETOR<PONTO>& janela, const char* nome);

/// Reads a tree and its window. No walk of a tree that it accepts loops or leaves the array, but
/// a node may name a window entry that does not exist.
void LeRzf(ARVORE& arvore, VETOR<PONTO>& janela, const char* nome);

}  // namespace ferrith
