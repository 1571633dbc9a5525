#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "programs/toskar/tabela.h"

namespace toskar {

/// The most rows whose counts fit in bytes.
inline constexpr int LINHAS_POR_CONTAGEM = 255;

/// For a few rows of the table, how many are white at each peephole.
///
/// Each count is a byte, so that one 64-bit addition serves eight peepholes; none carries into
/// the next, because none exceeds the number of rows.
template <int NW>
class CONTAGEM {
 public:
  static constexpr int PONTOS = 32 * NW;  ///< Those beyond the window count 0.

  /// Counts rows primeira to ultima.
  CONTAGEM(LINHAS<NW> linhas, int primeira, int ultima) {
    for (int i = primeira; i <= ultima; ++i) {
      const auto* bytes = reinterpret_cast<const BYTE*>(linhas.padrao(i));
      for (int b = 0; b < OCTETOS; ++b) octetos[b] += UM_BIT_POR_BYTE[bytes[b]];
    }
  }

  /// Takes out the counts of some of the rows.
  void operator-=(const CONTAGEM& parte) {
    for (int b = 0; b < OCTETOS; ++b) octetos[b] -= parte.octetos[b];
  }

  /// The counts, by peephole.
  std::array<BYTE, PONTOS> brancos() const {
    if constexpr (PONTOS == 0) {
      return {};  // Empty arrays of two types need not have one size, which bit_cast demands.
    } else {
      return std::bit_cast<std::array<BYTE, PONTOS>>(octetos);
    }
  }

  /// The first of the peepholes that split those n rows most evenly.
  int maisEquilibrado(int n) const {
    // The least imbalance is the largest minority. Below it, the complement of the peephole's
    // number makes the first of equals the largest, so that one plain maximum finds both.
    const auto contas = brancos();
    std::int16_t melhor = 0;
    for (int k = 0; k < PONTOS; ++k) {
      const BYTE minoria = std::min(contas[k], static_cast<BYTE>(n - contas[k]));
      melhor = std::max(melhor, static_cast<std::int16_t>(minoria << 8 | (255 - k)));
    }
    return 255 - (melhor & 255);
  }

 private:
  static constexpr int OCTETOS = PONTOS / 8;

  // Entry i has bit k of i in its byte k.
  static constexpr auto UM_BIT_POR_BYTE = [] {
    std::array<std::uint64_t, 256> tabela{};
    for (std::uint64_t i = 0; i < 256; ++i) {
      for (int k = 0; k < 8; ++k) tabela[i] |= (i >> k & 1) << 8 * k;
    }
    return tabela;
  }();

  std::array<std::uint64_t, OCTETOS> octetos{};
};

}  // namespace toskar
