// How much doubt about the gray class is left after a split.
//
// Entries tie or differ in the last bit of these values, and that picks the tree. So each keeps
// its exact expression: log2, or the same sum in another arrangement, would change the files.
#pragma once

#include <optional>

#include "programs/ferrith/contagem.h"

namespace ferrith {

/// The square of a number.
inline int sqr(int a) { return a * a; }

/// The logarithm to base 2.
double lg2(double x);

/// One class's part of an entropy, -p lg2(p); 0 within EPSILON of either end.
double phi(double p);

/// The entropy of a choice between two, in bits.
double entropiabin(double p);

/// The entropy of samples a..b after a split by entry e; INFINITO if a side would be empty.
double entropia(int a, int b, int e);

/// The first entry with the least entropia for samples a..b, if any separates them.
std::optional<int> melhorEntrada(int a, int b);

/// The same entry, much sooner, from the count of those samples.
std::optional<int> melhorEntrada(const CONTADOR& contador, const CONTAGEM& contagem);

}  // namespace ferrith
