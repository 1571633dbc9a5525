#include "programs/ferrith/entropia.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "programs/ferrith/amostras.h"

namespace ferrith {
namespace {

double razao(int parte, int todo) { return static_cast<double>(parte) / todo; }

double pondera(int n0, double h0, int n1, double h1) {
  return razao(n0, n0 + n1) * h0 + razao(n1, n0 + n1) * h1;
}

// The terms phi(parte / todo) of an entropy. Most sides are small, and have theirs in a table; phi
// itself fills it, so the bits are the same.
class TERMOS {
 public:
  TERMOS() {
    for (int todo = 1; todo < TABELADOS; ++todo) {
      for (int parte = 0; parte <= todo; ++parte) {
        tabela[inicioDaLinha(todo) + parte] = phi(razao(parte, todo));
      }
    }
  }

  // The term for each part of a side with that many samples.
  auto doLado(int todo) const {
    const double* linha = todo < TABELADOS ? &tabela[inicioDaLinha(todo)] : nullptr;
    return [=](int parte) { return linha != nullptr ? linha[parte] : phi(razao(parte, todo)); };
  }

 private:
  static constexpr int TABELADOS = 384;
  static constexpr int inicioDaLinha(int todo) { return todo * (todo + 1) / 2; }

  std::array<double, (TABELADOS + 1) * TABELADOS / 2> tabela{};
};

}  // namespace

double lg2(double x) { return std::log(x) / std::numbers::ln2; }

double phi(double p) { return p < EPSILON || p > 1 - EPSILON ? 0 : lg2(p) * -p; }

double entropiabin(double p) { return p < EPSILON || p > 1 - EPSILON ? 0 : phi(p) + phi(1 - p); }

double entropia(int a, int b, int e) {
  constexpr int SOMA = CLASSES;  // The column of a side's total; row 2 has the total of both.
  MATRIZ<int> contas(3, CLASSES + 1);
  std::fill_n(contas.v, contas.nl * contas.nc, 0);
  for (int k = a; k <= b; ++k) ++contas(pixx(k, e) & 1, classeDe(pixy(k)));
  for (const int lado : {0, 1}) {
    for (int q = 0; q < CLASSES; ++q) contas(lado, SOMA) += contas(lado, q);
    contas(2, SOMA) += contas(lado, SOMA);
  }
  if (contas(0, SOMA) == 0 || contas(1, SOMA) == 0) return INFINITO;

  double h[2] = {0, 0};
  for (const int lado : {0, 1}) {
    for (int q = 0; q < CLASSES; ++q) h[lado] += phi(razao(contas(lado, q), contas(lado, SOMA)));
  }
  return pondera(contas(0, SOMA), h[0], contas(1, SOMA), h[1]);
}

std::optional<int> melhorEntrada(int a, int b) {
  std::optional<int> escolhida;
  double melhor = INFINITO;
  for (int e = 0; e < janela.n; ++e) {
    const double h = entropia(a, b, e);
    if (h < melhor) {
      melhor = h;
      escolhida = e;
    }
  }
  return escolhida;
}

// The sums of entropia in the same order, less the empty classes, whose terms are exactly 0.
std::optional<int> melhorEntrada(const CONTADOR& contador, const CONTAGEM& contagem) {
  static const TERMOS termos;
  struct {
    const int* brancos;
    int total;
  } classes[CLASSES];
  int presentes = 0;
  int n = 0;
  for (int q = 0; q < CLASSES; ++q) {
    classes[presentes] = {contagem.daClasse(q), contagem.total[q]};
    presentes += contagem.total[q] > 0;
    n += contagem.total[q];
  }

  std::optional<int> escolhida;
  double melhor = INFINITO;
  for (const auto [entrada, pista] : contador.candidatas()) {
    int n1 = 0;
    for (int i = 0; i < presentes; ++i) n1 += classes[i].brancos[pista];
    if (n1 == 0 || n1 == n) continue;

    const auto termoPreto = termos.doLado(n - n1);
    const auto termoBranco = termos.doLado(n1);
    double h0 = 0;
    double h1 = 0;
    for (int i = 0; i < presentes; ++i) {
      h0 += termoPreto(classes[i].total - classes[i].brancos[pista]);
      h1 += termoBranco(classes[i].brancos[pista]);
    }
    const double h = pondera(n - n1, h0, n1, h1);
    if (h < melhor) {
      melhor = h;
      escolhida = entrada;
      if (melhor == 0) break;  // Nothing lies below it.
    }
  }
  return escolhida;
}

}  // namespace ferrith
