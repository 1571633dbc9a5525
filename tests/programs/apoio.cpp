/*
 * Runs shell commands for the program tests and builds their inputs and expected results. Roda
 * sends both output streams to files in the current directory, reads them back into a RESULTADO
 * and lets SemTempo hide the processing time, so that whole runs can be compared with ==. Falha
 * builds such a RESULTADO for a failing run. The random makers draw from the caller's generator,
 * so the same generator state gives the same sample.
 */
#include "tests/programs/apoio.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The number starts after ": " and may have leading blanks: "  0.12" is six characters with a dot
// in the fourth place and becomes TTT.TT, while other shapes become T.
std::string SemTempo(std::string saida) {
  const std::size_t linha = saida.find("Total processing time");
  if (linha == std::string::npos) return saida;
  const std::size_t inicio = saida.find(": ", linha) + 2;
  const std::size_t tamanho = saida.find_first_not_of(" .0123456789", inicio) - inicio;
  const bool comDecimais = tamanho == 6 && saida[inicio + 3] == '.';
  return saida.replace(inicio, tamanho, comDecimais ? "TTT.TT" : "T");
}

}  // namespace

std::ostream& operator<<(std::ostream& saida, const RESULTADO& resultado) {
  return saida << "status " << resultado.status << ", " << testing::PrintToString(resultado.saida)
               << ", " << testing::PrintToString(resultado.erros);
}

RESULTADO Roda(const std::string& comando) {
  // The braces make the redirections cover a whole chain of commands, not just its last one.
  const std::string linha =
      "PATH='" PASTA_DOS_PROGRAMAS "':$PATH; { " + comando + "; } >stdout 2>stderr";
  const int estado = std::system(linha.c_str());
  // A shell ended by a signal gives -1, which no exit status can equal.
  return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, SemTempo(Conteudo("stdout")),
          Conteudo("stderr")};
}

bool MemoriaLimitavel() { return !COM_SANITIZADORES; }

// The limit binds the shell that Roda starts and its children, not the test process.
RESULTADO RodaEmPoucaMemoria(const std::string& comando) {
  return Roda(MemoriaLimitavel() ? "ulimit -v 65536; " + comando : comando);
}

RESULTADO Falha(const std::string& mensagem, const std::string& detalhe, const std::string& saida) {
  return {1, saida, LinhaDeErro(mensagem, detalhe)};
}

void GravaLinha(std::initializer_list<int> pixels, const char* nome) {
  Grava(CabecalhoTga(3, 1, static_cast<int>(pixels.size())) + Bytes(pixels), nome);
}

// For 4 pixels in steps of 2 the lines show 0, 50 and 100 percent; the loop stops before the last,
// which is added once. The step must be positive, or the loop does not end.
std::string Progresso(int pixels, int passo) {
  std::string linhas;
  for (int feitos = 0; feitos < pixels; feitos += passo) {
    char numero[32];
    std::snprintf(numero, sizeof numero, "%10.3f", feitos * 100.0 / pixels);
    linhas += std::string(numero) + "% concluded...\r";
  }
  return linhas + "   100.000% concluded...\r";
}

IMGGRY Ruido(std::mt19937& acaso, int nl, int nc, int niveis) {
  IMGGRY img(nl, nc);
  // The cast wraps: levels 0 to 3 give 40, 123, 206 and 33. As 83 is odd, up to 256 levels stay
  // distinct.
  for (int k = 0; k < nl * nc; ++k) img.dados[k] = static_cast<BYTE>(acaso() % niveis * 83 + 40);
  return img;
}

IMGGRY Pontilhado(std::mt19937& acaso, const IMGGRY& cinzas) {
  IMGGRY img(cinzas.nl, cinzas.nc);
  for (int k = 0; k < NumeroDePixels(img); ++k) {
    // A gray g is set for g of the 256 possible draws, so 0 stays black throughout.
    img.dados[k] = BINtoGRY(cinzas.dados[k] > acaso() % 256);
  }
  img.fundo = 255;
  return img;
}

std::vector<PONTO> Deslocamentos(std::mt19937& acaso, int quantos, int alcance) {
  // A reach of 2 draws 0 to 4 and shifts it to -2 to 2.
  const auto sorteia = [&] { return static_cast<int>(acaso() % (2 * alcance + 1)) - alcance; };
  std::vector<PONTO> pontos(quantos);
  for (PONTO& ponto : pontos) ponto = {sorteia(), sorteia()};
  return pontos;
}
