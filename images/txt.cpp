// The text matrix: rows and columns, the pixels row by row, and an optional centre.
//
// Binary, gray and colour images are read in the token dialect of support/palavras.h. The others
// are read in the stream dialect: integers between white space, clamped to 0..255.
#include <concepts>
#include <fstream>
#include <iomanip>
#include <ostream>
#include <string>

#include "images/imagem.h"
#include "images/imgbin.h"
#include "support/arquivo.h"
#include "support/inteiros.h"
#include "support/palavras.h"

namespace {

// Every value but the last takes a character and a separator at the least.
template <class T>
bool ComportaPixels(const ARQUIVO& arquivo, int nl, int nc) {
  constexpr std::size_t valoresPorPixel = std::same_as<T, COR> ? 3 : 1;
  // A size is turned down only when the file cannot possibly hold it. A gray matrix of 2 by 3
  // needs at least (6 - 1) * 2 = 10 bytes here, and a colour one 5 * 6 = 30.
  return arquivo.comporta(NumeroDePixels(nl, nc) - 1, 2 * valoresPorPixel);
}

template <class T>
T LePixel(std::FILE* f) {
  T pixel;
  if constexpr (std::same_as<T, COR>) {
    for (BYTE* componente : {&pixel.r, &pixel.g, &pixel.b}) LeNum(f, *componente);
  } else {
    LeNum(f, pixel);
  }
  return pixel;
}

template <class IMG>
void LeEmPalavras(IMG& img, const char* nome) {
  using PIXEL = typename IMG::PIXEL;
  const ARQUIVO arquivo(nome, ARQUIVO::LEITURA, RegrasDeTexto(IMG::operacao("LeTxt")));
  std::FILE* f = arquivo.fluxo();

  int nl = 0;
  int nc = 0;
  LeNum(f, nl);
  LeNum(f, nc);
  // Decided before redim, so that a false size allocates nothing.
  if (!ComportaPixels<PIXEL>(arquivo, nl, nc)) {
    while (true) LePixel<PIXEL>(f);  // Stores nothing, and fails as the reader below would.
  }
  img.redim(nl, nc);
  for (int l = 0; l < LinhasComPixels(img); ++l) {
    // img(l, c) is a REFBIT in an IMGBIN, so this one line sets a single bit there and a whole
    // pixel in the other classes.
    for (int c = 0; c < nc; ++c) img(l, c) = LePixel<PIXEL>(f);
  }

  // A missing coordinate shows as INTMIN and ends the loop, so a file with just one more number
  // sets lc alone, and cc stays as redim left it.
  for (int* coordenada : {&img.lc, &img.cc}) {
    int valor = 0;
    LeNumFim(f, valor);
    if (valor == INTMIN) break;
    *coordenada = valor;
  }
}

template <class T>
void LeEmFluxo(IMAGEM<T>& img, const char* nome) {
  const OPERACAO operacao = IMAGEM<T>::operacao("LeTxt");
  const ARQUIVO arquivo(nome, ARQUIVO::LEITURA, RegrasDeTexto(operacao));
  std::FILE* f = arquivo.fluxo();

  enum ETAPA { TAMANHO = 1, PIXELS, CENTRO, FIM };  // The messages bear these numbers.
  // A failure among the pixels, for instance, adds " 2" to the operation's name.
  const auto falha = [&](ETAPA etapa) {
    OPERACAO{operacao.nome + " " + std::to_string(etapa)}.falha("Leitura ", nome);
  };
  const auto exige = [&](ETAPA etapa) {
    const auto valor = LeInteiro(f);
    if (!valor) falha(etapa);
    return *valor;
  };

  // Two statements, because the order in which arguments are evaluated is not fixed, and the rows
  // come first in the file.
  const int nl = exige(TAMANHO);
  const int nc = exige(TAMANHO);
  if (!ComportaPixels<T>(arquivo, nl, nc)) falha(PIXELS);
  img.redim(nl, nc);
  // Pixels become whole numbers from 0 to 255 in every class of this dialect: 300 gives 255, -5
  // gives 0, and 128 in a float image is 128.0, not 0.5.
  for (int k = 0; k < NumeroDePixels(img); ++k) img.dados[k] = INTtoGRY(exige(PIXELS));

  const auto lc = LeInteiro(f);
  // The centre may be left out, but only as a pair: lc without cc fails in stage 3.
  if (!lc) return;
  img.lc = *lc;
  img.cc = exige(CENTRO);
  // feof turns true only after a read has met the end, so this one passes over the closing newline
  // first.
  LeInteiro(f);  // One more integer passes, if the file ends with its last digit.
  if (std::feof(f) == 0) falha(FIM);
}

// Room for 255; setw sets a minimum, so longer values are not cut.
constexpr int LARGURA = 3;

template <class T>
void ImpPixel(std::ostream& saida, T v) {
  saida << std::setw(LARGURA) << v;
}

// No width, so that operator<< can print the bits of a row side by side.
void ImpPixel(std::ostream& saida, bool v) { saida << v; }

// As an int, since a BYTE would come out as a character.
void ImpPixel(std::ostream& saida, BYTE v) { ImpPixel(saida, int{v}); }

void ImpPixel(std::ostream& saida, CPX v) { saida << v; }

void ImpPixel(std::ostream& saida, COR v) {
  for (const BYTE componente : {v.r, v.g, v.b}) {
    ImpPixel(saida, componente);
    saida << ' ';
  }
  saida << "  ";  // With the separator, four blanks between colours.
}

template <class IMG>
std::ostream& ImpMatriz(std::ostream& saida, const IMG& img, const char* separador) {
  // A width that the caller left on the stream would pad the row count; setw(0) clears it.
  saida << std::setw(0) << img.nl << ' ' << img.nc << "\n\n";
  for (int l = 0; l < img.nl; ++l) {
    for (int c = 0; c < img.nc; ++c) {
      ImpPixel(saida, img(l, c));
      saida << separador;
    }
    saida << '\n';
  }
  return saida << '\n' << img.lc << ' ' << img.cc << '\n';
}

template <class IMG>
void ImpArquivo(const IMG& img, const char* nome) {
  const ARQUIVO::REGRAS regras = RegrasDeTexto(IMG::operacao("ImpTxt"));
  std::ofstream arquivo(nome);
  if (!arquivo) Erro(regras.abertura.c_str(), nome);
  ImpMatriz(arquivo, img, " ");
  arquivo.close();
  // close writes out what is still buffered, so a full disk may show only now.
  if (!arquivo) Erro(regras.escrita.c_str(), nome);
}

}  // namespace

void IMGBIN::LeTxt(const char* nome) { LeEmPalavras(*this, nome); }

void IMGBIN::ImpTxt(const char* nome) const { ImpArquivo(*this, nome); }

std::ostream& operator<<(std::ostream& saida, const IMGBIN& img) {
  return ImpMatriz(saida, img, "");
}

template <class T>
void IMAGEM<T>::LeTxt(const char* nome) {
  if constexpr (UM_DE<T, BYTE, COR>) {
    LeEmPalavras(*this, nome);
  } else {
    LeEmFluxo(*this, nome);
  }
}

template <class T>
void IMAGEM<T>::ImpTxt(const char* nome) const {
  ImpArquivo(*this, nome);
}

template <class T>
std::ostream& operator<<(std::ostream& saida, const IMAGEM<T>& img) {
  return ImpMatriz(saida, img, " ");
}

// The member templates are defined in this source, so a further pixel type needs its own lines in
// this list.
template void IMAGEM<BYTE>::LeTxt(const char*);
template void IMAGEM<COR>::LeTxt(const char*);
template void IMAGEM<SHT>::LeTxt(const char*);
template void IMAGEM<FLT>::LeTxt(const char*);
template void IMAGEM<CPX>::LeTxt(const char*);
template void IMAGEM<BYTE>::ImpTxt(const char*) const;
template void IMAGEM<COR>::ImpTxt(const char*) const;
template void IMAGEM<SHT>::ImpTxt(const char*) const;
template void IMAGEM<FLT>::ImpTxt(const char*) const;
template void IMAGEM<CPX>::ImpTxt(const char*) const;
template std::ostream& operator<<(std::ostream&, const IMGGRY&);
template std::ostream& operator<<(std::ostream&, const IMGCOR&);
template std::ostream& operator<<(std::ostream&, const IMGSHT&);
template std::ostream& operator<<(std::ostream&, const IMGFLT&);
template std::ostream& operator<<(std::ostream&, const IMGCPX&);
