// A 3-D IMG file, read and written again.
#include "volumes/volume.h"

#include "fuzz/apoio.h"

namespace {

template <class VOL>
void LeEEscreve(const char* nome) {
  VOL vol;
  if (!Tenta([&] { LeArq(vol, nome); })) return;
  Garante(Tenta([&] {
    vol.ImpImg("output");
    vol.LeImg("output");
  }));
}

}  // namespace

void Exercita(std::string_view bytes) {
  const char* nome = Grava(bytes);
  LeEEscreve<I3DFLT>(nome);
  LeEEscreve<I3DSHT>(nome);
}
