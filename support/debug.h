// Printers for debugging.
#pragma once

/// Whether the Debug printers print.
extern bool DebugAtivo;

/// Prints two texts as one line on standard error.
void Debug(const char* a, const char* b);

/// Prints a number as one line on standard error.
void Debug(int v);
