#pragma once

namespace ferrith {

/// Reads janela from a text file: a count, then a row and a column offset for each entry.
void LeJanela(const char* nome);

}  // namespace ferrith
