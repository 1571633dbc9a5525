/*
 * Reads and writes halftones as 1-bit BMP files. Reading runs strictly forward through the file:
 * the header is checked, the palette tells which bit value is white, and then the pixels arrive as
 * one block. That block is put right in memory, in up to three steps: byte order, row order and
 * polarity. Writing goes the other way, one row at a time from the bottom, and always puts black
 * first in the palette. Failures end through Erro.
 */
#include "images/bmp.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "images/bloco.h"
#include "images/imgbin.h"
#include "support/arquivo.h"
#include "support/vetor.h"

namespace {

struct ENTRADA_DA_PALETA {
  BYTE azul, verde, vermelho, reservado;
};

constexpr int CORES = 2;
constexpr std::uint32_t TAMANHO_DA_INFORMACAO = 40;
// 54 bytes of headers and two entries of 4 bytes make 62. The reader accepts no other offset,
// because it goes from palette to pixels without seeking.
constexpr std::uint32_t INICIO_DOS_PIXELS =
    sizeof(CABECALHO_BMP) + CORES * sizeof(ENTRADA_DA_PALETA);

CABECALHO_BMP LeCabecalho(ARQUIVO& arquivo, const OPERACAO& operacao) {
  // No test accepts a field that ends in 0xFF, so a short file fails at its first missing field.
  CABECALHO_BMP cabecalho;
  std::memset(static_cast<void*>(&cabecalho), 0xFF, sizeof cabecalho);
  arquivo.le(reinterpret_cast<BYTE*>(&cabecalho), sizeof cabecalho);

  if (cabecalho.Signature != CABECALHO_BMP::ASSINATURA) operacao.falha("BMP invalido");
  if (cabecalho.ImageDataOffset != INICIO_DOS_PIXELS) operacao.falha("ImageDataOffset");
  if (cabecalho.HeaderSize != TAMANHO_DA_INFORMACAO) operacao.falha("HeaderSize");
  if (cabecalho.NumberOfImagePlanes != 1) operacao.falha("NumberOfImagePlanes");
  if (cabecalho.BitsPerPixel != 1) operacao.falha("BMP nao-binario");
  if (cabecalho.CompressionMethod != 0) operacao.falha("BMP compactado");
  if (!cabecalho.temDuasCores()) operacao.falha("BMP nao-binario");
  // A data size of 0 skips this test, and ImpBmp relies on that, as it leaves the field at 0.
  if (cabecalho.ImageDataSize != 0 &&
      cabecalho.FileSize != INICIO_DOS_PIXELS + cabecalho.ImageDataSize) {
    operacao.falha("Numero de bytes");
  }
  if (cabecalho.ImageWidth < 1 || cabecalho.ImageHeight == 0) operacao.falha("BMP invalido");
  return cabecalho;
}

// Tells whether a 0 in the file stands for white.
bool LePaleta(ARQUIVO& arquivo, const OPERACAO& operacao) {
  VETOR<BYTE> brilho(CORES);
  for (int i = 0; i < CORES; ++i) {
    ENTRADA_DA_PALETA entrada;
    if (!arquivo.le(&entrada)) operacao.falha(FIM_INESPERADO);
    brilho(i) = CORtoGRY({entrada.vermelho, entrada.verde, entrada.azul});
  }
  // Only the order of brightness counts, so two colours other than black and white are accepted
  // too; equal ones give false.
  return brilho(0) > brilho(1);
}

// In the file the leftmost pixels are in a word's first byte, in memory in its highest.
void InvertePalavras(std::uint32_t* palavras, int n) {
  for (int i = 0; i < n; ++i) InverteBytes(palavras + i);
}

}  // namespace

void IMGBIN::LeBmp(const char* nome) {
  const OPERACAO leitura = operacao("LeBmp");
  ARQUIVO arquivo(nome, ARQUIVO::LEITURA,
                  RegrasDeBinario(leitura, "Abertura de ", "Falta memoria setvbuf"));
  const CABECALHO_BMP cabecalho = LeCabecalho(arquivo, leitura);
  const bool zeroBranco = LePaleta(arquivo, leitura);

  // The lowest height has no opposite among the ints, and more rows than any image can have.
  if (cabecalho.ImageHeight == INTMIN) leitura.falha(FIM_INESPERADO);
  LeBloco(arquivo, *this, std::abs(cabecalho.ImageHeight), cabecalho.ImageWidth, leitura);
  InvertePalavras(dados, ntot);
  // A positive height means that the bottom row came first, so the rows are turned over in place.
  if (cabecalho.ImageHeight > 0) InverteLinhas(*this);
  if (zeroBranco) std::for_each_n(dados, ntot, [](std::uint32_t& palavra) { palavra = ~palavra; });
}

void IMGBIN::ImpBmp(const char* nome) const {
  if (NumeroDePixels(*this) == 0) Erro("Erro IMGBIN:ImpBmp - Imagem nula ", nome);

  CABECALHO_BMP cabecalho{};
  cabecalho.Signature = CABECALHO_BMP::ASSINATURA;
  // Storage is counted in 32-bit words, hence the 4: an image of 10 words gives 62 + 40 = 102
  // bytes.
  cabecalho.FileSize = INICIO_DOS_PIXELS + 4 * static_cast<std::uint32_t>(ntot);
  cabecalho.ImageDataOffset = INICIO_DOS_PIXELS;
  cabecalho.HeaderSize = TAMANHO_DA_INFORMACAO;
  cabecalho.ImageWidth = nc;
  cabecalho.ImageHeight = nl;
  cabecalho.NumberOfImagePlanes = 1;
  cabecalho.BitsPerPixel = 1;
  cabecalho.NumberOfColorsUsed = CORES;
  cabecalho.NumberOfImportantColors = CORES;
  const ENTRADA_DA_PALETA paleta[CORES] = {{0, 0, 0, 0}, {255, 255, 255, 0}};
  // The bytes are swapped in this copy of a row, since the image itself is const and must keep its
  // word order.
  VETOR<std::uint32_t> linha(npl);

  ARQUIVO arquivo(nome, ARQUIVO::ESCRITA, RegrasDeBinario(operacao("ImpBmp"), "abertura de "));
  arquivo.escreve(&cabecalho);
  arquivo.escreve(paleta, CORES);
  for (int l = nl - 1; l >= 0; --l) {
    std::copy_n(lin[l], npl, linha.v);
    InvertePalavras(linha.v, npl);
    arquivo.escreve(linha.v, npl);
  }
  arquivo.fecha();
}
