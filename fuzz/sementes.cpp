// Writes a few small, valid inputs for the targets that read images: TARGET/NAME, below the
// current folder. The script beside this file adds the windows and the filters.
#include <fstream>

#include "images/imgbin.h"
#include "images/tga.h"
#include "volumes/analyze.h"

namespace {

// The library writes no colour-mapped files.
void ImpMapeada(const char* nome) {
  CABECALHO_TGA cabecalho{};
  cabecalho.ColorMapType = 1;
  cabecalho.ImageType = CABECALHO_TGA::MAPEADA;
  cabecalho.ColorMapLength = 2;
  cabecalho.ColorMapEntrySize = 24;
  cabecalho.ImageWidth = 1;
  cabecalho.ImageHeight = 2;
  cabecalho.PixelDepth = 8;
  std::ofstream arquivo(nome, std::ios::binary);
  arquivo.write(reinterpret_cast<const char*>(&cabecalho), sizeof cabecalho);
  arquivo << "BGRbgr" << '\0' << '\1';
}

template <class T>
void ImpVolumeEPar(const IMAGEM<T>& fatia, const char* volume, const char* par) {
  ANALYZE<T> analyze(1, 2, fatia.nc, fatia.nl, 1, 1, 1);
  analyze.img(0, 0) = analyze.img(0, 1) = fatia;
  analyze.img(0).ImpImg(volume);
  analyze.ImpAlz(par);
}

}  // namespace

int main() {
  const IMGGRY cinza(2, 3, 0, 50, 100, 150, 200, 250);
  const IMGFLT real(cinza);
  cinza.imp("imagem/gray");
  cinza.ImpTxt("imagem/gray-text");
  IMGBIN(cinza).ImpBmp("imagem/halftone");
  IMGBIN(cinza).ImpTxt("imagem/halftone-text");
  IMGCOR(cinza).ImpTga("imagem/colour");
  ImpMapeada("imagem/mapped");
  IMGSHT(cinza).ImpImg("imagem/short");
  IMGCPX(real).ImpImg("imagem/complex");
  real.ImpImg("imagem/float");
  real.ImpImg("matriz/float");
  ImpVolumeEPar(IMGSHT(cinza), "volume/short", "short");
  ImpVolumeEPar(real, "volume/float", "float");
}
