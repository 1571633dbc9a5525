// Any file, through LeArq into every planar class.
#include "fuzz/apoio.h"
#include "images/learq.h"

namespace {

template <class... CLASSES>
void LeEmCadaClasse(const char* nome) {
  const auto le = [nome](auto img) { Tenta([&] { LeArq(img, nome); }); };
  (le(CLASSES()), ...);
}

}  // namespace

void Exercita(std::string_view bytes) {
  const char* nome = Grava(bytes);
  Tenta([nome] { IMGGRY().LeTgaI(nome); });
  TipoImg(nome);
  LeEmCadaClasse<IMGBIN, IMGGRY, IMGCOR, IMGSHT, IMGFLT, IMGCPX>(nome);
}
