/*
 * Finds out what a file holds from its first bytes, or from its first two words, and reads it into
 * the class the caller has. TipoImg gives the kind; each LeArq switches on it and calls the
 * image's own reader, or goes through LeVia when the file is read by another class. Each step
 * opens the file anew by name, so none depends on where another stopped.
 */
#include "images/learq.h"

#include <array>
#include <cstring>

#include "images/bmp.h"
#include "images/img.h"
#include "images/tga.h"
#include "support/arquivo.h"
#include "support/inteiros.h"
#include "support/palavras.h"

namespace {

// The start of a file, long enough for any header. What a short file lacks is zero.
using CABECA = std::array<BYTE, sizeof(CABECALHO_BMP)>;

ARQUIVO Abre(const char* nome) { return {nome, ARQUIVO::LEITURA, RegrasDeTexto({"TipoImg"})}; }

// Copies the bytes instead of casting the pointer, as the buffer need not be aligned for a header.
template <class CABECALHO>
CABECALHO Como(const CABECA& cabeca) {
  static_assert(sizeof(CABECALHO) <= sizeof cabeca);
  CABECALHO cabecalho;
  std::memcpy(static_cast<void*>(&cabecalho), cabeca.data(), sizeof cabecalho);
  return cabecalho;
}

// Only the two sizes are tested, so "2 3 x" counts as a text matrix here and LeTxt has to judge
// the rest.
bool ComecaComDoisNumeros(const char* nome) {
  const ARQUIVO arquivo = Abre(nome);
  const std::string primeira = LePalavra(arquivo.fluxo());
  const std::string segunda = LePalavra(arquivo.fluxo());
  return NumeralInicial(primeira.c_str()) && NumeralInicial(segunda.c_str());
}

// Reads the file into an image of the class that it holds, and converts that.
template <class IMG, class TEMPORARIA>
void LeVia(IMG& img, void (TEMPORARIA::*leitor)(const char*), const char* nome) {
  // img is assigned only after the whole file has been read. An IMGBIN takes size, background and
  // pixels this way, but not the centre.
  TEMPORARIA temporaria;
  (temporaria.*leitor)(nome);
  img = temporaria;
}

}  // namespace

int TipoImg(const char* nome) {
  CABECA cabeca{};
  // The result is ignored, because a text such as "1 1 0" is shorter than the buffer and still has
  // a kind.
  Abre(nome).le(cabeca.data(), cabeca.size());

  // descreve wants a zero first byte and its own ImageType, so no text or IMG record passes, and
  // at most one of the three tests holds.
  const auto tga = Como<CABECALHO_TGA>(cabeca);
  if (tga.descreve(CABECALHO_TGA::CINZA)) return TGA_CINZA;
  if (tga.descreve(CABECALHO_TGA::MAPEADA)) return TGA_MAPEADO;
  if (tga.descreve(CABECALHO_TGA::COLORIDA)) return TGA_COLORIDO;
  if (Como<CABECALHO_BMP>(cabeca).pareceBinario()) return BMP_BINARIO;
  if (ComecaComDoisNumeros(nome)) return TXT;

  // Seven bytes decide, "IMGFLT*" against "I3DFLT*" for instance, so family and pixel type are
  // both told apart.
  const auto magica = Como<MAGICA>(cabeca);
  if (magica == MAGICA::de<SHT>("IMG")) return IMG_SHT;
  if (magica == MAGICA::de<FLT>("IMG")) return IMG_FLT;
  if (magica == MAGICA::de<FLT>("I3D")) return I3D_FLT;
  if (magica == MAGICA::de<CPX>("IMG")) return IMG_CPX;
  if (magica == MAGICA::de<SHT>("I3D")) return I3D_SHT;
  Erro(
      "Erro TipoImg - Formato deve ser nao-compactado: "
      "BMP-1bit ou TGA-8bits ou TGA-24bits ou .TXT ou .IMG");
}

// Also met by the I3D kinds, which TipoImg knows but no switch here lists.
void RecusaTipo() { Erro("Tipo de imagem invalido"); }

void LeArq(IMGBIN& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TGA_CINZA: return LeVia(img, &IMGGRY::LeTga, nome);
    case TGA_MAPEADO: return LeVia(img, &IMGGRY::LeTgaP, nome);
    case TGA_COLORIDO: return LeVia(img, &IMGCOR::LeTga, nome);
    case BMP_BINARIO: return img.LeBmp(nome);
    case TXT: return img.LeTxt(nome);
    default: RecusaTipo();
  }
}

void LeArq(IMGGRY& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TGA_CINZA: return img.LeTga(nome);
    case TGA_MAPEADO: return img.LeTgaP(nome);
    case TGA_COLORIDO: return LeVia(img, &IMGCOR::LeTga, nome);
    case BMP_BINARIO: return LeVia(img, &IMGBIN::LeBmp, nome);
    case TXT: return img.LeTxt(nome);
    case IMG_FLT: return LeVia(img, &IMGFLT::LeImg, nome);
    default: RecusaTipo();
  }
}

void LeArq(IMGCOR& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TGA_CINZA: return LeVia(img, &IMGGRY::LeTga, nome);
    case TGA_MAPEADO: return img.LeTgaP(nome);
    case TGA_COLORIDO: return img.LeTga(nome);
    case BMP_BINARIO: return LeVia(img, &IMGBIN::LeBmp, nome);
    case TXT: return img.LeTxt(nome);
    default: RecusaTipo();
  }
}

void LeArq(IMGSHT& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TGA_CINZA: return LeVia(img, &IMGGRY::LeTga, nome);
    case TGA_MAPEADO: return LeVia(img, &IMGGRY::LeTgaP, nome);
    case TXT: return img.LeTxt(nome);
    case IMG_SHT: return img.LeImg(nome);
    default: RecusaTipo();
  }
}

void LeArq(IMGFLT& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TXT: return img.LeTxt(nome);
    case IMG_FLT: return img.LeImg(nome);
    default: RecusaTipo();
  }
}

void LeArq(IMGCPX& img, const char* nome) {
  switch (TipoImg(nome)) {
    case TXT: return img.LeTxt(nome);
    case IMG_CPX: return img.LeImg(nome);
    default: RecusaTipo();
  }
}
