// From the window matrix to the list of peepholes.
#pragma once

namespace toskar {

/// Fills janela with the cells of E that are not zero, nearest first, and ordem with their numbers.
void preparaJanela();

/// Sorts entries lo to hi of janela by their distance from the centre.
void ordenaee(int lo, int hi);

}  // namespace toskar
