/*
 * Connects the fuzzer to a target: each input goes to Exercita inside Tenta, so the RECUSA that
 * Erro throws ends that input quietly, while an abort from Garante still stops the run.
 */
#include "fuzz/apoio.h"

#include <fstream>

// The linker takes this one, and leaves the library's in its archive.
void Erro(const char*, const char*) { throw RECUSA{}; }

const char* Grava(std::string_view bytes, const char* nome) {
  std::ofstream(nome, std::ios::binary) << bytes;
  return nome;
}

IMGGRY Amostra() {
  IMGGRY img(9, 240);
  for (int k = 0; k < NumeroDePixels(img); ++k) img.dados[k] = static_cast<BYTE>(k * k / 90);
  return img;
}

IMGGRY Pontilhado() {
  IMGGRY img = Amostra();
  for (int k = 0; k < NumeroDePixels(img); ++k) {
    // The threshold varies by pixel: 0, 157, then 314 % 256 = 58.
    img.dados[k] = BINtoGRY(img.dados[k] > k * 157 % 256);
  }
  img.fundo = 255;
  return img;
}

extern "C" int LLVMFuzzerTestOneInput(const BYTE* dados, std::size_t tamanho) {
  Tenta([&] { Exercita({reinterpret_cast<const char*>(dados), tamanho}); });
  return 0;
}
