#include "programs/ferrith/contagem.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "programs/ferrith/amostras.h"

namespace ferrith {
namespace {

constexpr int PISTAS_POR_FAIXA = 8;
constexpr int MAXIMO_POR_PISTA = 255;

// A pixel is 0 or 255, so its lowest bit counts it as white.
constexpr std::uint64_t UM_POR_PISTA = 0x0101010101010101;

std::uint64_t leFaixa(const BYTE* pixels) {
  std::uint64_t faixa = 0;
  std::memcpy(&faixa, pixels, sizeof faixa);
  return faixa & UM_POR_PISTA;
}

// The same, for a strip that may reach outside the image.
std::uint64_t leFaixaNaBorda(PONTO amostra, PONTO faixa) {
  const std::int64_t l = std::int64_t{amostra.l} + faixa.l;
  const std::int64_t c = std::int64_t{amostra.c} + faixa.c;
  BYTE pixels[PISTAS_POR_FAIXA];
  for (int i = 0; i < PISTAS_POR_FAIXA; ++i) {
    pixels[i] = Dentro(AX, l, c + i) ? AX.lin[l][c + i] : AX.fundo;
  }
  return leFaixa(pixels);
}

// The entries that can be chosen, by row and then by column.
std::vector<int> entradasPorPosicao() {
  std::vector<int> entradas;
  for (int e = 0; e < janela.n; ++e) {
    const auto [l, c] = janela(e);
    if (l > -AX.nl && l < AX.nl && c > -AX.nc && c < AX.nc) entradas.push_back(e);
  }
  const auto posicao = [](int e) { return std::pair(janela(e).l, janela(e).c); };
  std::ranges::stable_sort(entradas, {}, posicao);
  const auto repetida = [](int a, int b) { return janela(a) == janela(b); };
  entradas.erase(std::unique(entradas.begin(), entradas.end(), repetida), entradas.end());
  return entradas;
}

}  // namespace

void CONTAGEM::operator-=(const CONTAGEM& parte) {
  const int pistas = brancos.nc;
  for (int q = 0; q < CLASSES; ++q) {
    if (parte.total[q] == 0) continue;
    total[q] -= parte.total[q];
    for (int p = 0; p < pistas; ++p) daClasse(q)[p] -= parte.daClasse(q)[p];
  }
}

CONTADOR::CONTADOR() : miolo(AX.nl, AX.nc) {
  for (const int e : entradasPorPosicao()) {
    const auto [l, c] = janela(e);
    if (faixas.empty() || l != faixas.back().l ||
        c >= std::int64_t{faixas.back().c} + PISTAS_POR_FAIXA) {
      faixas.push_back({l, c});
      saltos.push_back(std::ptrdiff_t{l} * AX.nc + c);
      miolo.inclui(l, c);
      miolo.inclui(l, std::int64_t{c} + PISTAS_POR_FAIXA - 1);
    }
    escolhiveis.push_back({e, pistas() - PISTAS_POR_FAIXA + (c - faixas.back().c)});
  }
  std::ranges::sort(escolhiveis, {}, &CANDIDATA::entrada);
}

std::unique_ptr<CONTAGEM> CONTADOR::conta(int a, int b) {
  parciais.resize(CLASSES * faixas.size());
  auto contagem = std::make_unique<CONTAGEM>(pistas());
  for (int n = 0; a <= b; a += n) {
    n = std::min(MAXIMO_POR_PISTA, b - a + 1);
    const auto quantas = soma(amostras + a, n);
    for (int q = 0; q < CLASSES; ++q) {
      if (quantas[q] > 0) descarrega(q, quantas[q], *contagem);
    }
  }
  return contagem;
}

// Adds so few samples to the lanes that none can overflow, and tells how many each class got.
std::array<int, CLASSES> CONTADOR::soma(const PONTO* lote, int n) {
  // In a large image these loads miss the cache. In a loop of their own, they miss it together.
  BYTE cinzas[MAXIMO_POR_PISTA];
  for (int k = 0; k < n; ++k) cinzas[k] = AY.dados[lote[k].l * AY.nc + lote[k].c];

  std::array<int, CLASSES> quantas{};
  const std::size_t nf = faixas.size();
  for (int k = 0; k < n; ++k) {
    const int q = classeDe(cinzas[k]);
    ++quantas[q];
    std::uint64_t* somas = parciais.data() + q * nf;
    if (miolo.contem(lote[k])) {
      const BYTE* pixel = AX.lin[lote[k].l] + lote[k].c;
      for (std::size_t f = 0; f < nf; ++f) somas[f] += leFaixa(pixel + saltos[f]);
    } else {
      for (std::size_t f = 0; f < nf; ++f) somas[f] += leFaixaNaBorda(lote[k], faixas[f]);
    }
  }
  return quantas;
}

int CONTADOR::pistas() const { return static_cast<int>(faixas.size()) * PISTAS_POR_FAIXA; }

// Moves the lanes of one class into the count.
void CONTADOR::descarrega(int q, int quantas, CONTAGEM& contagem) {
  const int n = pistas();
  auto* bytes = reinterpret_cast<BYTE*>(parciais.data() + q * faixas.size());
  int* brancos = contagem.daClasse(q);
  if (contagem.total[q] == 0) {
    std::copy_n(bytes, n, brancos);
  } else {
    for (int p = 0; p < n; ++p) brancos[p] += bytes[p];
  }
  std::fill_n(bytes, n, 0);
  contagem.total[q] += quantas;
}

}  // namespace ferrith
