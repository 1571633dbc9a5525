// Building the sequential tree over the reduced table, whose patterns are all different.
//
// A node owns the rows primeira to ultima. It tests the peephole that splits them most evenly,
// the one with the lowest number among equals.
#pragma once

namespace toskar {

/// Allocates filtro and builds the whole tree in it.
void constroiArvore();

/// Builds the subtree of a node, which must be the last one appended.
void constroi(int primeira, int ultima, int no, int profundidade);

/// The position in ordem of the peephole to test, among those not yet tested.
int escolhe(int primeira, int ultima, int profundidade);

/// By how many the rows that are white at peephole k differ from those that are black.
int desequilibrio(int primeira, int ultima, int k);

/// Puts the rows that are black at peephole k first, and returns where the white ones begin.
int particiona(int primeira, int ultima, int k);

/// Whether all the rows have the same gray.
bool iguais(int primeira, int ultima);

/// Moves entry b of ordem to a, and those between one place up.
void adianta(int a, int b);

/// Undoes adianta(a, b).
void restaura(int a, int b);

/// Prints the nodes of filtro on standard output.
void showfilt();

}  // namespace toskar
