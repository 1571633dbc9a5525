/*
 * Prints usage, command line and elapsed time on standard output, but progress on standard error,
 * so redirected output stays free of it.
 */
#include "programs/common/console.h"

#include <cstdio>

#include "support/erro.h"

void RecusaArgumentos(const char* uso, const char* mensagem) {
  // fputs adds no newline, so uso must bring its own.
  std::fputs(uso, stdout);
  Erro(mensagem);
}

void Ecoa(int argc, char** argv) {
  for (int i = 0; i < argc; ++i) std::printf("%s ", argv[i]);
  std::putchar('\n');
}

void EcoaComTempo(int argc, char** argv, std::time_t inicio) {
  const int segundos = static_cast<int>(std::difftime(std::time(nullptr), inicio));
  Ecoa(argc, argv);
  std::printf("Total processing time (s): %d\n\n", segundos);
}

// Padding to ten columns keeps the length equal from 0.000 to 100.000, so no old characters
// survive the carriage return.
void MostraProgresso(double porcento) { std::fprintf(stderr, "%10.3f%% concluded...\r", porcento); }
