#pragma once

namespace toskar {

/// Sorts rows lo to hi of dat in the order of comparalin. The table's last row is overwritten.
void ordena(int lo, int hi);

}  // namespace toskar
