#pragma once

#include <algorithm>

#include "images/imagem.h"

namespace ferrith {

/// Makes every pixel 0 or, from 128 up, 255. Quillon shares it.
inline void binariza(IMGGRY& img) {
  std::for_each_n(img.dados, NumeroDePixels(img), [](BYTE& g) { g = BINtoGRY(GRYtoBIN(g)); });
}

}  // namespace ferrith
