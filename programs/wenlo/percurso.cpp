#include "programs/wenlo/percurso.h"

#include <array>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

#include "programs/common/aplicacao.h"
#include "programs/toskar/padroes.h"
#include "programs/wenlo/globais.h"

namespace wenlo {
namespace {

using toskar::NODOSEQ;

// Up to this many peepholes, a table of all patterns stays in the processor's cache.
constexpr int PONTOS_TABELAVEIS = 20;

// Room for the patterns of a batch; and for any bit that a leaf's gray would name as a peephole.
using PADROES = std::array<std::uint32_t, std::size_t{LOTE} * toskar::MAXIMO_DE_PALAVRAS>;

// The tree, for pixels whose patterns are known: bit k of a pattern is what pixq gives for k.
struct GUIA {
  const std::uint32_t* padroes;
  int nw = toskar::palavrasPorPadrao(janela.n);
  const NODOSEQ* nos = filtro.v;

  static unsigned raiz() { return 0; }
  bool folha(unsigned no) const { return nos[no].folha(); }
  BYTE cinza(unsigned no) const { return nos[no].v(); }
  unsigned filho(unsigned no, unsigned pixel) const {
    const int branco = toskar::bitDoPadrao(padroes + std::ptrdiff_t{pixel} * nw, nos[no].v());
    return FilhoSemDesvio(branco, no + 1, nos[no].r());
  }
};

// The gray of every pattern, if that takes fewer walks than the image itself; else nothing.
std::vector<BYTE> tabelaDeCinzas() {
  if (janela.n > PONTOS_TABELAVEIS || 1 << janela.n > NumeroDePixels(QX)) return {};
  const int total = 1 << janela.n;
  std::vector<BYTE> tabela(total);
  PADROES padroes{};
  for (int primeiro = 0; primeiro < total; primeiro += LOTE) {
    std::iota(padroes.begin(), padroes.begin() + LOTE, primeiro);
    CaminhaEmLote(GUIA{padroes.data()}, std::min(LOTE, total - primeiro), &tabela[primeiro]);
  }
  return tabela;
}

}  // namespace

int pixq(POS posicao, int k) {
  return std::as_const(QX)(Desloca(QX, {posicao.l, posicao.c}, janela.p[k]));
}

BYTE pixp(POS posicao) { return QP(posicao.l, posicao.c); }

BYTE percorre(int l, int c) {
  const POS posicao{static_cast<std::uint16_t>(l), static_cast<std::uint16_t>(c)};
  int i = 0;
  while (!filtro.v[i].folha()) i = pixq(posicao, filtro.v[i].v()) == 1 ? filtro.v[i].r() : i + 1;
  return filtro.v[i].v();
}

void aplica() {
  // A tree with fewer nodes than peepholes is walked sooner than its patterns are gathered.
  const bool emLotes = filtro.n >= janela.n;
  const auto tabela = emLotes ? tabelaDeCinzas() : std::vector<BYTE>();
  PADROES padroes{};
  const auto lote = [&](int l, int c, int n, BYTE* cinzas) {
    toskar::extraiPadroes(QX, janela, l, c, n, padroes.data());
    if (tabela.empty()) return CaminhaEmLote(GUIA{padroes.data()}, n, cinzas);
    std::transform(padroes.begin(), padroes.begin() + n, cinzas,
                   [t = tabela.data()](auto p) { return t[p]; });
  };
  const MIOLO miolo = emLotes ? toskar::mioloDe(QX, janela) : MIOLO(0, 0);
  PreencheComProgresso(QP, miolo, percorre, lote);
}

}  // namespace wenlo
