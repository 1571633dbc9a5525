// An RZF file, and its walk.
#include <utility>

#include "fuzz/apoio.h"
#include "programs/quillon/globais.h"
#include "programs/quillon/percurso.h"

void Exercita(std::string_view bytes) {
  using namespace quillon;
  // The filter is emptied before its release, so a refusal in LeFiltro leaves no freed pointer for
  // the next input.
  libera(std::exchange(filtro, {}).v);
  LeFiltro(&filtro, Grava(bytes));
  QX = Pontilhado();
  QP.redim(QX.nl, QX.nc);
  aplica();
  ConferePercurso(QP, percorre);
}
