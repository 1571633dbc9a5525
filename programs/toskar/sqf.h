// The SQF file, which carries a sequential tree from Toskar to Wenlo.
#pragma once

#include "programs/toskar/arvseq.h"
#include "programs/toskar/ee.h"

namespace toskar {

/// Writes a tree and its window.
void ImpFiltro(const ARVSEQ& arvore, const EE& janela, const char* nome);

/// Reads a tree and its window. Every walk of a tree that it accepts ends at a leaf.
void LeFiltro(ARVSEQ& arvore, EE& janela, const char* nome);

}  // namespace toskar
