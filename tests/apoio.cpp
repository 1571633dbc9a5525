/*
 * Holds the entry point of the tests and builds the image files they read. The listener that main
 * adds moves each test into a new folder and deletes it afterwards, so Grava and Conteudo can use
 * short relative names. The header builders join Bytes and Inteiros into exact layouts, and the
 * tests rely on those offsets when they damage a field with Troca.
 */
#include "tests/apoio.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

class PASTA_POR_TESTE : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    pasta = testing::TempDir() + "meiotom-XXXXXX";
    // mkdtemp fills in the six X in place, so pasta then holds the real name that OnTestEnd needs.
    if (mkdtemp(pasta.data()) == nullptr) std::abort();
    std::filesystem::current_path(pasta);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The test's folder is left before it is deleted, so that the process does not stay in a
    // folder that is gone.
    std::filesystem::current_path("..");
    std::filesystem::remove_all(pasta);
  }

  std::string pasta;
};

}  // namespace

std::string LinhaDeErro(const std::string& mensagem, const std::string& detalhe) {
  return mensagem + " " + detalhe + "\n";
}

const char* Grava(const std::string& conteudo, const char* nome) {
  std::ofstream(nome, std::ios::binary) << conteudo;
  return nome;
}

std::string Conteudo(const std::string& nome) {
  std::ostringstream conteudo;
  conteudo << std::ifstream(nome, std::ios::binary).rdbuf();
  return conteudo.str();
}

// Each number keeps its low 8 bits, so for a width of 300 the pair nc, nc >> 8 gives 44 and 1.
std::string Bytes(std::initializer_list<int> valores) { return {valores.begin(), valores.end()}; }

std::string Inteiros(std::initializer_list<std::int64_t> valores) {
  std::string bytes;
  for (const std::int64_t valor : valores) {
    for (int bit = 0; bit < 32; bit += 8) bytes += static_cast<char>(valor >> bit);
  }
  return bytes;
}

std::string Troca(std::string texto, std::size_t posicao, const std::string& trecho) {
  return texto.replace(posicao, trecho.size(), trecho);
}

std::string CabecalhoTga(int tipo, int nl, int nc, int descritor, int cores) {
  return Bytes({0, tipo == 1, tipo, 0, 0, cores, cores >> 8, tipo == 1 ? 24 : 0, 0, 0, 0, 0}) +
         Bytes({nc, nc >> 8, nl, nl >> 8, tipo == 2 ? 24 : 8, descritor});
}

std::string CabecalhoBmp(int nl, int nc) {
  // The parts add up to 2 + 24 + 4 + 24 + 8 = 62 bytes, which is the pixel offset written at byte
  // 10.
  return "BM" + Inteiros({0, 0, 62, 40, nc, nl}) + Bytes({1, 0, 1, 0}) +
         Inteiros({0, 0, 0, 0, 2, 2}) + Bytes({0, 0, 0, 0, 255, 255, 255, 0});
}

std::string CabecalhoImg(const std::string& classe, int bytesPorPixel, int nl, int nc, int lc,
                         int cc) {
  return classe + "*\x1A" + Inteiros({bytesPorPixel, nl, nc, lc, cc});
}

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new PASTA_POR_TESTE);
  return RUN_ALL_TESTS();
}
