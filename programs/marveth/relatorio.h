#pragma once

#include "programs/marveth/estatisticas.h"

namespace marveth {

/// How much a report says. Each level has all the lines of those before it.
enum class NIVEL { MINIMO, PADRAO, COMPLETO };

/// Prints the statistics on standard output, and an empty line.
void relata(const ESTATISTICAS& e, NIVEL nivel);

}  // namespace marveth
