/*
 * Fills a header from a file in one raw read and lists its fields on standard output, in a short
 * or a long form. Both listings go through one printer, set up with two label widths, which picks
 * the format from the type of the field, and both end with the same block for orientation and
 * origin. No state is kept between calls.
 */
#include "volumes/alzhdr.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "support/arquivo.h"

namespace {

// Prints one field a line, with the labels filled with blanks to one width.
struct LISTAGEM {
  // Only a minimum: a longer label is not cut and pushes its value right. The longest labels, of
  // 11 and 14 characters, leave one blank at widths 12 and 15.
  int largura;

  void campo(const char* rotulo, int v) const { std::printf("%-*s%d\n", largura, rotulo, v); }
  void campo(const char* rotulo, float v) const { std::printf("%-*s%f\n", largura, rotulo, v); }
  void campo(const char* rotulo, char v) const { campo(rotulo, {&v, 1}); }

  // Every byte is printed, zero bytes too.
  void campo(const char* rotulo, std::string_view bytes) const {
    std::printf("%-*s", largura, rotulo);
    // The length governs, since a text field may fill its array with no closing zero.
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::putchar('\n');
  }

  template <class T>
  void campos(const std::string& nome, const T* valores, int n) const {
    for (int i = 0; i < n; ++i) campo((nome + "[" + std::to_string(i) + "]:").c_str(), valores[i]);
  }
};

constexpr LISTAGEM CURTA{12};
constexpr LISTAGEM LONGA{15};

void MostraOrientacao(const ALZHDR& h) {
  // A signed char is promoted to int here and prints as a number, while a plain char such as
  // regular prints as a character.
  CURTA.campo("orient:", h.orient);
  CURTA.campos("origem", h.origem, 5);
}

}  // namespace

void LeAlzHdr(ALZHDR& h, const char* nome) {
  ARQUIVO arquivo(nome, ARQUIVO::LEITURA, RegrasDeBinario({"LeAlzHdr"}));
  arquivo.le(reinterpret_cast<BYTE*>(&h), sizeof h);
}

void ShowAlzHdr(const ALZHDR& h) {
  CURTA.campo("sizeof_hdr:", h.sizeof_hdr);
  CURTA.campo("extents   :", h.extents);
  CURTA.campo("regular:", h.regular);
  CURTA.campos("dim", h.dim, 5);
  CURTA.campo("datatype", h.datatype);
  CURTA.campo("bitpix", h.bitpix);
  CURTA.campos("pixdim", h.pixdim, 5);
  CURTA.campo("vox_offset:", h.vox_offset);
  CURTA.campo("funused1:", h.funused1);
  CURTA.campo("cal_max:", h.cal_max);
  CURTA.campo("cal_min:", h.cal_min);
  CURTA.campo("glmax:", h.glmax);
  CURTA.campo("glmin:", h.glmin);
  MostraOrientacao(h);
}

void ShowAlzHdrAll(const ALZHDR& h) {
  LONGA.campo("sizeof_hdr:", h.sizeof_hdr);
  LONGA.campo("data_type:", {h.data_type, sizeof h.data_type});
  LONGA.campo("db_name:", {h.db_name, sizeof h.db_name});
  LONGA.campo("extents:", h.extents);
  LONGA.campo("session_error:", h.session_error);
  LONGA.campo("regular:", h.regular);
  LONGA.campo("hkey_un0:", h.hkey_un0);
  std::puts("----------");
  LONGA.campos("dim", h.dim, 8);
  LONGA.campo("datatype", h.datatype);
  LONGA.campo("bitpix", h.bitpix);
  LONGA.campo("dim_un0", h.dim_un0);
  LONGA.campos("pixdim", h.pixdim, 8);
  LONGA.campo("vox_offset:", h.vox_offset);
  LONGA.campo("cal_max:", h.cal_max);
  LONGA.campo("cal_min:", h.cal_min);
  LONGA.campo("compressed:", h.compressed);
  LONGA.campo("glmax:", h.glmax);
  LONGA.campo("glmin:", h.glmin);
  std::puts("--------------");
  MostraOrientacao(h);
}

void CopiaAlzHdr(ALZHDR& dst, const ALZHDR& src) { dst = src; }
