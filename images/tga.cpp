/*
 * Reads three uncompressed TGA kinds into gray or colour images and writes the kind that matches
 * the pixel type. A LEITOR opens the file, tests the header and takes the palette while it is
 * constructed, so the pixels come next, to be stored directly or looked up in the palette. Files
 * hold blue first and perhaps the bottom row first, so colours are swapped and rows turned on the
 * way in; on the way out only colours are swapped.
 */
#include "images/tga.h"

#include <algorithm>
#include <concepts>

#include "images/bloco.h"
#include "images/imagem.h"
#include "support/arquivo.h"
#include "support/vetor.h"

namespace {

using ESPECIE = CABECALHO_TGA::ESPECIE;

// The largest side that the header's 16-bit fields hold; ImpArquivo casts to them.
constexpr int LADO_MAXIMO = 65535;
constexpr BYTE BITS_POR_COR = 24;
constexpr BYTE BITS_DA_ORDEM = 0x30;  // The bottom row comes first only when both are clear.
constexpr BYTE TOPO_PRIMEIRO = 0x20;

// The kind of file whose pixels are those of the class.
template <class T>
constexpr ESPECIE ESPECIE_DIRETA = std::same_as<T, COR> ? ESPECIE::COLORIDA : ESPECIE::CINZA;

BYTE BitsPorPixel(ESPECIE especie) { return especie == ESPECIE::COLORIDA ? BITS_POR_COR : 8; }

const char* FormatoExigido(ESPECIE especie) {
  switch (especie) {
    case ESPECIE::MAPEADA: return "Formato TGA deve ser 8bits com-palette nao-compactado";
    case ESPECIE::COLORIDA: return "Formato TGA deve ser 24bits sem-palette nao-compactado";
    default: return "Formato TGA deve ser 8bits grayscale sem-palette nao-compactado";
  }
}

template <class T>
ARQUIVO::REGRAS Regras(const OPERACAO& operacao) {
  return RegrasDeBinario(operacao, std::same_as<T, COR> ? "Abertura " : "Abertura de ");
}

void TrocaTodosRB(COR* cores, int n) { std::for_each_n(cores, n, TrocaRB); }

// A file that is being read into an IMAGEM<T>, past its tested header and its palette.
template <class T>
struct LEITOR {
  // Must stay above arquivo: members are built in order of declaration, and arquivo is opened with
  // rules made from this one.
  OPERACAO operacao;
  ARQUIVO arquivo;
  CABECALHO_TGA cabecalho;
  VETOR<COR> paleta;

  LEITOR(const char* membro, const char* nome, ESPECIE especie)
      : operacao(IMAGEM<T>::operacao(membro)),
        arquivo(nome, ARQUIVO::LEITURA, Regras<T>(operacao)) {
    // After this test the palette begins right behind the header, because descreve admits no ID
    // field. The direct kinds have a palette of length 0.
    if (!arquivo.le(&cabecalho) || !cabecalho.descreve(especie)) {
      operacao.falha(FormatoExigido(especie));
    }
    // A short palette matters only if there are pixels, and then those are missing too.
    paleta.aloca(cabecalho.ColorMapLength);
    if (!arquivo.le(paleta.v, paleta.n)) paleta.redim(0);
    TrocaTodosRB(paleta.v, paleta.n);
  }

  void lePixels(IMAGEM<T>& img) {
    LeBloco(arquivo, img, cabecalho.ImageHeight, cabecalho.ImageWidth, operacao);
    endireita(img);
  }

  void endireita(IMAGEM<T>& img) const {
    // An ImageDescriptor of 0x00 is turned, 0x20 and 0x10 are not. Columns are not mirrored.
    if ((cabecalho.ImageDescriptor & BITS_DA_ORDEM) == 0) InverteLinhas(img);
  }
};

// An index is as large as a gray, so the image first holds the indices themselves and each is then
// replaced in place. The table works out the gray of each palette entry once: (10,20,30) gives 61
// / 3 = 20.
void LePelaPaleta(LEITOR<BYTE>& leitor, IMGGRY& img) {
  leitor.lePixels(img);
  VETOR<BYTE> cinzas(leitor.paleta.n);
  std::transform(leitor.paleta.v, leitor.paleta.v + leitor.paleta.n, cinzas.v, CORtoGRY);
  std::for_each_n(img.dados, NumeroDePixels(img), [&](BYTE& pixel) { pixel = cinzas(pixel); });
}

// An index takes one byte and a colour three, so the indices need a buffer of their own; lePixels
// would read whole colours.
void LePelaPaleta(LEITOR<COR>& leitor, IMGCOR& img) {
  const int nl = leitor.cabecalho.ImageHeight;
  const int nc = leitor.cabecalho.ImageWidth;
  // Tested before redim, so that sides the file cannot fill, up to 65535 by 65535, allocate
  // nothing.
  if (!leitor.arquivo.comporta(NumeroDePixels(nl, nc), 1)) leitor.operacao.falha(FIM_INESPERADO);
  img.redim(nl, nc);
  VETOR<BYTE> indices(NumeroDePixels(img));
  if (!leitor.arquivo.le(indices.v, indices.n)) leitor.operacao.falha(FIM_INESPERADO);
  for (int k = 0; k < indices.n; ++k) img.dados[k] = leitor.paleta(indices(k));
  leitor.endireita(img);
}

void ImpPixels(ARQUIVO& arquivo, const IMGGRY& img) {
  arquivo.escreve(img.dados, NumeroDePixels(img));
}

void ImpPixels(ARQUIVO& arquivo, const IMGCOR& img) {
  // The swap works in place and img is const, so it is done on a copy of each row.
  VETOR<COR> linha(img.nc);
  for (int l = 0; l < LinhasComPixels(img); ++l) {
    std::copy_n(img.lin[l], linha.n, linha.v);
    TrocaTodosRB(linha.v, linha.n);
    arquivo.escreve(linha.v, linha.n);
  }
}

template <class T>
void ImpArquivo(const IMAGEM<T>& img, const char* membro, const char* nome) {
  const OPERACAO operacao = IMAGEM<T>::operacao(membro);
  ExigeLados(img, LADO_MAXIMO, operacao, nome);

  // Fields not set below stay zero, as descreve asks for a file without a palette, so LeTga takes
  // what is written here.
  CABECALHO_TGA cabecalho{};
  cabecalho.ImageType = ESPECIE_DIRETA<T>;
  cabecalho.ImageWidth = static_cast<std::uint16_t>(img.nc);
  cabecalho.ImageHeight = static_cast<std::uint16_t>(img.nl);
  cabecalho.PixelDepth = BitsPorPixel(ESPECIE_DIRETA<T>);
  cabecalho.ImageDescriptor = TOPO_PRIMEIRO;

  ARQUIVO arquivo(nome, ARQUIVO::ESCRITA, Regras<T>(operacao));
  arquivo.escreve(&cabecalho);
  ImpPixels(arquivo, img);
  arquivo.fecha();
}

}  // namespace

// The readers skip no ID field and use no origin, so a header with either is refused.
bool CABECALHO_TGA::descreve(ESPECIE especie) const {
  const bool paletaCerta = especie == MAPEADA
                               ? ColorMapType == 1 && ColorMapEntrySize == BITS_POR_COR
                               : ColorMapType == 0 && ColorMapEntrySize == 0 && ColorMapLength == 0;
  return ImageType == especie && PixelDepth == BitsPorPixel(especie) && paletaCerta &&
         IDLength == 0 && ColorMapOrigin == 0 && XOrigin == 0 && YOrigin == 0;
}

template <class T>
void IMAGEM<T>::LeTga(const char* nome) requires UM_DE<T, BYTE, COR> {
  LEITOR<T>("LeTga", nome, ESPECIE_DIRETA<T>).lePixels(*this);
  if constexpr (std::same_as<T, COR>) TrocaTodosRB(dados, NumeroDePixels(*this));
}

template <class T>
void IMAGEM<T>::LeTgaP(const char* nome) requires UM_DE<T, BYTE, COR> {
  LEITOR<T> leitor("LeTgaP", nome, ESPECIE::MAPEADA);
  LePelaPaleta(leitor, *this);
}

template <class T>
void IMAGEM<T>::LeTgaI(const char* nome) requires UM_DE<T, BYTE> {
  // The palette is read past but not applied: the image keeps the indices as its pixels.
  LEITOR<T>("LeTgaI", nome, ESPECIE::MAPEADA).lePixels(*this);
}

template <class T>
void IMAGEM<T>::imp(const char* nome) const requires UM_DE<T, BYTE, SHT> {
  if constexpr (std::same_as<T, BYTE>) {
    ImpArquivo(*this, "imp", nome);
  } else {
    // Converted first, so the file has 8 bits per pixel and messages about it name the gray class.
    IMGGRY(*this).imp(nome);
  }
}

template <class T>
void IMAGEM<T>::ImpTga(const char* nome) const requires UM_DE<T, COR> {
  ImpArquivo(*this, "ImpTga", nome);
}

template void IMAGEM<BYTE>::LeTga(const char*);
template void IMAGEM<COR>::LeTga(const char*);
template void IMAGEM<BYTE>::LeTgaP(const char*);
template void IMAGEM<COR>::LeTgaP(const char*);
template void IMAGEM<BYTE>::LeTgaI(const char*);
template void IMAGEM<BYTE>::imp(const char*) const;
template void IMAGEM<SHT>::imp(const char*) const;
template void IMAGEM<COR>::ImpTga(const char*) const;
