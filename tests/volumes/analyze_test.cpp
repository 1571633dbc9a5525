/*
 * Checks the reading and writing of ANALYZE pairs, a .hdr file of 348 bytes and an .img file of
 * voxels. Cabecalho and Curtos build both files by hand, so the tests compare exact bytes and do
 * not rely on the reader and writer agreeing with each other. Le writes such a pair and loads it.
 * Further tests damage one field at a time, make one of the two files impossible to open or write,
 * and compare the printed listings of the header.
 */
#include "volumes/analyze.h"

#include <filesystem>

#include "tests/apoio.h"

namespace {

// Gray pairs cannot be built from sizes and a model header, as ALZSHT and ALZFLT are further down.
static_assert(!std::is_constructible_v<ALZGRY, int, int, int, int, ALZHDR>);

std::string Curtos(std::initializer_list<int> valores) {
  std::string bytes;
  // Puts the low byte first: 600 is 0x258 and becomes 58 02.
  for (const int valor : valores) bytes += Bytes({valor, valor >> 8});
  return bytes;
}

// Builds a header that is zero except for its size at byte 0, the r at 38, the dimensions at 40
// and the voxel type at 70. The dimensions start with their count, 4, and then run from columns to
// volumes, the reverse of the constructors' leading volumes and slices.
std::string Cabecalho(int datatype, int bitpix, int nc, int nl, int nz, int nt) {
  std::string bytes = Troca(std::string(348, '\0'), 0, Inteiros({348}));
  bytes = Troca(Troca(bytes, 38, "r"), 40, Curtos({4, nc, nl, nz, nt}));
  return Troca(bytes, 70, Curtos({datatype, bitpix}));
}

template <class ALZ>
ALZ Le(const std::string& cabecalho, const std::string& voxels) {
  // LeAlz gets the bare name and adds both endings itself, so the two files must share it.
  Grava(cabecalho, "in.hdr");
  Grava(voxels, "in.img");
  ALZ par;
  par.LeAlz("in");
  return par;
}

TEST(Analyze, NewPairHasTheseBytes) {
  // The arguments are volumes, slices, columns and rows, then the spacing between slices, columns
  // and rows.
  ALZSHT par(2, 1, 3, 1, 1.5F, 0.5F, 0.75F);
  par.img(0, 0) = IMGSHT(1, 3, 1, 2, -3);
  par.img(1, 0) = IMGSHT(1, 3, 4, 5, 600);
  std::string base;  // Longer than any file name can be.
  while (base.size() < 300) base += "./";
  // Each "./" stays in the same folder, so the pair still lands in out.hdr and out.img.
  par.ImpAlz((base + "out").c_str());

  std::string cabecalho = Cabecalho(4, 16, 3, 1, 1, 2);
  // These are the floats 2, 0.5, 0.75 and 1.5 in pixdim[0] to pixdim[3]: the spacings of columns,
  // rows and slices follow the leading 2, so the slice spacing moves from first to last.
  cabecalho = Troca(cabecalho, 76, Inteiros({0x40000000, 0x3F000000, 0x3F400000, 0x3FC00000}));
  cabecalho = Troca(Troca(cabecalho, 112, Inteiros({0x3F800000})), 140, Inteiros({255}));
  EXPECT_EQ(Conteudo("out.hdr"), cabecalho);
  EXPECT_EQ(Conteudo("out.img"), Curtos({1, 2, -3, 4, 5, 600}));
  EXPECT_TRUE(MesmosPixels(Le<ALZSHT>(cabecalho, Conteudo("out.img")).img(1, 0), par.img(1, 0)));
}

TEST(Analyze, GrayRowsAreReversedAndOtherFieldsAreCarriedAlong) {
  // The text at byte 250 lies in fields that the library does not fill, and it has to survive
  // reading and writing.
  const std::string cabecalho = Troca(Cabecalho(2, 8, 3, 2, 1, 1), 250, "unnamed and unaligned");
  // The image needs 2 * 3 = 6 bytes. The seventh is ignored, and it is absent when the pair is
  // written again.
  const auto par = Le<ALZGRY>(cabecalho, Bytes({1, 2, 3, 4, 5, 6, 7}));
  // The file holds the bottom row first, so 1, 2, 3 become the last row in memory, and the writer
  // turns them back.
  EXPECT_TRUE(MesmosPixels(par.img(0, 0), IMGGRY(2, 3, 4, 5, 6, 1, 2, 3)));
  par.ImpAlz("out");
  EXPECT_EQ(Conteudo("out.hdr"), cabecalho);
  EXPECT_EQ(Conteudo("out.img"), Bytes({1, 2, 3, 4, 5, 6}));

  ALZHDR modelo;
  CopiaAlzHdr(modelo, par.hdr);
  // The model supplies the header, and the four sizes replace its dimensions. The voxel type stays
  // that of the gray model, which is why ImpAlz refuses this float pair.
  const ALZFLT outro(1, 2, 3, 4, modelo);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&outro.hdr), 348),
            Troca(cabecalho, 42, Curtos({3, 4, 2, 1})));
  EXPECT_EQ(outro.img(0, 1).nl, 4);
  EXPECT_ERRO(outro.ImpAlz("out"), "ALZFLT so float");
}

TEST(Analyze, ReaderRefusesDamagedAndShortPairs) {
  const std::string bom = Cabecalho(2, 8, 2, 2, 1, 1);
  // The sound header asks for 2 * 2 voxels, just the 4 bytes given. The bytes 0, 0, 1, 5C are 348
  // in the opposite byte order. Zero columns need no voxels, yet 1025 * 1024 slices are refused.
  // Five columns lack one byte, and the sizes of 32767 must end in the same message, not in a
  // failed request for memory.
  const std::pair<std::string, std::string> casos[] = {
      {bom.substr(0, 347), "Erro formato ALZGRY 1"},
      {Troca(bom, 0, Bytes({0, 0, 1, 0x5C})), "Erro formato ALZGRY 1"},
      {Troca(bom, 38, "x"), "Erro formato ALZGRY 1"},
      {Cabecalho(4, 8, 2, 2, 1, 1), "ALZGRY so unsigned 8 bits"},
      {Cabecalho(2, 16, 2, 2, 1, 1), "ALZGRY so unsigned 8 bits"},
      {Troca(bom, 40, Curtos({3})), "Tem que ser 4D (isto nao impede que nvolumes possa ser 1)"},
      {Cabecalho(2, 8, -2, 2, 1, 1), "Erro formato ALZGRY 1"},
      {Cabecalho(2, 8, 2, -2, 1, 1), "Erro formato ALZGRY 1"},
      {Cabecalho(2, 8, 0, 2, 1025, 1024), "Erro formato ALZGRY 1"},
      {Cabecalho(2, 8, 5, 1, 1, 1), "Erro ALZGRY::LeAlz - Fim inesperado"},
      {Cabecalho(2, 8, 32767, 32767, 32767, 32767), "Erro ALZGRY::LeAlz - Fim inesperado"},
  };
  for (const auto& caso : casos) EXPECT_ERRO(Le<ALZGRY>(caso.first, "1234"), caso.second);
  EXPECT_ERRO(Le<ALZSHT>(bom, "1234"), "ALZSHT so signed 16 bits");
  // Negative counts of slices and volumes are accepted as an empty series, and the count itself is
  // kept.
  EXPECT_EQ(Le<ALZGRY>(Cabecalho(2, 8, 2, 2, -3, -4), "").img.nvolumes, -4);

  EXPECT_ERRO_COM(ALZFLT().LeAlz("none"), "Erro ALZFLT::LeAlz - Abertura de ", "none.hdr");
  // With the header alone in place, the message must name the file that is absent, not the one
  // that was read.
  Grava(bom, "half.hdr");
  EXPECT_ERRO_COM(ALZGRY().LeAlz("half"), "Erro ALZGRY::LeAlz - Abertura de ", "half.img");
}

TEST(Analyze, ConstructorsRefuseSizesThatTheHeaderCannotHold) {
  // The header stores sizes in 16 bits, where 65537 would wrap to 1 and 32768 would turn negative.
  EXPECT_ERRO(ALZSHT(65537, 1, 1, 1, 1, 1, 1), "Erro formato ALZSHT 1");
  EXPECT_ERRO(ALZSHT(1, 1, 32768, 1, ALZHDR{}), "Erro formato ALZSHT 1");
  EXPECT_ERRO(ALZFLT(1, 1, 1, -1, 1, 1, 1), "Erro formato ALZFLT 1");
}

TEST(Analyze, WriterTestsEverythingBeforeItTouchesAFile) {
  // Both files exist beforehand, so that a refused write that had already emptied one of them
  // would show.
  Grava("earlier", "out.hdr");
  Grava("earlier", "out.img");
  ALZSHT par(2, 1, 1, 1, 1, 1, 1);
  par.img(0, 0)(0, 0) = 5;
  // The second volume departs from the header in one way at a time: first in columns, then in
  // rows, then in its number of slices.
  par.img(1, 0).redim(1, 2);
  EXPECT_ERRO(par.ImpAlz("out"), "HDR nao concorda com IMG");
  par.img(1, 0).redim(2, 1);
  EXPECT_ERRO(par.ImpAlz("out"), "HDR nao concorda com IMG");
  par.img(1).redim(2, 1, 1);
  EXPECT_ERRO(par.ImpAlz("out"), "HDR nao concorda com IMG");
  par.img(1) = par.img(0);
  // The header now promises three volumes where the series holds two, so the index check of the
  // series stops the writer.
  par.hdr.dim[4] = 3;
  EXPECT_ERRO(par.ImpAlz("out"), "Erro I4DSHT::operator() - Indice invalido 1");
  EXPECT_EQ(Conteudo("out.hdr") + Conteudo("out.img"), "earlierearlier");

  // Fewer volumes in the header than in the series are allowed, and the header decides: only the
  // first volume is written.
  par.hdr.dim[4] = 1;
  par.ImpAlz("out");
  EXPECT_EQ(Conteudo("out.img"), Curtos({5}));

  for (const std::string nome : {"a.hdr", "b.img"}) {
    // The link lets the file be opened but not filled. The bases a and b move the failure from the
    // header to the voxels, and the message must name the right one.
    std::filesystem::create_symlink(CHEIO, nome);
    EXPECT_ERRO_COM(par.ImpAlz(nome.substr(0, 1).c_str()), "Erro ALZSHT::ImpAlz - Escrita de ",
                    nome);
  }
  EXPECT_ERRO_COM(par.ImpAlz("no/out"), "Erro ALZSHT::ImpAlz - Abertura de ", "no/out.hdr");
}

TEST(Analyze, WriterSparesOneFileWhenTheOtherCannotBeOpened) {
  ALZSHT par(1, 1, 1, 1, 1, 1, 1);
  par.img(0, 0)(0, 0) = 5;
  // A folder in the place of either file blocks its opening. The other one must keep its contents
  // in both orders, so the writer may not empty the first file before it knows that the second can
  // be opened.
  for (const auto& caso : {std::pair("out.img", "out.hdr"), {"out.hdr", "out.img"}}) {
    std::filesystem::create_directory(caso.first);  // Not even root can write to a folder.
    Grava("earlier", caso.second);
    EXPECT_ERRO_COM(par.ImpAlz("out"), "Erro ALZSHT::ImpAlz - Abertura de ", caso.first);
    EXPECT_EQ(Conteudo(caso.second), "earlier");
    std::filesystem::remove(caso.first);
    std::filesystem::remove(caso.second);
  }
}

TEST(AlzHdr, ShortFileFillsOnlyItsOwnBytes) {
  ALZHDR h{};
  h.glmax = 77;
  // The first 100 bytes include dim at byte 40 but not glmax at byte 140, so glmax keeps the 77
  // set before.
  LeAlzHdr(h, Grava(Cabecalho(2, 8, 5, 6, 7, 8).substr(0, 100)));
  EXPECT_EQ(h.dim[2], 6);
  EXPECT_EQ(h.glmax, 77);
  EXPECT_ERRO_COM(LeAlzHdr(h, INACESSIVEL), "Erro LeAlzHdr - Abertura de ", INACESSIVEL);
}

TEST(AlzHdr, ListingsAreExact) {
  ALZHDR h = ALZSHT(3, 2, 8, 6, 1.5F, 0.5F, 0.75F).hdr;
  // Copies no closing zero. The field has 10 characters, and the full listing prints each of them,
  // hence the 7 zero bytes expected after abc.
  std::copy_n("abc", 3, h.data_type);
  h.hkey_un0 = 'k';
  h.extents = 11, h.session_error = 12, h.dim_un0 = 13, h.glmin = -14;
  h.vox_offset = 15, h.cal_max = 16, h.cal_min = 17, h.compressed = 18;
  h.orient = -1;
  h.origem[1] = -300;
  // Both listings end with these lines. The values -1 and -300 show that the fields are printed
  // with their signs.
  const std::string fim =
      "orient:     -1\norigem[0]:  0\norigem[1]:  -300\norigem[2]:  0\norigem[3]:  0\n"
      "origem[4]:  0\n";

  testing::internal::CaptureStdout();
  ShowAlzHdr(h);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "sizeof_hdr: 348\nextents   : 11\nregular:    r\n"
            "dim[0]:     4\ndim[1]:     8\ndim[2]:     6\ndim[3]:     2\ndim[4]:     3\n"
            "datatype    4\nbitpix      16\n"
            "pixdim[0]:  2.000000\npixdim[1]:  0.500000\npixdim[2]:  0.750000\n"
            "pixdim[3]:  1.500000\npixdim[4]:  0.000000\n"
            "vox_offset: 15.000000\nfunused1:   1.000000\ncal_max:    16.000000\n"
            "cal_min:    17.000000\nglmax:      255\nglmin:      -14\n" +
                fim);

  testing::internal::CaptureStdout();
  ShowAlzHdrAll(h);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "sizeof_hdr:    348\ndata_type:     abc" + std::string(7, '\0') +
                "\ndb_name:       " + std::string(18, '\0') +
                "\nextents:       11\nsession_error: 12\nregular:       r\nhkey_un0:      k\n"
                "----------\n"
                "dim[0]:        4\ndim[1]:        8\ndim[2]:        6\ndim[3]:        2\n"
                "dim[4]:        3\ndim[5]:        0\ndim[6]:        0\ndim[7]:        0\n"
                "datatype       4\nbitpix         16\ndim_un0        13\n"
                "pixdim[0]:     2.000000\npixdim[1]:     0.500000\npixdim[2]:     0.750000\n"
                "pixdim[3]:     1.500000\npixdim[4]:     0.000000\npixdim[5]:     0.000000\n"
                "pixdim[6]:     0.000000\npixdim[7]:     0.000000\n"
                "vox_offset:    15.000000\ncal_max:       16.000000\ncal_min:       17.000000\n"
                "compressed:    18.000000\nglmax:         255\nglmin:         -14\n"
                "--------------\n" +
                fim);
}

}  // namespace
