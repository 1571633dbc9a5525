// Marveth measures how far a processed gray image lies from the ideal one.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <new>

#include "images/learq.h"
#include "programs/common/console.h"
#include "programs/marveth/estatisticas.h"
#include "programs/marveth/relatorio.h"
#include "support/inteiros.h"

using namespace marveth;

namespace {

constexpr const char* USO = R"(Marveth: Computes the difference between two grayscale images.
Marveth IDEAL.TGA PROCESSED.TGA [m / <<s>> / c] [n]
  IDEAL.TGA and PROCESSED.TGA = images to be compared
  Verbose: m=minimal s=standard(default) c=complete
  n=number of external columns/rows to be ignored
)";

NIVEL leNivel(const char* argumento) {
  // Only the first letter counts, in either case. The cast keeps a char above 127 from reaching
  // tolower as a negative number, for which its behaviour is undefined.
  switch (std::tolower(BYTE(argumento[0]))) {
    case 'm': return NIVEL::MINIMO;
    case 's': return NIVEL::PADRAO;
    case 'c': return NIVEL::COMPLETO;
    default: Erro("Verbose mode must be M or S or C");
  }
}

int leBorda(const char* argumento) {
  const auto n = NumeralInicial(argumento);
  if (!n) Erro("Error in reading n");
  if (*n < 0) Erro("Error: n<0");
  return static_cast<int>(std::min<std::int64_t>(*n, INTMAX));  // Too wide for any image.
}

}  // namespace

int main(int argc, char** argv) try {
  IMGGRY ideal;
  IMGGRY processada;
  if (argc < 3 || argc > 5) RecusaArgumentos(USO, "Error: invalid number of parameters");

  LeArq(ideal, argv[1]);
  LeArq(processada, argv[2]);
  if (!MesmoTamanho(ideal, processada)) Erro("Two images have different dimensions.\n");
  const NIVEL nivel = argc > 3 ? leNivel(argv[3]) : NIVEL::PADRAO;
  const int n = argc > 4 ? leBorda(argv[4]) : 0;
  // Doubled in 64 bits, because leBorda may return INTMAX. The smaller side decides: with 5 rows,
  // n=2 passes and leaves one row, while n=3 stops here, since 6 >= 5. After this test usados() is
  // at least 1, as compara needs.
  if (2 * std::int64_t{n} >= std::min(ideal.nl, ideal.nc)) {
    Erro("Error: n leaves no pixels to compare");
  }

  const ESTATISTICAS estatisticas = compara(ideal, processada, n);
  Ecoa(argc, argv);
  relata(estatisticas, nivel);
  // The calls in relata do not look at their results, and buffered text may fail only when it is
  // flushed, so a full disk shows up here.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) Erro("Error: cannot write the report");
} catch (const std::bad_alloc&) {
  Erro(FALTA_DE_MEMORIA);
}
