// Building the Occam tree: each node tests the window entry that leaves the least entropy.
#pragma once

#include "programs/ferrith/nodo.h"

namespace ferrith {

/// Allocates filtro and builds the tree of all samples in it.
void constroiArvore();

/// Appends the subtree of samples a..b to filtro, and returns the index of its root. Each node
/// near the top prints its depth on standard error.
int constroi(int a, int b, int profundidade);

/// Writes a tree, with janela, as an RZF file.
void ImpFiltro(const ARVORE* arvore, const char* nome);

/// Prints the first hundred nodes of filtro on standard output.
void impfilt();

}  // namespace ferrith
