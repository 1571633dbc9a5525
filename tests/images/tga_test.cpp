/*
 * Checks the TGA readers and writers of the gray, colour and short images against three small
 * files built by hand. Le takes a pointer to the reader, so that one function serves them all, and
 * starts from a 7 by 7 image that the reader must resize. ConfereRecusas then puts each reader
 * through the same damage and expects the message in that reader's own wording.
 */
#include "images/imagem.h"
#include "tests/apoio.h"

namespace {

const std::string CINZA = CabecalhoTga(3, 2, 3) + Bytes({1, 2, 3, 4, 5, 6});
const std::string COLORIDA = CabecalhoTga(2, 2, 2) + Bytes({3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10});
// The descriptor 0 puts the bottom row first. Bytes 18 to 23 are the two palette colours, blue
// first, and bytes 24 and 25 are the pixels, so the bottom pixel has colour 0 and the top one
// colour 1.
const std::string MAPEADA = CabecalhoTga(1, 2, 1, 0, 2) + Bytes({10, 20, 31, 90, 0, 0, 0, 1});

template <class IMG>
IMG Le(void (IMG::*leitor)(const char*), const std::string& bytes) {
  IMG img(7, 7);
  (img.*leitor)(Grava(bytes));
  return img;
}

IMGCOR Coluna(COR topo, COR base) {
  IMGCOR img(2, 1, topo);
  img(1, 0) = base;
  return img;
}

// The image that COLORIDA holds.
IMGCOR Quadrado() {
  IMGCOR img(2, 2, COR{1, 2, 3});
  img(0, 1) = {4, 5, 6};
  img(1, 0) = {7, 8, 9};
  img(1, 1) = {10, 11, 12};
  return img;
}

TEST(Tga, ReadsEachKindInEachRowOrder) {
  // The low four bits of the descriptor do not matter: 0x0F reads bottom row first, like 0x00, and
  // the three larger values read top row first.
  for (const int descritor : {0x00, 0x0F, 0x10, 0x20, 0x30}) {
    EXPECT_TRUE(MesmosPixels(
        Le(&IMGGRY::LeTga, Troca(CINZA, 17, Bytes({descritor})) + "more"),
        descritor < 0x10 ? IMGGRY(2, 3, 4, 5, 6, 1, 2, 3) : IMGGRY(2, 3, 1, 2, 3, 4, 5, 6)));
  }
  EXPECT_TRUE(MesmosPixels(Le(&IMGCOR::LeTga, COLORIDA), Quadrado()));
  // The palette colours turn into gray by their mean: 90 / 3 is 30 for the top and 61 / 3 is 20
  // for the bottom.
  EXPECT_TRUE(MesmosPixels(Le(&IMGGRY::LeTgaP, MAPEADA), IMGGRY(2, 1, 30, 20)));
  EXPECT_TRUE(MesmosPixels(Le(&IMGCOR::LeTgaP, MAPEADA), Coluna({0, 0, 90}, {31, 20, 10})));
  // LeTgaI keeps the index as the pixel, so 7 is accepted although the palette has two colours.
  EXPECT_TRUE(MesmosPixels(Le(&IMGGRY::LeTgaI, Troca(MAPEADA, 25, "\x07")), IMGGRY(2, 1, 7, 0)));
  // An image without columns loads even though the file ends before the first of its 300 palette
  // colours.
  EXPECT_TRUE(MesmosPixels(Le(&IMGGRY::LeTgaP, CabecalhoTga(1, 4, 0, 0, 300)), IMGGRY(4, 0)));
}

template <class IMG>
void ConfereRecusas(void (IMG::*leitor)(const char*), const std::string& boa,
                    const std::string& nome, const std::string& formato, const char* abertura) {
  const std::string inicio = "Erro " + nome + " - ";
  const std::string errado = inicio + "Formato TGA deve ser " + formato + " nao-compactado";
  // 0x20 differs from the valid value at each of these header bytes, so a single change must be
  // enough for a refusal.
  for (const int byte : {0, 1, 2, 3, 4, 7, 8, 11, 16}) {
    EXPECT_ERRO(Le(leitor, Troca(boa, byte, "\x20")), errado) << byte;
  }
  // A header one byte short of 18 counts as a wrong format; a file that ends later counts as an
  // unexpected end.
  EXPECT_ERRO(Le(leitor, boa.substr(0, 17)), errado);
  // The last case sets both sides to 65535. Their product exceeds INTMAX, and the reader must
  // still report a short file.
  for (const std::string& curta :
       {boa.substr(0, 20), boa.substr(0, boa.size() - 1), Troca(boa, 12, Inteiros({-1}))}) {
    EXPECT_ERRO(Le(leitor, curta), inicio + "Fim inesperado");
  }
  EXPECT_ERRO_COM((IMG().*leitor)(INACESSIVEL), inicio + abertura, INACESSIVEL);
}

TEST(Tga, EachReaderRefusesInItsOwnWords) {
  ConfereRecusas(&IMGGRY::LeTga, CINZA, "IMGGRY::LeTga", "8bits grayscale sem-palette",
                 "Abertura de ");
  ConfereRecusas(&IMGGRY::LeTgaP, MAPEADA, "IMGGRY::LeTgaP", "8bits com-palette", "Abertura de ");
  ConfereRecusas(&IMGGRY::LeTgaI, MAPEADA, "IMGGRY::LeTgaI", "8bits com-palette", "Abertura de ");
  ConfereRecusas(&IMGCOR::LeTga, COLORIDA, "IMGCOR::LeTga", "24bits sem-palette", "Abertura ");
  ConfereRecusas(&IMGCOR::LeTgaP, MAPEADA, "IMGCOR::LeTgaP", "8bits com-palette", "Abertura ");

  // Index 2 lies just past a palette of two colours, and the refusal comes from the index check of
  // VETOR.
  const std::string foraDaPaleta = Troca(MAPEADA, 25, "\x02");
  EXPECT_ERRO(Le(&IMGGRY::LeTgaP, foraDaPaleta), "Erro VETOR::operator() - Indice invalido");
  EXPECT_ERRO(Le(&IMGCOR::LeTgaP, foraDaPaleta), "Erro VETOR::operator() - Indice invalido");
}

TEST(Tga, WritesEveryByte) {
  IMGGRY(2, 3, 1, 2, 3, 4, 5, 6).imp("out");
  EXPECT_EQ(Conteudo("out"), CINZA);
  Quadrado().ImpTga("out");
  EXPECT_EQ(Conteudo("out"), COLORIDA);
  // Short pixels are clamped to a byte on the way out: -5 becomes 0 and 300 becomes 255.
  IMGSHT(1, 3, -5, 128, 300).imp("out");
  EXPECT_EQ(Conteudo("out"), CabecalhoTga(3, 1, 3) + Bytes({0, 128, 255}));
  // 65535 is the largest side that the 16-bit fields of the header can hold; without rows the file
  // is the header alone.
  IMGGRY(0, 65535).imp("out");
  EXPECT_EQ(Conteudo("out"), CabecalhoTga(3, 0, 65535));
}

TEST(Tga, WritersFailAloudAndSpareAnEarlierFile) {
  Grava("earlier", "out");
  EXPECT_ERRO_COM(IMGGRY(1, 65536).imp("out"), "Erro IMGGRY::imp - Tamanho invalido ", "out");
  // The message for a short image names IMGGRY::imp, so the expected text must not be changed to
  // IMGSHT.
  EXPECT_ERRO_COM(IMGSHT(-2, -3).imp("out"), "Erro IMGGRY::imp - Tamanho invalido ", "out");
  EXPECT_ERRO_COM(IMGCOR(65536, 1).ImpTga("out"), "Erro IMGCOR::ImpTga - Tamanho invalido ", "out");
  EXPECT_EQ(Conteudo("out"), "earlier");

  for (const int lado : {1, 1000}) {  // One fails at the close, the other at the write.
    EXPECT_ERRO_COM(IMGGRY(lado, lado, 0).imp(CHEIO), "Erro IMGGRY::imp - Escrita de ", CHEIO);
  }
  // An empty image still has a header to write, so a full device must be reported here too.
  EXPECT_ERRO_COM(IMGCOR().ImpTga(CHEIO), "Erro IMGCOR::ImpTga - Escrita de ", CHEIO);
  EXPECT_ERRO_COM(IMGGRY().imp(INACESSIVEL), "Erro IMGGRY::imp - Abertura de ", INACESSIVEL);
  EXPECT_ERRO_COM(IMGCOR().ImpTga(INACESSIVEL), "Erro IMGCOR::ImpTga - Abertura ", INACESSIVEL);
}

}  // namespace
