// Counting a node's samples for all window entries in one pass.
//
// The window is covered with strips of eight neighbouring pixels of a row. One 64-bit load reads
// a strip and one addition counts it, each pixel in a byte of its own: its lane.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "programs/common/miolo.h"
#include "support/matriz.h"

namespace ferrith {

/// The entropy sees the grays in this many classes.
inline constexpr int CLASSES = 16;

/// The class of a gray.
constexpr int classeDe(BYTE cinza) { return cinza / (256 / CLASSES); }

/// Some samples, counted by their class.
struct CONTAGEM {
  std::array<int, CLASSES> total{};  ///< The samples of each class.
  MATRIZ<int> brancos;  ///< By class and lane, the white ones. Empty classes have no values.

  explicit CONTAGEM(int pistas) : brancos(CLASSES, pistas) {}

  /// The lanes of one class.
  int* daClasse(int q) const { return brancos.v + std::ptrdiff_t{q} * brancos.nc; }

  /// Takes out the counts of some of the samples.
  void operator-=(const CONTAGEM& parte);
};

/// Counts samples of AX and AY through janela, as those are when it is made.
class CONTADOR {
 public:
  /// A window entry, and the lane that counts it.
  struct CANDIDATA {
    int entrada;
    int pista;
  };

  CONTADOR();

  /// The entries that can ever be chosen, in the order of the window. A repeated one loses to its
  /// first copy, and one that reaches past the image from every pixel separates nothing.
  const std::vector<CANDIDATA>& candidatas() const { return escolhiveis; }

  /// Counts samples a..b.
  std::unique_ptr<CONTAGEM> conta(int a, int b);

  /// The memory that each count takes.
  std::size_t bytesPorContagem() const { return sizeof(int) * CLASSES * pistas(); }

 private:
  int pistas() const;
  std::array<int, CLASSES> soma(const PONTO* lote, int n);
  void descarrega(int q, int quantas, CONTAGEM& contagem);

  std::vector<CANDIDATA> escolhiveis;
  std::vector<PONTO> faixas;            // The offset at which each strip begins,
  std::vector<std::ptrdiff_t> saltos;   // and the same as a distance in AX.dados.
  std::vector<std::uint64_t> parciais;  // By class and strip, the lanes not yet in a CONTAGEM.
  MIOLO miolo;
};

}  // namespace ferrith
