/*
 * Builds, reads and writes 4-D images as a pair of files, keeping header and voxels in step. A
 * table indexed by voxel type supplies the codes, row order and refusal text that the shared
 * templates use. Construction settles the header before the voxels are allocated; reading checks
 * the header and the length of the voxel file before replacing the image; writing checks that
 * header and image agree before it touches a file. Voxels run by column, row, slice and volume,
 * the column changing fastest.
 */
#include "volumes/analyze.h"

#include <string>
#include <utility>

#include "images/bloco.h"
#include "support/arquivo.h"

namespace {

enum DIMENSAO { QUANTAS, COLUNAS, LINHAS, FATIAS, VOLUMES };  // The entries of dim and pixdim.

constexpr std::int16_t DIMENSOES = 4;
constexpr char REGULAR = 'r';

// Slices without voxels cost memory but no bytes of the file, which cannot bound them.
constexpr std::int64_t MAXIMO_DE_FATIAS_VAZIAS = 1 << 20;

struct VOXEL {
  std::int16_t datatype;
  std::int16_t bitpix;
  bool ultimaLinhaPrimeiro;
  const char* recusa;
};

// A type without its own entry gets zero codes and a null text, so each instantiated type needs
// one below.
template <class T>
constexpr VOXEL VOXEL_DE{};
// clang-format off
template <> constexpr VOXEL VOXEL_DE<SHT>{4, 16, false, "ALZSHT so signed 16 bits"};
template <> constexpr VOXEL VOXEL_DE<BYTE>{2, 8, true, "ALZGRY so unsigned 8 bits"};
template <> constexpr VOXEL VOXEL_DE<FLT>{16, 32, false, "ALZFLT so float"};
// clang-format on

template <class T>
[[noreturn]] void RecusaFormato() {
  Erro(("Erro formato " + NomeDaClasse<T>("ALZ") + " 1").c_str());
}

ARQUIVO Abre(const std::string& base, const char* extensao, ARQUIVO::MODO modo,
             const OPERACAO& operacao) {
  return {(base + extensao).c_str(), modo, RegrasDeBinario(operacao)};
}

template <class T>
ALZHDR NovoCabecalho(float dz, float dx, float dy) {
  // Starting from zeros leaves the sizes at 0 until ComTamanho fills them.
  ALZHDR hdr{};
  hdr.sizeof_hdr = sizeof hdr;
  hdr.regular = REGULAR;
  hdr.datatype = VOXEL_DE<T>.datatype;
  hdr.bitpix = VOXEL_DE<T>.bitpix;
  hdr.pixdim[QUANTAS] = 2;
  hdr.pixdim[COLUNAS] = dx;
  hdr.pixdim[LINHAS] = dy;
  hdr.pixdim[FATIAS] = dz;
  hdr.funused1 = 1;
  hdr.glmax = 255;
  return hdr;
}

template <class T>
ALZHDR ComTamanho(ALZHDR hdr, int nt, int nz, int nc, int nl) {
  const auto estreita = [](int n) {
    // Header sizes have 16 bits: 40000 columns are refused here, where a plain cast would store
    // -25536.
    if (!std::in_range<std::int16_t>(n)) RecusaFormato<T>();
    return static_cast<std::int16_t>(n);
  };
  if (nl < 0 || nc < 0) RecusaFormato<T>();
  hdr.dim[QUANTAS] = DIMENSOES;
  hdr.dim[COLUNAS] = estreita(nc);
  hdr.dim[LINHAS] = estreita(nl);
  hdr.dim[FATIAS] = estreita(nz);
  hdr.dim[VOLUMES] = estreita(nt);
  return hdr;
}

// Tests a header that was read, and returns the number of voxels that it announces.
template <class T>
std::int64_t ConfereCabecalho(const ALZHDR& hdr) {
  // A big-endian header is refused too, as its 348 would read as 1543569408.
  if (hdr.sizeof_hdr != sizeof hdr || hdr.regular != REGULAR) RecusaFormato<T>();
  if (hdr.datatype != VOXEL_DE<T>.datatype || hdr.bitpix != VOXEL_DE<T>.bitpix) {
    Erro(VOXEL_DE<T>.recusa);
  }
  if (hdr.dim[QUANTAS] != DIMENSOES) {
    Erro("Tem que ser 4D (isto nao impede que nvolumes possa ser 1)");
  }
  if (hdr.dim[LINHAS] < 0 || hdr.dim[COLUNAS] < 0) RecusaFormato<T>();

  const std::int64_t fatias = NumeroDePixels(hdr.dim[VOLUMES], hdr.dim[FATIAS]);
  // With 16-bit sizes the product is at most about 1.15e18, which fits in 64 bits.
  const std::int64_t voxels = fatias * NumeroDePixels(hdr.dim[LINHAS], hdr.dim[COLUNAS]);
  // 2000 volumes of 1000 slices with no rows announce 0 voxels, which no file length can
  // contradict, yet they would need 2000000 slice objects; the limit is 1048576.
  if (voxels == 0 && fatias > MAXIMO_DE_FATIAS_VAZIAS) RecusaFormato<T>();
  return voxels;
}

template <class T>
void ConfereAcordo(const ALZHDR& hdr, const SERIE<T>& img) {
  constexpr const char* desacordo = "HDR nao concorda com IMG";
  for (int t = 0; t < hdr.dim[VOLUMES]; ++t) {
    // An image with fewer volumes than the header says ends in the index check of img(t).
    if (img(t).nfatias != hdr.dim[FATIAS]) Erro(desacordo);
    for (int z = 0; z < hdr.dim[FATIAS]; ++z) {
      if (img(t, z).nl != hdr.dim[LINHAS] || img(t, z).nc != hdr.dim[COLUNAS]) Erro(desacordo);
    }
  }
  if (hdr.bitpix != VOXEL_DE<T>.bitpix) Erro(VOXEL_DE<T>.recusa);
}

template <class T>
void ImpFatia(ARQUIVO& arquivo, const IMAGEM<T>& fatia) {
  if (VOXEL_DE<T>.ultimaLinhaPrimeiro) {
    // Three rows go out as 2, 1, 0; LeAlz turns them back after reading.
    for (int l = LinhasComPixels(fatia) - 1; l >= 0; --l) arquivo.escreve(fatia.lin[l], fatia.nc);
  } else {
    arquivo.escreve(fatia.dados, NumeroDePixels(fatia));
  }
}

}  // namespace

template <class T>
ANALYZE<T>::ANALYZE(int nt, int nz, int nc, int nl, float dz, float dx,
                    float dy) requires UM_DE<T, SHT, FLT>
    : ANALYZE(nt, nz, nc, nl, NovoCabecalho<T>(dz, dx, dy)) {}

// The header is initialised first, being declared first, so a size it cannot hold is refused
// before img allocates anything.
template <class T>
ANALYZE<T>::ANALYZE(int nt, int nz, int nc, int nl,
                    const ALZHDR& modelo) requires UM_DE<T, SHT, FLT>
    : hdr(ComTamanho<T>(modelo, nt, nz, nc, nl)), img(nt, nz, nl, nc) {}

template <class T>
void ANALYZE<T>::LeAlz(const char* base) {
  const OPERACAO leitura = Operacao<T>("ALZ", "LeAlz");
  if (!Abre(base, ".hdr", ARQUIVO::LEITURA, leitura).le(&hdr)) RecusaFormato<T>();
  const std::int64_t voxels = ConfereCabecalho<T>(hdr);

  ARQUIVO arquivo = Abre(base, ".img", ARQUIVO::LEITURA, leitura);
  // Must precede redim: a header can announce far more voxels than the file holds, and the memory
  // would be asked for before the shortage showed.
  if (!arquivo.comporta(voxels, sizeof(T))) leitura.falha(FIM_INESPERADO);
  img.redim(hdr.dim[VOLUMES]);
  for (int t = 0; t < hdr.dim[VOLUMES]; ++t) {
    img(t).redim(hdr.dim[FATIAS]);
    for (int z = 0; z < hdr.dim[FATIAS]; ++z) {
      LeBloco(arquivo, img(t, z), hdr.dim[LINHAS], hdr.dim[COLUNAS], leitura);
      if (VOXEL_DE<T>.ultimaLinhaPrimeiro) InverteLinhas(img(t, z));
    }
  }
}

template <class T>
void ANALYZE<T>::ImpAlz(const char* base) const {
  const OPERACAO escrita = Operacao<T>("ALZ", "ImpAlz");
  // Comes before any file is opened, so a disagreement leaves both files alone.
  ConfereAcordo(hdr, img);

  // Neither file is emptied until both have opened: a new header beside old voxels may still read,
  // as a scrambled image. These two stay open, because closing a named pipe would end its reader.
  const ARQUIVO provaDoCabecalho = Abre(base, ".hdr", ARQUIVO::ACRESCIMO, escrita);
  const ARQUIVO provaDosVoxels = Abre(base, ".img", ARQUIVO::ACRESCIMO, escrita);

  ARQUIVO cabecalho = Abre(base, ".hdr", ARQUIVO::ESCRITA, escrita);
  cabecalho.escreve(&hdr);
  cabecalho.fecha();

  ARQUIVO voxels = Abre(base, ".img", ARQUIVO::ESCRITA, escrita);
  for (int t = 0; t < hdr.dim[VOLUMES]; ++t) {
    for (int z = 0; z < hdr.dim[FATIAS]; ++z) ImpFatia(voxels, img(t, z));
  }
  voxels.fecha();
}

template struct ANALYZE<SHT>;
template struct ANALYZE<FLT>;
// Member by member, or clang 14 would instantiate the constructors that ALZGRY does not have.
template void ANALYZE<BYTE>::LeAlz(const char*);
template void ANALYZE<BYTE>::ImpAlz(const char*) const;
