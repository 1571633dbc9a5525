/*
 * Checks how the kind of an image file is told from its content, and which kinds each image class
 * loads. ARQUIVOS holds one file of one pixel for most kinds, under the number that TipoImg must
 * return. ConfereTipos runs a class through the whole table: kinds in its list must load with the
 * given pixel, and the rest must be refused.
 */
#include "images/learq.h"

#include <map>

#include "tests/apoio.h"

namespace {

// One pixel in every kind of file.
const std::map<int, std::string> ARQUIVOS = {
    {1, CabecalhoTga(3, 1, 1) + Bytes({200})},
    {2, CabecalhoTga(1, 1, 1, 0, 1) + Bytes({30, 20, 10, 0})},
    {3, CabecalhoTga(2, 1, 1) + Bytes({150, 140, 130})},
    {4, CabecalhoBmp(1, 1) + Bytes({0x80, 0, 0, 0})},
    {5, "1 1\r\n1 2 3"},
    {11, CabecalhoImg("IMGSHT", 2, 1, 1) + Bytes({0xFF, 0xFF})},
    {13, CabecalhoImg("IMGFLT", 4, 1, 1) + Inteiros({0x3F000000})},
    {14, "I3DFLT*"},
    {15, CabecalhoImg("IMGCPX", 8, 1, 1) + Inteiros({0, 0x3F000000})},
    {16, "I3DSHT*?"},
};

TEST(TipoImg, TellsKindsByContent) {
  for (const auto& [tipo, bytes] : ARQUIVOS) EXPECT_EQ(TipoImg(Grava(bytes)), tipo);
  // Two numbers at the start are enough for text; a comment before them, a value too large for an
  // int and the letter after it do no harm.
  EXPECT_EQ(TipoImg(Grava("/* a */ -3.5, 99999999999x")), TXT);

  // Refused are an empty file, a single number, a second number without a leading digit, a class
  // name in small letters, and binary headers with one field changed.
  for (const std::string& bytes :
       {std::string(), std::string("12"), std::string("1 .5"), std::string("imgflt*"),
        Troca(ARQUIVOS.at(1), 5, "\x01"), Troca(ARQUIVOS.at(4), 46, "\x01"),
        Troca(ARQUIVOS.at(4), 30, "\x01"), Troca(ARQUIVOS.at(4), 28, "\x08")}) {
    EXPECT_ERRO(TipoImg(Grava(bytes)),
                "Erro TipoImg - Formato deve ser nao-compactado: BMP-1bit ou TGA-8bits ou "
                "TGA-24bits ou .TXT ou .IMG");
  }
  EXPECT_ERRO_COM(TipoImg(INACESSIVEL), "Erro TipoImg - Abertura ", INACESSIVEL);
}

template <class IMG>
void ConfereTipos(const std::map<int, typename IMG::PIXEL>& aceitos) {
  for (const auto& [tipo, bytes] : ARQUIVOS) {
    SCOPED_TRACE(IMG::operacao("").nome + std::to_string(tipo));
    IMG img(3, 3);
    const char* nome = Grava(bytes);
    if (aceitos.contains(tipo)) {
      LeArq(img, nome);
      EXPECT_TRUE(MesmosPixels(img, IMG(1, 1, aceitos.at(tipo))));
    } else {
      EXPECT_ERRO(LeArq(img, nome), "Tipo de imagem invalido");
    }
  }
}

// Files store blue first, so the bytes 30, 20, 10 load as the colour (10, 20, 30) and as gray 20.
// Kinds 14 and 16 are recognized by TipoImg but stand in no list, so each class must refuse them.
TEST(LeArq, EachClassTakesItsKindsAndNoOthers) {
  ConfereTipos<IMGBIN>({{1, true}, {2, false}, {3, true}, {4, true}, {5, true}});
  ConfereTipos<IMGGRY>({{1, 200}, {2, 20}, {3, 140}, {4, 255}, {5, 1}, {13, 128}});
  ConfereTipos<IMGCOR>({{1, {200, 200, 200}},
                        {2, {10, 20, 30}},
                        {3, {130, 140, 150}},
                        {4, {255, 255, 255}},
                        {5, {1, 2, 3}}});
  ConfereTipos<IMGSHT>({{1, 200}, {2, 20}, {5, 1}, {11, -1}});
  ConfereTipos<IMGFLT>({{5, 1.0F}, {13, 0.5F}});
  ConfereTipos<IMGCPX>({{5, {1, 0}}, {15, {0, 0.5F}}});
}

}  // namespace
