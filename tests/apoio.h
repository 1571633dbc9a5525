// What the tests share. Each test runs in an empty folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "images/forma.h"

/// The statement really exits, with status 1 and nothing but this line on standard error.
#define EXPECT_ERRO_COM(comando, mensagem, detalhe) \
  EXPECT_EXIT(comando, testing::ExitedWithCode(1),  \
              testing::Matcher<const std::string&>(LinhaDeErro(mensagem, detalhe)))
#define EXPECT_ERRO(comando, mensagem) EXPECT_ERRO_COM(comando, mensagem, "")

/// A file that takes no byte, and one that cannot be opened.
inline constexpr const char* CHEIO = "/dev/full";
inline constexpr const char* INACESSIVEL = "no/such/file";

std::string LinhaDeErro(const std::string& mensagem, const std::string& detalhe = "");

/// Writes a file and returns its name.
const char* Grava(const std::string& conteudo, const char* nome = "file");

/// The bytes of a file.
std::string Conteudo(const std::string& nome);

/// Numbers as the bytes of a file: one byte each, and four each, lowest first.
std::string Bytes(std::initializer_list<int> valores);
std::string Inteiros(std::initializer_list<std::int64_t> valores);

/// A text with some of its bytes replaced.
std::string Troca(std::string texto, std::size_t posicao, const std::string& trecho);

/// The header of a TGA file, with a palette if its type is 1.
std::string CabecalhoTga(int tipo, int nl, int nc, int descritor = 0x20, int cores = 0);

/// The headers and the black and white palette of a BMP file.
std::string CabecalhoBmp(int nl, int nc);

/// The header of an IMG record.
std::string CabecalhoImg(const std::string& classe, int bytesPorPixel, int nl, int nc, int lc = 0,
                         int cc = 0);

/// Whether two images have the same size and pixels.
template <class IMG>
testing::AssertionResult MesmosPixels(const IMG& a, const IMG& b) {
  if (!MesmoTamanho(a, b)) return testing::AssertionFailure() << "size " << a.nl << " " << a.nc;
  for (int l = 0; l < LinhasComPixels(a); ++l) {
    for (int c = 0; c < a.nc; ++c) {
      if (a(l, c) != b(l, c)) return testing::AssertionFailure() << "pixel " << l << " " << c;
    }
  }
  return testing::AssertionSuccess();
}

template <class IMG>
PONTO Centro(const IMG& img) {
  return {img.lc, img.cc};
}
