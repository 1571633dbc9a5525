/*
 * Reads the wall clock as a count within the local day, so that two readings subtract to a
 * duration.
 */
#include "support/relogio.h"

#include <algorithm>
#include <ctime>

namespace {

constexpr int CENTESIMOS_POR_DIA = 24 * 60 * 60 * 100;
constexpr long NANOSSEGUNDOS_POR_CENTESIMO = 10'000'000;

}  // namespace

int Relogio() {
  std::timespec agora{};
  std::timespec_get(&agora, TIME_UTC);
  const std::tm local = *std::localtime(&agora.tv_sec);
  const int segundo = std::min(local.tm_sec, 59);  // A leap second is numbered 60.
  const int centesimos = static_cast<int>(agora.tv_nsec / NANOSSEGUNDOS_POR_CENTESIMO);
  return ((local.tm_hour * 60 + local.tm_min) * 60 + segundo) * 100 + centesimos;
}

double SegundosDecorridos(int inicio, int fim) {
  const int diferenca = fim - inicio;
  // A negative difference means that midnight passed: from 8639900 to 100 it is -8639800, and with
  // a day added 200, or 2 seconds. The readings must lie less than a day apart.
  return (diferenca < 0 ? diferenca + CENTESIMOS_POR_DIA : diferenca) / 100.0;
}
