/*
 * Turns the sums in ESTATISTICAS into one fixed sequence of text lines, each tagged with the
 * lowest level that shows it. A call to relata goes through the whole sequence, and its lambda
 * linha drops what lies above the requested level. The means and roots come from the methods of
 * ESTATISTICAS, while the scaling to percent and decibels is done here.
 */
#include "programs/marveth/relatorio.h"

#include <cmath>
#include <cstdio>

namespace marveth {
namespace {

// A difference of 255 grays is 100%, so a mean error of 51 is shown as 20%.
constexpr double PORCENTO_POR_CINZA = 100.0 / 255;
constexpr const char* TRACOS = "--------------------\n";

// The factor is 10, not 20, because erro is already a ratio of squares: 0.01 gives 20 dB. An erro
// of 0 gives infinity.
double decibeis(double erro) { return -10 * std::log10(erro); }

}  // namespace

// Scripts read these lines: the cut labels, and the one that is a column short, stay as they are.
void relata(const ESTATISTICAS& e, NIVEL nivel) {
  using enum NIVEL;
  const auto linha = [nivel]<class... VALORES>(NIVEL desde, const char* texto, VALORES... valores) {
    if (nivel < desde) return;
    // Without values the text is no printf format, so a percent sign in it would be written once,
    // not doubled.
    if constexpr (sizeof...(valores) == 0) {
      std::fputs(texto, stdout);
    } else {
      std::printf(texto, valores...);
    }
  };
  const double k = PORCENTO_POR_CINZA;
  const int usados = e.usados();

  linha(COMPLETO, "Rows=%d Columns=%d TotalPixels=%d\n", e.nl, e.nc, e.nl * e.nc);
  linha(COMPLETO, "Rows-2n=%d Columns-2n=%d UsedPixels=%d\n", e.nl - 2 * e.n, e.nc - 2 * e.n,
        usados);
  linha(COMPLETO, "Number of different pixels.......: %20d\n", e.diferentes);
  linha(PADRAO, "%% of different pixels...........: %19.2f%%\n", e.diferentes * 100.0 / usados);
  linha(COMPLETO, TRACOS);
  linha(COMPLETO, "Sum of absolute differences......: %20.0f\n", e.somaAbsoluta);
  linha(COMPLETO, "MAE (max=255)....................: %20.2f\n", e.mae());
  linha(COMPLETO, "  MAE = mean absolute error\n");
  linha(COMPLETO, "Standard-deviation (max=255).....: %20.4f\n", e.desvio());
  linha(MINIMO, "MAE (max=100%%)...................: %19.2f%%\n", e.mae() * k);
  linha(PADRAO, "Standard-deviation (max=100%%)....: %19.4f%%\n", e.desvio() * k);
  linha(COMPLETO, TRACOS);
  linha(COMPLETO, "Sum of squared differences.......: %20.0f\n", e.somaQuadrados);
  linha(COMPLETO, "MSE (max=255)....................: %20.2f\n", e.mse());
  linha(COMPLETO, "  MSE = mean square error\n");
  linha(PADRAO, "MSE (max=100%%)...................: %19.2f%%\n", e.mse() * k);
  linha(COMPLETO, TRACOS);
  linha(COMPLETO, "Sum of normalized square differen: %20.0f\n", e.somaNormalizada());
  linha(COMPLETO, "Average normalized square differe: %20.4f\n", e.somaNormalizada() / usados);
  linha(COMPLETO, "NMSE (max=1.0)...................: %20.4f\n", e.nmse());
  linha(COMPLETO, "  NMSE = normalized mean square error\n");
  linha(COMPLETO, "NMSE (max=100%%)..................: %19.2f%%\n", e.nmse() * 100.0);
  linha(COMPLETO, TRACOS);
  linha(COMPLETO, "E_NLSE (norm. least-squares err).: %20f\n", e.nlse());
  linha(PADRAO, "SNR (signal-to-noise ratio)......: %20.4f dB\n", decibeis(e.nlse()));
  linha(COMPLETO, "E_PLSE (peak least-squares error): %20f\n", e.plse(e.maiorIdeal));
  linha(COMPLETO, "PSNR (peak signal-to-noise ratio): %20.4f dB\n", decibeis(e.plse(e.maiorIdeal)));
  linha(COMPLETO, "Highest value in ideal image.....: %20d\n", e.maiorIdeal);
  // With the peak fixed, this depends on the mean squared error alone: 65.025 / 65025 is 0.001, or
  // 30 dB.
  linha(MINIMO, "PSNR considering highest=255.....: %20.4f dB\n", decibeis(e.plse(255)));
  linha(MINIMO, "\n");
}

}  // namespace marveth
