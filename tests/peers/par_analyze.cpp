// The library's side of analyze.py. Both sides give voxel (t, z, l, c) the number of its place in
// a file with the top row first, plus one.
//
//   par_analyze write   writes the pairs own-sht and own-flt
//   par_analyze read    checks the pairs peer-sht, peer-flt and peer-gry, and copies the last
#include <string_view>

#include "volumes/analyze.h"

namespace {

constexpr int NT = 2, NZ = 3, NL = 4, NC = 5;
constexpr float DX = 0.5F, DY = 0.75F, DZ = 1.5F;

template <class T, class VISITA>
void Visita(ANALYZE<T>& par, VISITA visita) {
  int numero = 0;
  for (int t = 0; t < NT; ++t) {
    for (int z = 0; z < NZ; ++z) {
      for (int k = 0; k < NL * NC; ++k) {
        visita(par.img(t, z)(k / NC, k % NC, 'e'), static_cast<T>(++numero));
      }
    }
  }
}

template <class T>
void Escreve(const char* base) {
  ANALYZE<T> par(NT, NZ, NC, NL, DZ, DX, DY);
  Visita(par, [](T& voxel, T valor) { voxel = valor; });
  par.ImpAlz(base);
}

template <class T>
ANALYZE<T> Confere(const char* base) {
  ANALYZE<T> par;
  par.LeAlz(base);
  const float* espacos = par.hdr.pixdim;
  if (espacos[1] != DX || espacos[2] != DY || espacos[3] != DZ) Erro("Wrong spacing in", base);
  Visita(par, [base](T voxel, T valor) {
    if (voxel != valor) Erro("Wrong voxel in", base);
  });
  return par;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == "write") {
    Escreve<SHT>("own-sht");
    Escreve<FLT>("own-flt");
  } else {
    Confere<SHT>("peer-sht");
    Confere<FLT>("peer-flt");
    Confere<BYTE>("peer-gry").ImpAlz("own-gry");
  }
}
