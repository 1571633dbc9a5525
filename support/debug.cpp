/*
 * Prints debugging lines while DebugAtivo is set, flushing each so that a later crash cannot
 * swallow it.
 */
#include "support/debug.h"

#include <cstdio>

bool DebugAtivo = true;

void Debug(const char* a, const char* b) {
  if (!DebugAtivo) return;
  std::fprintf(stderr, "Debug: %s %s\n", a, b);
  std::fflush(stderr);
}

void Debug(int v) {
  if (!DebugAtivo) return;
  std::fprintf(stderr, "Debug: %d\n", v);
  std::fflush(stderr);
}
