// An SQF file, and its walk.
#include "programs/toskar/sqf.h"

#include <utility>

#include "fuzz/apoio.h"
#include "programs/wenlo/globais.h"
#include "programs/wenlo/percurso.h"

void Exercita(std::string_view bytes) {
  using namespace wenlo;
  // A refusal below leaves by exception, so the old filter is released here, on the next input,
  // and not at the end.
  libera(std::exchange(filtro, {}).v);
  toskar::LeFiltro(filtro, janela, Grava(bytes));
  QX = Pontilhado();
  QP.redim(QX.nl, QX.nc);
  aplica();
  ConferePercurso(QP, percorre);
}
