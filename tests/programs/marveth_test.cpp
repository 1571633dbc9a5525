/*
 * Tests the comparison of two gray images, mostly by running the program on small text images and
 * matching its status, output and errors as a whole. The fixture writes the images a and b anew
 * before each test, and the expected figures follow from the few pixels inside their border. The
 * last test calls compara directly, as its sums need images too large to write out by hand.
 */
#include "programs/marveth/estatisticas.h"
#include "tests/programs/apoio.h"

namespace marveth {
namespace {

class Marveth : public testing::Test {
 protected:
  // Inside a border of 1 lie two rows, whose grays differ by 190, -40, 0 and by -25, -3, 58.
  void SetUp() override {
    // The text starts with rows and columns. The borders differ strongly between a and b, so a run
    // that ignored the wrong number of outer rows or columns would print other figures.
    Grava("4 5  255 0 0 0 0   0 200 100 20 0   0 50 0 130 0   0 0 0 0 0", "a");
    Grava("4 5    9 9 9 9 9   9  10 140 20 9   9 75 3  72 9   9 9 9 9 9", "b");
  }
};

TEST_F(Marveth, ReportsAtThreeLevels) {
  // The absolute differences add up to 190 + 40 + 0 + 25 + 3 + 58 = 316, and 316 / 6 = 52.67. The
  // squares add up to 41698; a sixth of that is 6949.67, whose root is the 83.36 printed. The
  // squares of the ideal pixels add up to 69800, so E_NLSE is 41698 / 69800 = 0.597393. The
  // arguments "Complete" and "1x" count as c and 1.
  EXPECT_EQ(Roda("Marveth a b Complete 1x"), (RESULTADO{0,
                                                        "Marveth a b Complete 1x \n"
                                                        R"(Rows=4 Columns=5 TotalPixels=20
Rows-2n=2 Columns-2n=3 UsedPixels=6
Number of different pixels.......:                    5
% of different pixels...........:               83.33%
--------------------
Sum of absolute differences......:                  316
MAE (max=255)....................:                52.67
  MAE = mean absolute error
Standard-deviation (max=255).....:              64.6211
MAE (max=100%)...................:               20.65%
Standard-deviation (max=100%)....:             25.3416%
--------------------
Sum of squared differences.......:                41698
MSE (max=255)....................:                83.36
  MSE = mean square error
MSE (max=100%)...................:               32.69%
--------------------
Sum of normalized square differen:                    1
Average normalized square differe:               0.1060
NMSE (max=1.0)...................:               0.3256
  NMSE = normalized mean square error
NMSE (max=100%)..................:               32.56%
--------------------
E_NLSE (norm. least-squares err).:             0.597393
SNR (signal-to-noise ratio)......:               2.2374 dB
E_PLSE (peak least-squares error):             0.173742
PSNR (peak signal-to-noise ratio):               7.6010 dB
Highest value in ideal image.....:                  200
PSNR considering highest=255.....:               9.7112 dB

)",
                                                        ""}));
  EXPECT_EQ(Roda("Marveth a b s 1").saida,
            "Marveth a b s 1 \n"
            R"(% of different pixels...........:               83.33%
MAE (max=100%)...................:               20.65%
Standard-deviation (max=100%)....:             25.3416%
MSE (max=100%)...................:               32.69%
SNR (signal-to-noise ratio)......:               2.2374 dB
PSNR considering highest=255.....:               9.7112 dB

)");
  // Equal images have no error to divide by, so the ratio is printed as inf.
  EXPECT_EQ(Roda("Marveth a a M").saida,
            "Marveth a a M \n"
            R"(MAE (max=100%)...................:                0.00%
PSNR considering highest=255.....:                  inf dB

)");
  // Shows that the defaults are s and 0. The first line repeats the arguments and would differ, so
  // tail drops it.
  EXPECT_EQ(Roda("Marveth a b | tail -n +2"), Roda("Marveth a b s 0 | tail -n +2"));
}

TEST_F(Marveth, FailsInOrderBeforeItPrints) {
  Grava("0 5", "empty");
  Grava("4 2  0 0 0 0 0 0 0 0", "narrow");
  // The early cases hold a second mistake further on, which fixes the order of the checks: files,
  // dimensions, verbose mode, n. Cut to 32 bits, -4294967295 would become 1 and 4294967296 would
  // become 0, both acceptable values of n. An n of 2 takes 4 of the 4 rows of a, and an n of 1
  // takes both columns of narrow.
  const std::pair<std::string, RESULTADO> casos[] = {
      {"a none x", Falha("Erro TipoImg - Abertura ", "none")},
      {"a narrow x", Falha("Two images have different dimensions.\n")},
      {"a b '' x", Falha("Verbose mode must be M or S or C")},
      {"a b m x3", Falha("Error in reading n")},
      {"a b m -4294967295", Falha("Error: n<0")},
      {"a b m 2", Falha("Error: n leaves no pixels to compare")},
      {"a b m 4294967296", Falha("Error: n leaves no pixels to compare")},
      {"narrow narrow m 1", Falha("Error: n leaves no pixels to compare")},
      {"empty empty", Falha("Error: n leaves no pixels to compare")},
      {"a b >/dev/full", Falha("Error: cannot write the report")},
      {"a", Falha("Error: invalid number of parameters", "",
                  R"(Marveth: Computes the difference between two grayscale images.
Marveth IDEAL.TGA PROCESSED.TGA [m / <<s>> / c] [n]
  IDEAL.TGA and PROCESSED.TGA = images to be compared
  Verbose: m=minimal s=standard(default) c=complete
  n=number of external columns/rows to be ignored
)")},
  };
  for (const auto& [argumentos, falha] : casos) EXPECT_EQ(Roda("Marveth " + argumentos), falha);
}

TEST_F(Marveth, ExhaustedMemoryEndsInAMessage) {
  if (!MemoriaLimitavel()) GTEST_SKIP();
  // Without a separator the 40 MiB are a single token, which the reader cannot hold within the
  // limit of 64 MiB.
  Grava(std::string(40 << 20, '7'), "token");
  EXPECT_EQ(RodaEmPoucaMemoria("Marveth token b"), Falha("Erro: Falta memoria."));
  // The file needs one bit per pixel, 1200 bytes for each of 9000 rows, but the gray image needs a
  // byte per pixel: 86400000 bytes, more than the limit.
  Grava(CabecalhoBmp(9000, 9600) + std::string(9000 * 1200, '\0'), "page");
  EXPECT_EQ(RodaEmPoucaMemoria("Marveth page b"), Falha("Erro IMGGRY::aloca - Falta memoria"));
}

TEST_F(Marveth, SumsOverLongRowsDoNotOverflow) {
  // A single row already adds up to 100000 * 65025 = 6502500000, beyond 32 bits. The second image
  // is 0, so the error equals the ideal image and nlse gives 1.
  const ESTATISTICAS e = compara(IMGGRY(2, 100000, 255), IMGGRY(2, 100000, 0), 0);
  EXPECT_EQ(e.diferentes, 200000);
  EXPECT_EQ(e.somaQuadrados, 200000.0 * 255 * 255);
  EXPECT_EQ(e.nlse(), 1);
}

}  // namespace
}  // namespace marveth
