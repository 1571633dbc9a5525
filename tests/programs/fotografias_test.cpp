// Whole cycles on real photographs.
#include <filesystem>

#include "images/learq.h"
#include "tests/programs/apoio.h"

namespace {

class Fotografias : public testing::Test {
  // The programs work on copies in the current directory, so bare file names are enough and the
  // originals stay as they are.
  void SetUp() override { std::filesystem::copy(PASTA_DOS_EXEMPLOS, "."); }
};

// The order of equally distant peepholes and the last bit of every entropy show in these sums.
TEST_F(Fotografias, FiltersAndImagesKeepTheirBytes) {
  // The && matters: status 0 then means that both programs succeeded, and the second one reads the
  // a.sqf that the first has just written.
  ASSERT_EQ(Roda("Toskar astronaut.bmp astronaut.tga 5x5.mat a.sqf && Wenlo camera.bmp a.sqf a.tga")
                .status,
            0);
  ASSERT_EQ(Roda("Ferrith astronaut.bmp astronaut.tga 7x7.wnd a.rzf 10 && "
                 "Quillon camera.bmp a.rzf b.tga")
                .status,
            0);
  // cksum prints a checksum, the size in bytes and the name, so a change in any of the four files
  // shows here.
  EXPECT_EQ(Roda("cksum a.sqf a.tga a.rzf b.tga").saida,
            "2516959671 620276 a.sqf\n"
            "3312030708 262162 a.tga\n"
            "943617393 1034380 a.rzf\n"
            "3609493442 262162 b.tga\n");
}

TEST_F(Fotografias, OneSamplePerLeafAndALargeWindowGiveBackTheSample) {
  const auto recorta = [](const char* nome, const char* saida) {
    IMGGRY inteira;
    LeArq(inteira, nome);
    IMGGRY parte(48, 48);
    // Cuts 48 by 48 pixels whose top left corner is row 80, column 180. Both photographs are cut
    // at the same place, so x and y stay aligned.
    for (int k = 0; k < 48 * 48; ++k) parte.dados[k] = inteira(80 + k / 48, 180 + k % 48);
    parte.imp(saida);
  };
  recorta("astronaut.bmp", "x");
  recorta("astronaut.tga", "y");
  std::string lista = "441";
  // The list starts with its count, 441 = 21 * 21, followed by row and column offsets from -10 to
  // 10: k = 0 gives -10 -10, and k = 440 gives 10 10.
  for (int k = 0; k < 441; ++k) {
    lista += " " + std::to_string(k / 21 - 10) + " " + std::to_string(k % 21 - 10);
  }
  Grava(lista, "e");
  ASSERT_EQ(Roda("Ferrith x y e f 1 && Quillon x f out").status, 0);
  EXPECT_TRUE(Conteudo("out") == Conteudo("y"));
}

}  // namespace
