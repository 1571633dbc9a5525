#include "programs/ferrith/arvore.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "programs/ferrith/amostras.h"
#include "programs/ferrith/contagem.h"
#include "programs/ferrith/entropia.h"
#include "programs/ferrith/rzf.h"

namespace ferrith {
namespace {

constexpr std::int64_t CAPACIDADE_INICIAL_MAXIMA = 10'000'000;
constexpr int ULTIMA_PROFUNDIDADE_MOSTRADA = 5;
constexpr int NODOS_LISTADOS = 100;

// A window whose counts would take more memory than this goes without them, an entry at a time.
constexpr std::size_t BYTES_POR_CONTAGEM = 1 << 19;

// The memory for the counts of branches that wait. Those beyond it are counted in their turn.
constexpr std::size_t BYTES_EM_ESPERA = 1 << 20;

// The samples of a node that is yet to be built, with their count if it is known.
struct RAMO {
  int a;
  int b;
  std::unique_ptr<CONTAGEM> contagem = nullptr;

  int tamanho() const { return b - a + 1; }
};

// A node on the path from the root, whose subtrees must be appended before it.
struct ANCESTRAL {
  int entrada;
  RAMO branco;
  std::optional<int> filhoPreto = std::nullopt;
};

// The entry that splits a branch; nothing if the branch is a leaf.
std::optional<int> escolheEntrada(CONTADOR& contador, RAMO& ramo) {
  if (ramo.tamanho() <= NNodesLeaf || mesmoCinza(ramo.a, ramo.b)) return std::nullopt;
  if (contador.bytesPorContagem() > BYTES_POR_CONTAGEM) return melhorEntrada(ramo.a, ramo.b);
  if (!ramo.contagem) ramo.contagem = contador.conta(ramo.a, ramo.b);
  return melhorEntrada(contador, *ramo.contagem);
}

// The black side and the white side. Only the smaller is counted: the larger has the rest.
std::pair<RAMO, RAMO> divide(CONTADOR& contador, RAMO ramo, int entrada) {
  const int s = particiona(ramo.a, ramo.b, entrada);
  RAMO preto{ramo.a, s - 1};
  RAMO branco{s, ramo.b};
  const bool pretoMenor = preto.tamanho() < branco.tamanho();
  RAMO& menor = pretoMenor ? preto : branco;
  RAMO& maior = pretoMenor ? branco : preto;
  if (ramo.contagem && maior.tamanho() > NNodesLeaf) {
    menor.contagem = contador.conta(menor.a, menor.b);
    maior.contagem = std::move(ramo.contagem);
    *maior.contagem -= *menor.contagem;
  }
  return {std::move(preto), std::move(branco)};
}

}  // namespace

void constroiArvore() {
  const std::int64_t estimativa = 2 * std::int64_t{namostras} / NNodesLeaf + 1;
  filtro.aloca(static_cast<int>(std::min(estimativa, CAPACIDADE_INICIAL_MAXIMA)));
  constroi(0, namostras - 1, 0);
}

// A tree can be as deep as its window is long, and a window has no limit. So the path is kept on
// the heap, not in recursive calls.
int constroi(int a, int b, int profundidade) {
  CONTADOR contador;
  std::vector<ANCESTRAL> caminho;
  RAMO ramo{a, b};
  while (true) {
    const int nivel = profundidade + static_cast<int>(caminho.size());
    if (nivel <= ULTIMA_PROFUNDIDADE_MOSTRADA) std::fprintf(stderr, "[%02d]", nivel);

    if (const auto entrada = escolheEntrada(contador, ramo)) {
      auto [preto, branco] = divide(contador, std::move(ramo), *entrada);
      if (caminho.size() * contador.bytesPorContagem() > BYTES_EM_ESPERA) branco.contagem.reset();
      caminho.push_back({*entrada, std::move(branco)});
      ramo = std::move(preto);
      continue;
    }

    // A leaf completes every ancestor whose white side it ends; the next one turns to its own.
    int no = criafolha(ramo.a, ramo.b);
    for (; !caminho.empty() && caminho.back().filhoPreto; caminho.pop_back()) {
      no = insere(&filtro, caminho.back().entrada, *caminho.back().filhoPreto, no);
    }
    if (caminho.empty()) return no;
    caminho.back().filhoPreto = no;
    ramo = std::move(caminho.back().branco);
  }
}

void ImpFiltro(const ARVORE* arvore, const char* nome) { ImpRzf(*arvore, janela, nome); }

void impfilt() {
  std::puts("****************** impfilt *********************");
  for (int i = 0; i < std::min(filtro.n, NODOS_LISTADOS); ++i) {
    std::printf("i=%04d e=%04d l=%04d r=%04d\n", i, filtro.v[i].e, filtro.v[i].l, filtro.v[i].r);
  }
  std::putchar('\n');
}

}  // namespace ferrith
