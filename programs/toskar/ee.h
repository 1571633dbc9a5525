// The window of a sequential tree. Wenlo shares it.
#pragma once

#include <initializer_list>

#include "support/tipos.h"

namespace toskar {

/// The most peepholes that a window holds.
inline constexpr int MAXIMO_DE_PONTOS = 254;

/// A list of peepholes: the offsets at which a tree may test the halftone.
struct EE {
  PONTO p[MAXIMO_DE_PONTOS];  ///< A peephole's index here is its number everywhere.
  int n = 0;                  ///< The entries in use.

  /// Prints the entries on standard output.
  void show() const;

  /// Takes a count, and then a row and a column for each entry.
  template <class... COORDENADAS>
  void define(int quantos, COORDENADAS... coordenadas) {
    defineDaLista(quantos, {coordenadas...});
  }

  /// Reads a text file of a count and that many pairs. Wenlo has other words for a missing file.
  void LeJanela(const char* nome, const char* inexistente = "Specified window does not exist");

 private:
  void defineDaLista(int quantos, std::initializer_list<int> coordenadas);
};

/// Ends through Erro: the window has too many peepholes, or one too far away.
[[noreturn]] void RecusaJanela();

/// -1, 0 or 1 as a lies nearer to the centre than b, equally far, or farther.
int comparadist(PONTO a, PONTO b);

/// Swaps two pairs.
void trocapar(PONTO& a, PONTO& b);

}  // namespace toskar
